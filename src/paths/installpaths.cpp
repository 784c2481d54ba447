#include "paths/installpaths.h"

#include "shell/frmmain.h"

namespace tq {

void installPathViewer(frmmain &)
{
}

} // namespace tq
