#include "paths/model/pathfile.h"

#include "platform/model/numbers.h"
#include "platform/model/random.h"
#include "platform/model/wildcard.h"

#include <QDir>

#include <charconv>
#include <cmath>

namespace tq {

namespace {
// Beyond this a coordinate no longer fits the drawing's whole numbers; such a
// line is treated as one that holds no number.
constexpr double kMaxCoordinate = 1e9;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True when the text is a plain decimal number as the game writes it: an
// optional sign, digits with at most one "." (at least one digit), and an
// optional exponent of "e" or "E", an optional sign and digits.
bool isCoordinateText(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < n && isAsciiDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isAsciiDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype start = i;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

// Reads a coordinate, always with "." as the decimal sign. Lines are read by
// the thousand, so the usual short number is converted in place; a long or
// extreme one takes Qt's slower conversion, which gives the same values.
bool readCoordinate(QStringView text, long long &value)
{
    if (!isCoordinateText(text))
        return false;
    double v = 0;
    bool ok = false;
    constexpr qsizetype kShort = 64;
    if (text.size() <= kShort) {
        char ascii[kShort];
        qsizetype n = 0;
        for (const QChar c : text) {
            if (c != u'+')
                ascii[n++] = static_cast<char>(c.unicode());
        }
        const auto [end, ec] = std::from_chars(ascii, ascii + n, v);
        ok = ec == std::errc() && end == ascii + n;
    }
    if (!ok)
        v = text.toDouble(&ok);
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
    // A used line matches "* * *": it holds two blanks.
    const QStringView text(line);
    const qsizetype first = text.indexOf(u' ');
    if (first < 0)
        return false;
    const qsizetype second = text.indexOf(u' ', first + 1);
    if (second < 0)
        return false;
    long long x = 0, y = 0;
    if (!readCoordinate(text.first(first), x) || !readCoordinate(text.sliced(first + 1, second - first - 1), y))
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
