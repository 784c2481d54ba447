#include "support/gamereading.h"

namespace tq::game {

// Every byte up to the blank (0x01-0x20) skipped at the start; empty lines and lines of "#" skipped;
// every other line is the next stat, whatever its first word, read in one
// pass: the name, Flee Distance and Heading Change Rate as floats, Fear,
// Temper, Lawfulness and Sexiness as whole numbers, Attack Strength and
// Defend Weakness as floats, Flags as a whole number. The game reads ten
// values of a stat line and no more; of a line it stops reading early, the
// words up to the tenth are kept as written.
Reading readPedStats(const QByteArray &bytes)
{
    Reading reading;
    for (const QByteArray &line : lines(bytes)) {
        qsizetype start = 0;
        while (start < line.size() && isLeadingBlank(line[start]))
            ++start;
        if (start == line.size() || line[start] == '#')
            continue;
        reading << scanLine(line.mid(start), "sffddddffd", Rest::WhenStopped).mid(0, 10);
    }
    return reading;
}

} // namespace tq::game
