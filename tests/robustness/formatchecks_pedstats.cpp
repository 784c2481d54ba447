#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "pedstats/model/pedstatsmodel.h"

#include <functional>

namespace tq::robust {

namespace {
// The first field of a stat that the table holds otherwise than the game reads
// it from the same line (`reading`), or "". Each field is read alone with the
// game's conversion for it: the name a word, Fear, Temper, Lawfulness,
// Sexiness and Flags whole numbers, the others floats.
QString statAsTheGameReadsIt(const PedStatRecord &record, const QStringList &reading, int slot)
{
    QStringList held;
    for (int k = 0; k < PedStatRecord::kFieldCount; ++k)
        held << record.value(k);
    const FieldDifference d = firstDifferenceFromGame(held, reading, "sffddddffd", true);
    if (d.field < 0)
        return {};
    return QStringLiteral("stat %1 (%2): its %3 holds '%4', the game reads '%5' there%6")
        .arg(QString::number(slot), shown(record.value(PedStatRecord::Name)),
             QLatin1String(PedStatRecord::kFieldNames[static_cast<std::size_t>(d.field)]), shown(held.value(d.field)),
             shown(reading.value(d.field)),
             d.separator ? QStringLiteral(", and the value holds a separator of the game's") : QString());
}
} // namespace

QString checkPedStatsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("pedstats.dat");
    PedStatsModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.statCount() != 0 || !model.comments.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    // The table as read is the game's reading of the same bytes, stat by stat
    // and field by field, so that no command writes through a misplaced field.
    const game::Reading reading = game::readPedStats(bytes);
    if (reading.size() != model.statCount())
        return QStringLiteral("pedstats.dat: the table holds %1 stats, the game reads %2")
            .arg(model.statCount())
            .arg(reading.size());
    for (int slot = 1; slot <= model.statCount(); ++slot) {
        if (const QString why = statAsTheGameReadsIt(model.stat(slot), reading[slot - 1], slot); !why.isEmpty())
            return QStringLiteral("pedstats.dat: the table differs from the game's reading: ") + why;
    }
    QString text;
    if (!model.saveText(kVersion, kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    // The game reads the save as it read the file.
    if (const QString changed = game::compare(game::readPedStats(bytes), game::readPedStats(toFileBytes(text)));
        !changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save differently: ") + changed);
    PedStatsModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (const int i = firstDifference(model.table(), again.table(), std::equal_to<>()); i >= 0)
        return roundTripBroken(file, QStringLiteral("stat slot %1 changed on the round trip").arg(i + 1));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.saveText(kVersion, kDate, out, why, file);
    });
}

} // namespace tq::robust
