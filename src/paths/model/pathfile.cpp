#include "paths/model/pathfile.h"

#include "platform/model/numbers.h"
#include "platform/model/random.h"
#include "platform/model/wildcard.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace tq {

namespace {
// Beyond this a coordinate no longer fits the drawing's whole numbers; such a
// line is treated as one that holds no number.
constexpr double kMaxCoordinate = 1e9;

// A plain decimal number as the game writes it: sign, digits, "." and an exponent.
bool readCoordinate(const QString &text, long long &value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
        return false;
    value = static_cast<long long>(std::floor(v));
    return true;
}
} // namespace

bool isPathFileName(const QString &name)
{
    const QString lower = name.toLower();
    return lower.startsWith(QLatin1String("tracks")) || lower.startsWith(QLatin1String("flight"));
}

QStringList listPathFiles(const QString &folder)
{
    QStringList names;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                                       QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (isPathFileName(entry))
            names.append(entry);
    }
    return names;
}

bool isTrackFile(const QString &name)
{
    return Like(name, QStringLiteral("track*"));
}

bool readPathPoint(const QString &line, QPoint &point)
{
    if (!Like(line, QStringLiteral("* * *")))
        return false;
    const qsizetype first = line.indexOf(u' ');
    const qsizetype second = line.indexOf(u' ', first + 1);
    long long x = 0, y = 0;
    if (!readCoordinate(line.left(first), x) || !readCoordinate(line.mid(first + 1, second - first - 1), y))
        return false;
    point = QPoint(static_cast<int>(x + kPathOriginX), static_cast<int>(y + kPathOriginY));
    return true;
}

QString pathCoordinateText(const QPoint &twips)
{
    return QStringLiteral("X: %1, Y: %2").arg(twips.x() - kPathOriginX).arg(twips.y() - kPathOriginY);
}

PathColour drawingColour(bool random)
{
    if (!random)
        return {};
    PathColour c;
    c.red = static_cast<int>(num::roundHalfEven(rnd::next() * 220));
    c.green = static_cast<int>(num::roundHalfEven(rnd::next() * 220));
    c.blue = static_cast<int>(num::roundHalfEven(rnd::next() * 220));
    return c;
}

} // namespace tq
