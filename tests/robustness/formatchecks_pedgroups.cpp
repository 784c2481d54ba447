/*
 * Checks pedgrp.dat bytes against the ped groups editor. It seeds known peds, loads the file,
 * compares each area's peds with the game's reading of the same bytes, runs the error scan and
 * saves. The game must read the save as it read the input, and the save must load into a second
 * model with equal area names, peds and header lines. The reloaded model's own save is then handed
 * to sameSecondSave with the first text. Each step returns a message for the first difference it
 * finds, or "" when all agree.
 */
#include "robustness/formatchecks.h"
#include "robustness/formatchecks_common.h"

#include "pedgroups/model/pedgroupsmodel.h"

namespace tq::robust {

namespace {
// Where the table as read holds other names than the game reads from the same
// bytes, or "": each area, in order, is the game's next group, and its names
// are the group's, one an entry. The area names are comments to the game,
// which reads none of them, so only the peds are compared.
QString differsFromGame(const PedGroupsModel &model, const game::Reading &groups)
{
    const int areas = model.listedAreas();
    // The loop runs to the larger of the two counts, so a surplus on either side is reported, not
    // skipped. Example: 3 areas and 2 groups reach i = 2, where the first branch reports area 3.
    for (int i = 0; i < areas || i < groups.size(); ++i) {
        if (i >= groups.size())
            return QStringLiteral("area %1 holds '%2', where the game reads no group")
                .arg(QString::number(i + 1), shown(model.AreaPeds[static_cast<std::size_t>(i)].join(u',')));
        if (i >= areas)
            return QStringLiteral("the game reads group %1 as '%2', the table holds no area for it")
                .arg(QString::number(i + 1), shown(groups[i].join(u' ')));
        const QStringList &peds = model.AreaPeds[static_cast<std::size_t>(i)];
        const QStringList &names = groups[i];
        // Same longer-of-two walk within one group. Example: 4 peds against 3 names stop at k = 3
        // with "the game reads 3 names".
        for (qsizetype k = 0; k < peds.size() || k < names.size(); ++k) {
            if (k >= names.size())
                return QStringLiteral("area %1, ped %2 is '%3', where the game reads %4 names")
                    .arg(QString::number(i + 1), QString::number(k + 1), shown(peds[k]), QString::number(names.size()));
            if (k >= peds.size())
                return QStringLiteral("area %1 holds %2 peds, the game reads ped %3 '%4' as well")
                    .arg(QString::number(i + 1), QString::number(peds.size()), QString::number(k + 1), shown(names[k]));
            if (peds[k] != names[k])
                return QStringLiteral("area %1, ped %2 is '%3', the game reads '%4'")
                    .arg(QString::number(i + 1), QString::number(k + 1), shown(peds[k]), shown(names[k]));
        }
    }
    return {};
}
} // namespace

QString checkPedGroupsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("pedgrp.dat");
    PedGroupsModel model;
    QString error;
    // Known peds from the same bytes, as info.ini's lists would give them.
    (void)model.setKnownPeds(splitLines(fromFileBytes(bytes.left(512))).mid(0, 4), {}, error);
    // Any message setKnownPeds left is dropped, so a failed load below reports only its own error.
    error.clear();
    const PedGroupsModel::LoadResult result = model.load(fromFileBytes(bytes), {}, error, file);
    if (result != PedGroupsModel::LoadResult::Loaded) {
        // A load that fails must leave the model as it started, with no areas and no header text.
        if (model.listedAreas() != 0 || !model.HeaderText.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    if (const QString differs = differsFromGame(model, game::readPedGroups(bytes)); !differs.isEmpty())
        return file + QStringLiteral(": as read, ") + differs;
    (void)model.ErrorScan();
    QString text;
    // A refusal that gives a reason ends the check with no fault; only a refusal without a reason
    // is reported.
    if (!model.fileText(text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    // Whatever the editor makes of the file, the game must read the save as it read the input.
    if (const QString changed = game::compare(game::readPedGroups(bytes), game::readPedGroups(toFileBytes(text)));
        !changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save otherwise: ") + changed);
    PedGroupsModel again;
    // A fresh model, so nothing from the first load can hide a difference in what the save holds.
    if (again.load(text, {}, error, file) != PedGroupsModel::LoadResult::Loaded)
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    const auto same = [](const auto &a, const auto &b) { return a == b; };
    // Area names are compared here even though the game skips them, because the editor must keep
    // them across a save.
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
                                         .arg(model.AreaPeds[i].join(u','), again.AreaPeds[i].join(u',')));
    // Header lines are checked apart from the areas, as neither comparison above covers them.
    if (again.HeaderText != model.HeaderText)
        return roundTripBroken(file, QStringLiteral("the header lines changed"));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(out, why, file);
    });
}

} // namespace tq::robust
