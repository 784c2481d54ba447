#include "objects/installobjects.h"

#include "shell/frmmain.h"

namespace tq {

void installObjectsEditor(frmmain &)
{
}

} // namespace tq
