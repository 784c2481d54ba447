#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "paths/model/pathfile.h"
#include "platform/model/inifile.h"

#include <QPoint>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace tq::robust {

QString checkIniFile(const QByteArray &bytes)
{
    // The keys the program reads, and a section and key taken from the input.
    QList<QPair<QString, QString>> keys = {
        {QStringLiteral("main"), QStringLiteral("title")},        {QStringLiteral("options"), QStringLiteral("direntry")},
        {QStringLiteral("statustext"), QStringLiteral("error")},  {QStringLiteral("lists"), QStringLiteral("peds1")},
        {QStringLiteral("colours"), QStringLiteral("0")},         {QStringLiteral(""), QStringLiteral("")},
    };
    // Read from memory as ReadINI reads the file's bytes, at fuzzing speed.
    const QString whole = fromFileBytes(bytes);
    const QString text = whole.left(200);
    const qsizetype open = text.indexOf(u'['), close = text.indexOf(u']'), eq = text.indexOf(u'=');
    if (open >= 0 && close > open && eq > close)
        keys.append({text.mid(open + 1, close - open - 1).trimmed(), text.mid(close + 1, eq - close - 1).trimmed()});
    for (const auto &[section, key] : std::as_const(keys)) {
        const QString value = iniValue(whole, section, key);
        if (value.size() > 254)
            return QStringLiteral("[%1] %2 gives a value of %3 characters").arg(section, key).arg(value.size());
        if (value.contains(u'\r') || value.contains(u'\n'))
            return QStringLiteral("[%1] %2 gives a value across lines").arg(section, key);
        // Nothing is made up: the value is a piece of one of the file's lines.
        if (!whole.contains(value))
            return QStringLiteral("[%1] %2 gives '%3', which the file does not hold").arg(section, key, value);
    }
    return {};
}

QString checkPathFile(const QByteArray &bytes)
{
    // The forms a coordinate takes, read the slow and plain way: what the
    // viewer reads in place must agree with it on every line.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const auto coordinate = [](const QString &text, long long &value) {
        bool ok = false;
        const double v = number.match(text).hasMatch() ? text.toDouble(&ok) : 0.0;
        if (!ok || !std::isfinite(v) || std::fabs(v) > 1e9)
            return false;
        value = static_cast<long long>(std::floor(v));
        return true;
    };
    const QStringList lines = splitLines(fromFileBytes(bytes));
    for (const QString &line : lines) {
        QPoint p;
        const bool used = readPathPoint(line, p);
        const qsizetype first = line.indexOf(u' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u' ', first + 1);
        long long x = 0, y = 0;
        const bool expected = second > 0 && coordinate(line.left(first), x)
                              && coordinate(line.mid(first + 1, second - first - 1), y);
        if (used != expected || (used && p != QPoint(int(x + kPathOriginX), int(y + kPathOriginY))))
            return QStringLiteral("the line is read otherwise than its number forms say: ") + line.left(80);
        // A used line holds two blanks; its point lies where the drawing's
        // whole numbers can still hold it.
        if (used && line.count(u' ') < 2)
            return QStringLiteral("a line with fewer than two blanks was drawn: ") + line.left(80);
        if (used && (std::abs(static_cast<long long>(p.x())) > 1'000'010'000LL
                     || std::abs(static_cast<long long>(p.y())) > 1'000'010'000LL))
            return QStringLiteral("a point far beyond the drawing: ") + line.left(80);
    }
    (void)isTrackFile(fromFileBytes(bytes.left(64)));
    (void)isPathFileName(fromFileBytes(bytes.left(64)));
    return {};
}

const std::vector<KnownFault> &knownFaults()
{
    // Faults a reader still has, each with the text of its check's report;
    // their inputs run as expected failures until they are fixed.
    static const std::vector<KnownFault> all = {};
    return all;
}

bool isKnownFault(const char *format, const QString &problem)
{
    for (const KnownFault &k : knownFaults()) {
        if (qstrcmp(k.format, format) == 0 && problem.contains(QLatin1String(k.problem)))
            return true;
    }
    return false;
}

const std::vector<Format> &formats()
{
    static const std::vector<Format> all = {
        {"handling", &checkHandlingFile},
        {"handlingbackup", &checkHandlingBackup},
        {"inifile", &checkIniFile},
        {"paths", &checkPathFile},
        {"carcols", &checkCarcolsFile},
        {"carcolsbackup", &checkCarcolsBackup},
        {"ide", &checkIdeFile},
        {"weapons", &checkWeaponFile},
        {"pedstats", &checkPedStatsFile},
        {"pedgroups", &checkPedGroupsFile},
    };
    return all;
}

const Format *findFormat(const QString &name)
{
    for (const Format &f : formats()) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

} // namespace tq::robust
