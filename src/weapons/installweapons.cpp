/*
 * Registers a factory for the weapon editor with the main window and binds each weapon menu action
 * to a command of the open editor. When an action fires, commandTargetAs supplies the weapon
 * editor to act on, and the command is skipped if it yields null. The four damage actions all call
 * EditDamage and differ only in the factor they pass.
 */
#include "weapons/installweapons.h"

#include "shell/frmmain.h"
#include "weapons/frmweaponeditor.h"

#include <QAction>

namespace tq {

void installWeaponsEditor(frmmain &main)
{
    // The lambdas capture this pointer, and each connection uses it as context, so the connections
    // end when the main window is destroyed.
    frmmain *m = &main;
    main.registerEditor(EditorKind::Weapon, [] { return new frmweaponeditor; });

    // Options > Weapon Stat Editor: each item calls one command of the open
    // editor, with the item's own amount for the damage items.
    const auto connectItem = [m](const char *name, auto command) {
        // command is copied into each connection, so every action keeps its own command after
        // connectItem returns.
        QObject::connect(m->item(name), &QAction::triggered, m, [m, command] {
            if (frmweaponeditor *e = m->commandTargetAs<frmweaponeditor>(EditorKind::Weapon))
                command(e);
        });
    };
    connectItem("mnurename", [](frmweaponeditor *e) { e->RenameWeapon(); });
    connectItem("mnudelete", [](frmweaponeditor *e) { e->DeleteWeapon(); });
    connectItem("mnurestoreweapon", [](frmweaponeditor *e) { e->Restore(); });
    connectItem("mnuhalfdamage", [](frmweaponeditor *e) { e->EditDamage(0.5); });
    connectItem("mnudoubledamage", [](frmweaponeditor *e) { e->EditDamage(2); });
    connectItem("mnutripledamage", [](frmweaponeditor *e) { e->EditDamage(3); });
    connectItem("mnuextremedamage", [](frmweaponeditor *e) { e->EditDamage(10); });
    connectItem("mnuincclips", [](frmweaponeditor *e) { e->IncreaseClipSize(); });
    connectItem("mnunoload", [](frmweaponeditor *e) { e->RemoveLoadTimes(); });
    connectItem("mnuenablejumprocket", [](frmweaponeditor *e) { e->DisableNoJumpRocket(); });
}

} // namespace tq
