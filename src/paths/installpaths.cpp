#include "paths/installpaths.h"

#include "paths/frmflightviewer.h"
#include "shell/frmmain.h"

namespace tq {

void installPathViewer(frmmain &main)
{
    // The viewer has no Save or Options items: the shell only shows it.
    main.registerEditor(EditorKind::FlightViewer, [] { return new frmflightviewer; });
}

} // namespace tq
