#include "support/gamereading_handling.h"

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

QString handlingField(int field, const QByteArray &text)
{
    // Each value is read on its own (atoi, atof): a whole-number field takes
    // the whole number that starts it, "1e5" reads 1 and "x" 0. Name, drive
    // and engine are words and codes; the flags hex.
    const QString word = QString::fromLatin1(text);
    if (field == 0 || field == 15 || field == 16)
        return word;
    if (field == 29)
        return hexValue(word);
    if (field == 8 || field == 12 || field == 19 || field == 25 || field == 30 || field == 31) {
        const QStringList whole = scanLine(text, "d", Rest::None);
        return whole.isEmpty() ? QStringLiteral("0") : whole.front();
    }
    return floatForm(word);
}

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
        for (qsizetype k = 1; k < fields.size(); ++k)
            fields[k] = handlingField(static_cast<int>(k), fields[k].toLatin1());
        cars << fields;
    }
    return cars;
}

} // namespace tq::game
