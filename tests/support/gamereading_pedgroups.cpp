#include "support/gamereading.h"

namespace tq::game {

Reading readPedGroups(const QByteArray &bytes)
{
    (void)bytes;
    return {};
}

} // namespace tq::game
