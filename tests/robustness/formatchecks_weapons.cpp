#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "weapons/model/weaponmodel.h"

namespace tq::robust {

QString checkWeaponFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("weapon.dat");
    WeaponModel &model = emptyModel<WeaponModel>(0);
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.count != 0)
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    QString text;
    if (!model.fileText(kVersion, kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    if (const QString change = game::compare(game::readWeapons(bytes), game::readWeapons(toFileBytes(text)));
        !change.isEmpty())
        return roundTripBroken(file, QStringLiteral("the save changed what the game reads: ") + change);
    WeaponModel &again = emptyModel<WeaponModel>(1);
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (again.count != model.count)
        return roundTripBroken(file, QStringLiteral("%1 weapons written, %2 read back").arg(model.count).arg(again.count));
    const auto same = [](const WeaponRecord &a, const WeaponRecord &b) { return a.fields == b.fields; };
    if (const int i = firstDifference(model.table, again.table, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("weapon %1 (%2) changed on the round trip")
                                         .arg(i + 1)
                                         .arg(model.weapon(i)[WeaponRecord::Name]));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(kVersion, kDate, out, why, file);
    });
}

} // namespace tq::robust
