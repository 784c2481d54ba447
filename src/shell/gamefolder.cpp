#include "shell/frmmain.h"

namespace tq {

void frmmain::connectFolderAndRestore() {}

void frmmain::Restore(const QString &, const QString &) {}

void frmmain::mnurestorepedgroup_Click() {}

} // namespace tq
