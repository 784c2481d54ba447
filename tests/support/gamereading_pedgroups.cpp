#include "support/gamereading.h"

namespace tq::game {

// "#" starts a comment to the end of the line; names are separated by any mix
// of commas, blanks and tabs; every line holding a name is the next group.
Reading readPedGroups(const QByteArray &bytes)
{
    Reading groups;
    for (const QByteArray &line : lines(bytes)) {
        const qsizetype hash = line.indexOf('#');
        const QByteArray data = hash < 0 ? line : line.left(hash);
        QStringList names;
        qsizetype start = -1;
        for (qsizetype i = 0; i <= data.size(); ++i) {
            const bool separator = i == data.size() || data[i] == ',' || data[i] == ' ' || data[i] == '\t';
            if (!separator && start < 0)
                start = i;
            if (separator && start >= 0) {
                names << QString::fromLatin1(data.mid(start, i - start));
                start = -1;
            }
        }
        if (!names.isEmpty())
            groups << names;
    }
    return groups;
}

} // namespace tq::game
