#include "support/gamereading.h"

namespace tq::game {

// "#" starts a comment to the end of the line; names are separated by any mix
// of commas and white space (blank, tab, CR, VT, FF); every line holding a name is the next group.
Reading readPedGroups(const QByteArray &bytes)
{
    Reading groups;
    for (const QByteArray &line : lines(bytes)) {
        QStringList names;
        qsizetype start = -1;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            const char c = i < line.size() ? line[i] : '#';
            const bool separator = c == ',' || c == '#' || isSpace(c);
            if (!separator && start < 0)
                start = i;
            if (separator && start >= 0) {
                names << QString::fromLatin1(line.constData() + start, i - start);
                start = -1;
            }
            if (c == '#')
                break;
        }
        if (!names.isEmpty())
            groups << names;
    }
    return groups;
}

} // namespace tq::game
