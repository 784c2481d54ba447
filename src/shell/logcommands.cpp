#include "shell/frmmain.h"

namespace tq {

void frmmain::connectLog() {}

} // namespace tq
