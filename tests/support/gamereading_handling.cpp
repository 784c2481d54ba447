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
        const QStringList fields = blankFields(line);
        if (!fields.isEmpty())
            cars << fields.mid(0, kCarFields);
    }
    return cars;
}

} // namespace tq::game
