#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "objects/model/idemodel.h"

namespace tq::robust {

QString checkIdeFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("default.ide");
    IdeModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file))
        return describeLoadFailure(error, file);
    for (const char *vtype : {"normal", "poorfamily", "richfamily", "executive", "worker", "big", "taxi", "moped",
                              "motorbike", "leisureboat", "workerboat", "ignore"})
        (void)model.ListVehicles(QLatin1String(vtype));
    QString text;
    if (!model.fileText(QStringLiteral("1.2"), kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    const QString changed = game::compare(game::readIde(bytes), game::readIde(toFileBytes(text)));
    if (!changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the save changes what the game reads: ") + changed);
    IdeModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    for (IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                         IdeKind::Misc}) {
        const DefTable &a = model.table(kind);
        const DefTable &b = again.table(kind);
        for (int id = a.info().first; id <= a.info().last; ++id) {
            if (a.exists(id) != b.exists(id) || (a.exists(id) && a[id] != b[id]))
                return roundTripBroken(file, QStringLiteral("%1 %2 changed on the round trip")
                                                 .arg(QLatin1String(a.info().word))
                                                 .arg(id));
        }
    }
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(QStringLiteral("1.2"), kDate, out, why, file);
    });
}

} // namespace tq::robust
