#include "weapons/installweapons.h"

#include "shell/frmmain.h"

namespace tq {

void installWeaponsEditor(frmmain &)
{
}

} // namespace tq
