#include "support/gamereading.h"

namespace tq::game {

// Every byte up to the blank (0x01-0x20) is skipped at the start; an empty line and one beginning with
// "#" are skipped; a line beginning with "ENDWEAPONDATA" ends the reading.
// Every other line is a weapon, read in one pass: names and the fire type as
// words, Firing Rate, Reload Time, Clip Size, Damage, Model ID and Flags as
// whole numbers, the rest as floats; 22 fields (the game takes no more; of a
// line it stops reading early, the words up to the 22nd are kept as written).
Reading readWeapons(const QByteArray &bytes)
{
    Reading weapons;
    for (const QByteArray &raw : lines(bytes)) {
        qsizetype start = 0;
        while (start < raw.size() && isLeadingBlank(raw[start]))
            ++start;
        const QByteArray line = raw.mid(start);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("ENDWEAPONDATA"))
            break;
        weapons << scanLine(line, "ssfddddfffffffssffffdd", Rest::WhenStopped).mid(0, 22);
    }
    return weapons;
}

} // namespace tq::game
