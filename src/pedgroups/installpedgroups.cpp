/*
 * Registers the ped groups editor with the main window and connects the Ped Group Editor menu
 * items to its commands. Every item goes through connectItem, whose slot looks up the open editor
 * on each click and does nothing when there is none. The gang-war items pass FixGangWars either a
 * fixed list or one built from their caption. The Special Combinations submenu passes SetCombo the
 * entry of the shared combination table that the chosen item's data points to.
 */
#include "pedgroups/installpedgroups.h"

#include "pedgroups/frmpedgroupeditor.h"
#include "pedgroups/model/pedgroupsfile.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"

#include <QAction>
#include <QMenu>

namespace tq {

namespace {
// The open ped groups editor, or nullptr (also while it still reads its file).
frmpedgroupeditor *openEditor(const frmmain &main)
{
    return main.commandTargetAs<frmpedgroupeditor>(EditorKind::PedGroup);
}
} // namespace

void installPedGroupsEditor(frmmain &main)
{
    frmmain *m = &main;
    main.registerEditor(EditorKind::PedGroup, [m] { return new frmpedgroupeditor(m); });

    // The editor is looked up when the item fires, not now, so the connection holds whether or not
    // an editor is open at this moment.
    const auto connectItem = [m](QAction *item, auto command) {
        QObject::connect(item, &QAction::triggered, m, [m, command] {
            if (frmpedgroupeditor *e = openEditor(*m))
                command(e);
        });
    };
    // Turns a member-function pointer into the callable that connectItem takes; it captures
    // connectItem by reference, which is fine because it runs only inside this function.
    const auto connectNamed = [m, &connectItem](const char *name, void (frmpedgroupeditor::*command)()) {
        connectItem(m->item(name), [command](frmpedgroupeditor *e) { (e->*command)(); });
    };
    connectNamed("mnusetall", &frmpedgroupeditor::SetArea);
    connectNamed("mnusetliberty", &frmpedgroupeditor::SetLiberty);
    connectNamed("mnureplace", &frmpedgroupeditor::Replace);
    connectNamed("mnunewarea", &frmpedgroupeditor::CreateArea);
    connectNamed("mnurandom", &frmpedgroupeditor::RandomizeArea);
    connectNamed("mnurandomliberty", &frmpedgroupeditor::RandomizeLiberty);
    connectNamed("mnuscan", &frmpedgroupeditor::ErrorScan);

    // Create Gang Wars: random gangs, all gangs, and one war per caption.
    connectNamed("mnurandomgangwars", &frmpedgroupeditor::SetGangWars);
    connectItem(m->item("mnuallgangwar"), [](frmpedgroupeditor *e) {
        e->FixGangWars(QStringLiteral("gang01,gang03,gang05,gang07,gang09,gang11,gang13,medic"),
                       QStringLiteral("members of all gangs"));
    });
    // All war items share one object name. Each reads its own caption on the click: "Mafia vs
    // Triads" becomes "mafiatriads" and then gives
    // "gang01,gang02,gang01,gang02,gang03,gang04,gang03,gang04".
    const QList<QAction *> wars = main.findChildren<QAction *>(QStringLiteral("mnuwargw"));
    for (QAction *war : wars) {
        connectItem(war, [war](frmpedgroupeditor *e) {
            QString Gangs, Desc;
            gangWarArguments(war->text(), Gangs, Desc);
            e->FixGangWars(Gangs, Desc);
        });
    }

    // Special Combinations: start-up adds the items after this runs, so the
    // submenu passes on whichever of them was chosen.
    QObject::connect(main.menu("mnusetallcombo"), &QMenu::triggered, m, [m](QAction *item) {
        if (item->objectName() != QLatin1String("mnusetpeds"))
            return;
        // The item's data holds its index into the shared combination list; an index outside the
        // list is ignored rather than read past the array.
        const int i = item->data().toInt();
        if (i < 0 || i >= SharedState::kListSize)
            return;
        if (frmpedgroupeditor *e = openEditor(*m))
            e->SetCombo(shared().PedComboValues[static_cast<std::size_t>(i)]);
    });
}

} // namespace tq
