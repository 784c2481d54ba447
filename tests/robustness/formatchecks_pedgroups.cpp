#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "pedgroups/model/pedgroupsmodel.h"

namespace tq::robust {

QString checkPedGroupsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("pedgrp.dat");
    PedGroupsModel model;
    QString error;
    // Known peds from the same bytes, as info.ini's lists would give them.
    (void)model.setKnownPeds(splitLines(fromFileBytes(bytes.left(512))).mid(0, 4), {}, error);
    error.clear();
    const PedGroupsModel::LoadResult result = model.load(fromFileBytes(bytes), {}, error, file);
    if (result != PedGroupsModel::LoadResult::Loaded) {
        if (model.listedAreas() != 0 || !model.HeaderText.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    (void)model.ErrorScan();
    QString text;
    if (!model.fileText(text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    // Whatever the editor makes of the file, the game must read the save as it read the input.
    if (const QString changed = game::compare(game::readPedGroups(bytes), game::readPedGroups(toFileBytes(text)));
        !changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save otherwise: ") + changed);
    PedGroupsModel again;
    if (again.load(text, {}, error, file) != PedGroupsModel::LoadResult::Loaded)
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    const auto same = [](const QString &a, const QString &b) { return a == b; };
    if (const int i = firstDifference(model.AreaNames, again.AreaNames, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("the name of area %1%2 was '%3', reads back as '%4'")
                                         .arg(i + 1)
                                         .arg(model.AreaNames[i].contains(QLatin1String("  "))
                                                  ? QStringLiteral(", holding a run of blanks,")
                                                  : QString(),
                                              model.AreaNames[i], again.AreaNames[i]));
    if (const int i = firstDifference(model.AreaPeds, again.AreaPeds, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("the peds of area %1 were '%2', read back as '%3'")
                                         .arg(i + 1)
                                         .arg(model.AreaPeds[i], again.AreaPeds[i]));
    if (again.HeaderText != model.HeaderText)
        return roundTripBroken(file, QStringLiteral("the header lines changed"));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(out, why, file);
    });
}

} // namespace tq::robust
