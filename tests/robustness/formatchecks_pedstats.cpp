#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "pedstats/model/pedstatsmodel.h"

#include <functional>

namespace tq::robust {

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
