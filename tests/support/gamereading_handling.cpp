#include "support/gamereading.h"

#include <cmath>

namespace tq::game {

namespace {
// The fields of a line: runs of blanks and tabs separate them.
QStringList blankFields(const QByteArray &line)
{
    QStringList fields;
    QByteArray field;
    for (const char c : line) {
        if (c == ' ' || c == '\t') {
            if (!field.isEmpty())
                fields << QString::fromLatin1(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty())
        fields << QString::fromLatin1(field);
    return fields;
}

// A value the game reads as a number, in one form: "1.0", "01" and "1" are
// the same number to it. Only a text that is a whole decimal number is one;
// written without an exponent, it is put in form without reading it.
QString numberValue(const QString &field)
{
    const qsizetype n = field.size();
    const auto digitsFrom = [&](qsizetype at) {
        while (at < n && field[at] >= u'0' && field[at] <= u'9')
            ++at;
        return at;
    };
    const bool negative = field.startsWith(u'-');
    const qsizetype intStart = negative ? 1 : 0;
    const qsizetype intEnd = digitsFrom(intStart);
    qsizetype fracStart = intEnd, fracEnd = intEnd;
    if (intEnd < n && field[intEnd] == u'.') {
        fracStart = intEnd + 1;
        fracEnd = digitsFrom(fracStart);
    }
    if (fracEnd != n || (intEnd == intStart && fracEnd == fracStart)) {
        bool ok = false;
        const double value = field.toDouble(&ok);
        const bool exponent = field.contains(u'e') || field.contains(u'E');
        return ok && exponent && std::isfinite(value) ? QString::number(value, 'g', 17) : field;
    }
    QStringView whole = QStringView(field).sliced(intStart, intEnd - intStart);
    while (whole.size() > 1 && whole.front() == u'0')
        whole = whole.sliced(1);
    QStringView fraction = QStringView(field).sliced(fracStart, fracEnd - fracStart);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    QString value = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    if (!fraction.isEmpty())
        value += u'.' + fraction.toString();
    return negative && value != u"0" ? u'-' + value : value;
}

// The flags are a hexadecimal number: "a0f1" and "A0F1", "20" and "0020"
// are the same to the game.
QString hexValue(const QString &field)
{
    bool ok = false;
    const qulonglong value = field.toULongLong(&ok, 16);
    return ok && field.size() <= 8 ? QString::number(value, 16) : field;
}

} // namespace

// A line whose first character is ";" is a comment, and ";the end" ends the
// reading. Every other line holding a field is a car: its name and the 31
// values after it (the game takes no more).
Reading readHandling(const QByteArray &bytes)
{
    constexpr qsizetype kCarFields = 32;
    Reading cars;
    for (const QByteArray &line : lines(bytes)) {
        if (line.startsWith(';')) {
            if (line == ";the end")
                break;
            continue;
        }
        QStringList fields = blankFields(line).mid(0, kCarFields);
        if (fields.isEmpty())
            continue;
        // Name, drive, engine and lights are words and codes; the flags hex.
        for (qsizetype k = 1; k < fields.size(); ++k) {
            if (k == 29)
                fields[k] = hexValue(fields[k]);
            else if (k != 15 && k != 16 && k < 30)
                fields[k] = numberValue(fields[k]);
        }
        cars << fields;
    }
    return cars;
}

} // namespace tq::game
