#include "pedstats/installpedstats.h"

#include "shell/frmmain.h"

namespace tq {

void installPedStatsEditor(frmmain &)
{
}

} // namespace tq
