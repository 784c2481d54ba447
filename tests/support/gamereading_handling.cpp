#include "support/gamereading.h"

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

// The flags are a hexadecimal number (%x): "a0f1" and "A0F1", "20", "0x20"
// and "20G" are the same to the game; a text with no hex digit reads 0.
QString hexValue(const QString &field)
{
    const QStringList hex = scanLine(field.toLatin1(), "x", Rest::None);
    return hex.isEmpty() ? QStringLiteral("0") : hex.front();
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
        // Each value is read on its own (atoi, atof): a whole-number field
        // takes the whole number that starts it, "1e5" reads 1 and "x" 0.
        // Name, drive and engine are words and codes; the flags hex.
        for (qsizetype k = 1; k < fields.size(); ++k) {
            if (k == 29) {
                fields[k] = hexValue(fields[k]);
            } else if (k == 8 || k == 12 || k == 19 || k == 25 || k == 30 || k == 31) {
                const QStringList whole = scanLine(fields[k].toLatin1(), "d", Rest::None);
                fields[k] = whole.isEmpty() ? QStringLiteral("0") : whole.front();
            } else if (k != 15 && k != 16) {
                fields[k] = floatForm(fields[k]);
            }
        }
        cars << fields;
    }
    return cars;
}

} // namespace tq::game
