#include "pedgroups/model/pedgroupsfile.h"

#include "shell/model/miscfunctions.h"

#include <QStringList>

#include <algorithm>

namespace tq {

namespace {
// What the game splits ped names at: commas and the white space sscanf skips.
bool isPedSeparator(QChar c)
{
    return c == u',' || c == u' ' || (c >= u'\t' && c <= u'\r');
}

// What sets off the words of an area name. The game reads no name, so the
// editor keeps its own reading of the comment.
bool isNameSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u',';
}
} // namespace

AreaLineResult ParseAreaLine(const QString &line, QString &name, QStringList &peds)
{
    const qsizetype size = line.size();
    const qsizetype hash = line.indexOf(u'#');
    const qsizetype pedsEnd = hash < 0 ? size : hash;
    // Indentation is no empty first name: the game skips it too.
    qsizetype i = 0;
    while (i < pedsEnd && isPedSeparator(line[i]))
        ++i;
    // The names before the "#", and the separators the damage test counts:
    // each later run of separators and each "-", over the whole line, the
    // area name's included.
    const QStringView all(line);
    QStringList list;
    int separators = 0;
    qsizetype nameStart = -1;
    for (; i <= size; ++i) {
        const bool separator = i == size || (i < pedsEnd ? isPedSeparator(all[i]) : isNameSeparator(all[i]));
        if (separator && nameStart >= 0) {
            // One whole name, or the part of a run after the "#".
            if (nameStart < pedsEnd)
                list << all.sliced(nameStart, std::min(i, pedsEnd) - nameStart).toString();
            nameStart = -1;
            if (i < size)
                ++separators;
        } else if (!separator) {
            if (nameStart < 0)
                nameStart = i;
            if (all[i] == u'-')
                ++separators;
        }
    }
    if (list.isEmpty())
        return AreaLineResult::NoPeds;
    if (separators < kPedsPerArea - 1)
        return AreaLineResult::Damaged;

    QString text;
    if (hash >= 0) {
        qsizetype from = hash + 1;
        if (from < size && isNameSeparator(line[from])) {
            while (from < size && isNameSeparator(line[from]))
                ++from;
        } else if (from < size && line[from] == u'-') {
            ++from;
        }
        text.reserve(size - from);
        for (qsizetype k = from; k < size; ++k) {
            const QChar c = line[k];
            if (isNameSeparator(c)) {
                if (k == from || !isNameSeparator(line[k - 1]))
                    text += u' ';
            } else {
                text += c == u'-' ? QChar(u' ') : c;
            }
        }
    }
    name = text;
    peds = list;
    return AreaLineResult::Ok;
}

QStringList areaBoxTexts(const QStringList &peds)
{
    QStringList boxes;
    for (int k = 0; k < kPedsPerArea - 1; ++k)
        boxes << peds.value(k);
    boxes << peds.mid(kPedsPerArea - 1).join(u',');
    return boxes;
}

void appendAreaLine(QString &out, const QStringList &peds, const QString &name)
{
    // Seven columns carry their comma, so their limit is one less than the
    // eighth's. A missing name stands as an empty column.
    for (int part = 0; part < kPedsPerArea - 1; ++part) {
        const QString ped = peds.value(part);
        out += ped;
        out += ped.size() < 7 ? QStringView(u",\t\t") : QStringView(u",\t");
    }
    qsizetype last = 0;
    for (qsizetype k = kPedsPerArea - 1; k < peds.size(); ++k) {
        if (k > kPedsPerArea - 1) {
            out += u',';
            ++last;
        }
        out += peds[k];
        last += peds[k].size();
    }
    out += last < 8 ? QStringView(u"\t\t# ") : QStringView(u"\t# ");
    appendAreaName(out, name);
}

void appendAreaName(QString &out, const QString &name)
{
    // The reader turns each run of blanks and each "-" into one blank, so a
    // run of blanks is written as blanks and dashes taking turns ("x - y" for
    // three). A run at the start begins with a dash, since a blank there
    // would join the one after the "#". A single blank between words stays a
    // blank, as the game's files have it.
    const QStringView all(name);
    qsizetype i = 0;
    while (i < all.size()) {
        if (all[i] != u' ') {
            out += all[i++];
            continue;
        }
        qsizetype end = i;
        while (end < all.size() && all[end] == u' ')
            ++end;
        bool dash = i == 0;
        for (; i < end; ++i, dash = !dash)
            out += dash ? u'-' : u' ';
    }
}

QString areaLine(const QStringList &peds, const QString &name)
{
    QString line;
    appendAreaLine(line, peds, name);
    return line;
}

namespace {
// A character that cannot stand in a written ped name: it would end the name
// or the line, or the file cannot hold it.
bool breaksPedName(QChar c)
{
    return isPedSeparator(c) || c == u'#' || c.unicode() > 0xFF;
}

// True when the peds hold eight or more names, none with a pedNameProblem.
bool pedsReadBack(const QStringList &peds)
{
    if (peds.size() < kPedsPerArea)
        return false;
    for (const QString &ped : peds) {
        if (ped.isEmpty() || std::any_of(ped.begin(), ped.end(), breaksPedName))
            return false;
    }
    return true;
}

// A character of an area name that the reader gives back as a blank.
bool readsAsBlank(QChar c)
{
    return c == u'\t' || c == u',' || c == u'-';
}

QString nameCharText(QChar c)
{
    return c == u'\t' ? QStringLiteral("a tab") : QStringLiteral("'%1'").arg(c);
}
} // namespace

QString pedNameProblem(const QString &ped)
{
    if (ped.isEmpty())
        return QStringLiteral("is empty");
    for (const QChar c : ped) {
        if (c == u'\n')
            return QuoteText(ped) + QStringLiteral(" holds a line break");
        if (c.unicode() > 0xFF)
            return QStringLiteral("%1 holds the character '%2', which the file cannot hold").arg(QuoteText(ped), c);
        if (c == u',')
            return QuoteText(ped) + QStringLiteral(" holds a comma, which the game reads as two names");
        if (c == u'\r' || c == u'\v' || c == u'\f')
            return QuoteText(ped)
                   + QStringLiteral(" holds a carriage return, vertical tab or form feed, which the game reads as "
                                    "two names");
        if (breaksPedName(c))
            return QuoteText(ped) + QStringLiteral(" holds a blank, tab or '#'");
    }
    return {};
}

QString pedListProblem(const QString &subject, const QStringList &names)
{
    // Most lists are sound; the message is made only for one that is not.
    if (pedsReadBack(names))
        return {};
    // An area without peds would vanish from the file.
    if (names.isEmpty())
        return subject + QStringLiteral(" has no peds");
    if (names.size() < kPedsPerArea)
        return QStringLiteral("%1 has %2 of its eight peds").arg(subject, QString::number(names.size()));
    for (qsizetype k = 0; k < names.size(); ++k) {
        if (const QString why = pedNameProblem(names[k]); !why.isEmpty())
            return QStringLiteral("%1, ped %2 ").arg(subject, QString::number(k + 1)) + why;
    }
    return {};
}

QString areaSubject(int index, const QString &name)
{
    const QString number = QString::number(index + 1);
    return name.isEmpty() ? QStringLiteral("area #%1 (no name)").arg(number)
                          : QStringLiteral("area %1 #%2").arg(QuoteText(name), number);
}

QString areaLabel(int index, const QString &name)
{
    return name.isEmpty() ? QStringLiteral("(area %1, no name)").arg(index + 1) : name;
}

QString areaProblem(int index, const QString &name, const QStringList &peds)
{
    if (peds.isEmpty() && name.isEmpty())
        return {};
    const QString area = areaSubject(index, name);
    if (QString problem = pedListProblem(area, peds); !problem.isEmpty())
        return problem;
    if (areaNameProblem(name).isEmpty())
        return {};
    for (const QChar c : name) {
        if (readsAsBlank(c))
            return QStringLiteral("%1 has a name holding %2, which reads back as a blank").arg(area, nameCharText(c));
    }
    return area + QStringLiteral(" has a name the file cannot hold");
}

QString areaNameProblem(const QString &name)
{
    for (const QChar c : name) {
        if (c == u'\n')
            return QStringLiteral("holds a line break");
        if (c.unicode() > 0xFF)
            return QStringLiteral("holds '%1', which the file cannot hold").arg(c);
        if (readsAsBlank(c))
            return QStringLiteral("holds %1, which the file reads back as a blank").arg(nameCharText(c));
    }
    return {};
}

QString gangPedName(int number)
{
    return QStringLiteral("gang%1").arg(number, 2, 10, QChar(u'0'));
}

void gangWarArguments(const QString &caption, QString &Gangs, QString &Desc)
{
    // Each gang's name gives way to its two peds, twice; the leading comma goes.
    static const std::pair<const char *, const char *> GangWarTable[] = {
        {"mafia", ",gang01,gang02,gang01,gang02"},
        {"triads", ",gang03,gang04,gang03,gang04"},
        {"diablo's", ",gang05,gang06,gang05,gang06"},
        {"yakuza", ",gang07,gang08,gang07,gang08"},
        {"yardie's", ",gang09,gang10,gang09,gang10"},
        {"colombian cartel", ",gang11,gang12,gang11,gang12"},
        {"south side hoods", ",gang13,gang14,gang13,gang14"},
    };
    Desc = caption;
    ReplaceFirst(QStringLiteral(" vs "), QStringLiteral(" and "), Desc);
    QString list = caption;
    ReplaceFirst(QStringLiteral(" vs "), QString(), list);
    list = list.toLower();
    for (const auto &[gang, peds] : GangWarTable)
        ReplaceFirst(QLatin1String(gang), QLatin1String(peds), list);
    Gangs = list.mid(1);
}

} // namespace tq
