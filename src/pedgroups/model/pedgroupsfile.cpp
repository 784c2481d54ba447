#include "pedgroups/model/pedgroupsfile.h"

#include "platform/model/wildcard.h"
#include "shell/model/miscfunctions.h"

#include <QStringList>

namespace tq {

AreaLineResult ParseAreaLine(const QString &line, QString &name, QString &peds)
{
    QString text = line;
    ReplaceChar(QStringLiteral("\t"), text, QStringLiteral(","));
    ReplaceChar(QStringLiteral(" "), text, QStringLiteral(","));
    ReplaceChar(QStringLiteral("#"), text, QStringLiteral("~"));
    CollapseRuns(QStringLiteral(","), QStringLiteral("-"), text);
    // Indentation is no empty first name: the game skips it too.
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    if (!Like(text, QStringLiteral("*-*-*-*-*-*-*-*")))
        return AreaLineResult::Damaged;
    const qsizetype mark = text.indexOf(QStringLiteral("-~-"));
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

QString areaLine(const QString &peds, const QString &name)
{
    const auto parts = cutAreaPeds(peds);
    QString line;
    line.reserve(peds.size() + name.size() + 24);
    // Seven columns carry their comma, so their limit is one less than the eighth's.
    for (int k = 0; k < kPedsPerArea - 1; ++k) {
        const QString &part = parts[static_cast<std::size_t>(k)];
        line += part;
        line += part.size() < 7 ? QLatin1String(",\t\t") : QLatin1String(",\t");
    }
    const QString &last = parts[kPedsPerArea - 1];
    line += last;
    line += last.size() < 8 ? QLatin1String("\t\t") : QLatin1String("\t");
    line += QLatin1String("# ");
    line += name;
    return line;
}

QString areaProblem(int slot, const QString &name, const QString &peds)
{
    if (peds.isEmpty() && name.isEmpty())
        return {};
    const QString area = QStringLiteral("area %1 #%2").arg(QuoteText(name)).arg(slot + 1);
    // A new area whose peds are not in yet would vanish from the file.
    if (peds.isEmpty())
        return area + QStringLiteral(" has no peds");
    const QStringList names = peds.split(u',');
    if (names.size() < kPedsPerArea)
        return QStringLiteral("%1 has %2 of its eight peds").arg(area).arg(names.size());
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QString &ped = names[k];
        const QString which = QStringLiteral("%1, ped %2").arg(area).arg(k + 1);
        if (ped.isEmpty())
            return which + QStringLiteral(" is empty");
        for (const QChar c : ped) {
            if (c == u' ' || c == u'\t' || c == u'-' || c == u'#' || c == u'~')
                return QStringLiteral("%1 %2 holds a blank, tab, '-', '#' or '~'").arg(which, QuoteText(ped));
            if (c == u'\r' || c == u'\n')
                return QStringLiteral("%1 %2 holds a line break").arg(which, QuoteText(ped));
            if (c.unicode() > 0xFF)
                return QStringLiteral("%1 %2 holds the character '%3', which the file cannot hold")
                    .arg(which, QuoteText(ped), c);
        }
    }
    for (const QChar c : name) {
        if (c == u'\r' || c == u'\n' || c.unicode() > 0xFF)
            return area + QStringLiteral(" has a name the file cannot hold");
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
