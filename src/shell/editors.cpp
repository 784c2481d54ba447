#include "shell/editors.h"

#include "shell/frmmain.h"

namespace tq {

void installEditors(frmmain &main)
{
    Q_UNUSED(main);
}

} // namespace tq
