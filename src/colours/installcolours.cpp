#include "colours/installcolours.h"

#include "shell/frmmain.h"

namespace tq {

void installColoursEditor(frmmain &)
{
}

} // namespace tq
