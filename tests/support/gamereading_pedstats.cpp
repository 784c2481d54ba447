#include "support/gamereading.h"

namespace tq::game {

namespace {
bool blank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

// Leading blanks and tabs skipped; empty lines and lines of "#" skipped;
// every other line is the next stat, whatever its first word, its values
// separated by runs of blanks and tabs. The game reads ten values of a stat
// line and no more.
Reading readPedStats(const QByteArray &bytes)
{
    constexpr qsizetype kValues = 10;
    Reading reading;
    for (const QByteArray &line : lines(bytes)) {
        QStringList values;
        qsizetype i = 0;
        while (i < line.size() && values.size() < kValues) {
            while (i < line.size() && blank(line[i]))
                ++i;
            if (i == line.size())
                break;
            if (values.isEmpty() && line[i] == '#')
                break;
            const qsizetype start = i;
            while (i < line.size() && !blank(line[i]))
                ++i;
            values << QString::fromLatin1(line.mid(start, i - start));
        }
        if (!values.isEmpty())
            reading << values;
    }
    return reading;
}

} // namespace tq::game
