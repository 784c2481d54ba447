#include "support/gamereading.h"

namespace tq::game {

// Leading blanks and tabs are skipped; an empty line and one beginning with
// "#" are skipped; a line beginning with "ENDWEAPONDATA" ends the reading.
// Every other line is a weapon: 22 fields separated by runs of blanks and
// tabs (the game takes no more).
Reading readWeapons(const QByteArray &bytes)
{
    constexpr qsizetype kWeaponFields = 22;
    Reading weapons;
    for (const QByteArray &raw : lines(bytes)) {
        qsizetype start = 0;
        while (start < raw.size() && (raw[start] == ' ' || raw[start] == '\t'))
            ++start;
        const QByteArray line = raw.mid(start);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("ENDWEAPONDATA"))
            break;
        QStringList fields;
        for (const QByteArray &piece : line.split(' ')) {
            for (const QByteArray &field : piece.split('\t')) {
                if (!field.isEmpty() && fields.size() < kWeaponFields)
                    fields << QString::fromLatin1(field);
            }
        }
        weapons << fields;
    }
    return weapons;
}

} // namespace tq::game
