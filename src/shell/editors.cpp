/*
 * Registers the handling editor with the main window; it is the only editor installed here.
 */
#include "shell/editors.h"

#include "handling/installhandling.h"
#include "shell/frmmain.h"

namespace tq {

void installEditors(frmmain &main)
{
    installHandlingEditor(main);
}

} // namespace tq
