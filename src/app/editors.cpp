/*
 * Registers every editor with the main window, one install call each, in a fixed order. main calls
 * it before Form_Load, so each editor is in place when the window loads.
 */
#include "shell/editors.h"

#include "colours/installcolours.h"
#include "handling/installhandling.h"
#include "objects/installobjects.h"
#include "paths/installpaths.h"
#include "pedgroups/installpedgroups.h"
#include "pedstats/installpedstats.h"
#include "shell/frmmain.h"
#include "weapons/installweapons.h"

namespace tq {

void installEditors(frmmain &main)
{
    installHandlingEditor(main);
    installObjectsEditor(main);
    installColoursEditor(main);
    installWeaponsEditor(main);
    installPedStatsEditor(main);
    installPedGroupsEditor(main);
    installPathViewer(main);
}

} // namespace tq
