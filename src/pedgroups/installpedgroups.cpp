#include "pedgroups/installpedgroups.h"

#include "shell/frmmain.h"

namespace tq {

void installPedGroupsEditor(frmmain &)
{
}

} // namespace tq
