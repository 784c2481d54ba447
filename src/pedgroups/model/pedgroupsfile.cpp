#include "pedgroups/model/pedgroupsfile.h"

#include "shell/model/miscfunctions.h"

#include <QStringList>

namespace tq {

AreaLineResult ParseAreaLine(const QString &line, QString &name, QString &peds)
{
    // In one pass: every run of tabs, blanks and commas becomes one "-" and
    // "#" becomes "~".
    QString text(line.size(), Qt::Uninitialized);
    QChar *out = text.data();
    qsizetype n = 0;
    bool inRun = false;
    for (const QChar c : line) {
        if (c == u'\t' || c == u' ' || c == u',') {
            if (!inRun)
                out[n++] = u'-';
            inRun = true;
            continue;
        }
        inRun = false;
        out[n++] = c == u'#' ? QChar(u'~') : c;
    }
    text.truncate(n);
    // Indentation is no empty first name: the game skips it too.
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    // At least seven separators over the whole line, the area name's included.
    if (text.count(u'-') < kPedsPerArea - 1)
        return AreaLineResult::Damaged;
    const qsizetype mark = text.indexOf(QLatin1String("-~-"));
    if (mark < 0)
        return AreaLineResult::NoName;
    name = text.mid(mark + 3).replace(u'-', u' ');
    peds = text.left(mark).replace(u'-', u',');
    return AreaLineResult::Ok;
}

std::array<QString, kPedsPerArea> cutAreaPeds(const QString &peds)
{
    std::array<QString, kPedsPerArea> parts;
    qsizetype from = 0;
    for (int k = 0; k < kPedsPerArea - 1; ++k) {
        const qsizetype comma = peds.indexOf(u',', from);
        if (comma < 0)
            break;
        parts[static_cast<std::size_t>(k)] = peds.mid(from, comma - from);
        from = comma + 1;
    }
    parts[kPedsPerArea - 1] = peds.mid(from);
    return parts;
}

void appendAreaLine(QString &out, const QString &peds, const QString &name)
{
    // Seven columns carry their comma, so their limit is one less than the eighth's.
    const QStringView all(peds);
    qsizetype from = 0;
    int part = 0;
    for (; part < kPedsPerArea - 1; ++part) {
        const qsizetype comma = all.indexOf(u',', from);
        if (comma < 0)
            break;
        out += all.sliced(from, comma - from);
        out += comma - from < 7 ? QStringView(u",\t\t") : QStringView(u",\t");
        from = comma + 1;
    }
    // Missing columns stand empty before the rest of the text.
    for (; part < kPedsPerArea - 1; ++part)
        out += QStringView(u",\t\t");
    const QStringView last = all.sliced(from);
    out += last;
    out += last.size() < 8 ? QStringView(u"\t\t# ") : QStringView(u"\t# ");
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

QString areaLine(const QString &peds, const QString &name)
{
    QString line;
    appendAreaLine(line, peds, name);
    return line;
}

namespace {
bool isSeparatorLike(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'-' || c == u'#' || c == u'~' || c == u'\r' || c == u'\n'
           || c.unicode() > 0xFF;
}

// True when the peds hold eight or more names, none empty, none with a
// character that would split it or that the file cannot hold.
bool pedsReadBack(const QString &peds)
{
    int names = 1;
    qsizetype length = 0;
    for (const QChar c : peds) {
        if (c == u',') {
            if (length == 0)
                return false;
            ++names;
            length = 0;
        } else if (isSeparatorLike(c)) {
            return false;
        } else {
            ++length;
        }
    }
    return length > 0 && names >= kPedsPerArea;
}

// What the reader makes of a character in an area name, when it does not
// read back as itself; "" when it does.
QString nameCharReadsAs(QChar c)
{
    if (c == u'\t' || c == u',' || c == u'-')
        return QStringLiteral("a blank");
    if (c == u'#')
        return QStringLiteral("'~'");
    return {};
}

QString nameCharText(QChar c)
{
    return c == u'\t' ? QStringLiteral("a tab") : QStringLiteral("'%1'").arg(c);
}
} // namespace

QString areaProblem(int slot, const QString &name, const QString &peds)
{
    // Most areas are sound; the message is made only for one that is not.
    if (peds.isEmpty() && name.isEmpty())
        return {};
    if (areaNameProblem(name).isEmpty() && pedsReadBack(peds))
        return {};

    const QString area = QStringLiteral("area %1 #%2").arg(QuoteText(name), QString::number(slot + 1));
    // A new area whose peds are not in yet would vanish from the file.
    if (peds.isEmpty())
        return area + QStringLiteral(" has no peds");
    const QStringList names = peds.split(u',');
    if (names.size() < kPedsPerArea)
        return QStringLiteral("%1 has %2 of its eight peds").arg(area, QString::number(names.size()));
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QString &ped = names[k];
        const QString which = QStringLiteral("%1, ped %2").arg(area, QString::number(k + 1));
        if (ped.isEmpty())
            return which + QStringLiteral(" is empty");
        for (const QChar c : ped) {
            if (c == u'\r' || c == u'\n')
                return QStringLiteral("%1 %2 holds a line break").arg(which, QuoteText(ped));
            if (c.unicode() > 0xFF)
                return QStringLiteral("%1 %2 holds the character '%3', which the file cannot hold")
                    .arg(which, QuoteText(ped), c);
            if (isSeparatorLike(c))
                return QStringLiteral("%1 %2 holds a blank, tab, '-', '#' or '~'").arg(which, QuoteText(ped));
        }
    }
    for (const QChar c : name) {
        if (const QString readsAs = nameCharReadsAs(c); !readsAs.isEmpty())
            return QStringLiteral("%1 has a name holding %2, which reads back as %3")
                .arg(area, nameCharText(c), readsAs);
    }
    return area + QStringLiteral(" has a name the file cannot hold");
}

QString areaNameProblem(const QString &name)
{
    for (const QChar c : name) {
        if (c == u'\r' || c == u'\n')
            return QStringLiteral("holds a line break");
        if (c.unicode() > 0xFF)
            return QStringLiteral("holds '%1', which the file cannot hold").arg(c);
        if (const QString readsAs = nameCharReadsAs(c); !readsAs.isEmpty())
            return QStringLiteral("holds %1, which the file reads back as %2").arg(nameCharText(c), readsAs);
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
