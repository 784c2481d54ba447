#include "support/gamereading.h"

namespace tq::game {

QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    for (QByteArray &line : out) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return out;
}

QString compare(const Reading &before, const Reading &after)
{
    const qsizetype n = std::min(before.size(), after.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (before[i] != after[i])
            return QStringLiteral("record %1 read '%2', now reads '%3'")
                .arg(QString::number(i + 1), before[i].join(u' '), after[i].join(u' '));
    }
    if (before.size() != after.size())
        return QStringLiteral("%1 records read, now %2").arg(before.size()).arg(after.size());
    return {};
}

} // namespace tq::game
