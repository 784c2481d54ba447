#include "shell/frmmain.h"

namespace tq {

void frmmain::connectExternalPrograms() {}

} // namespace tq
