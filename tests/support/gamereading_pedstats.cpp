#include "support/gamereading.h"

namespace tq::game {

Reading readPedStats(const QByteArray &bytes)
{
    (void)bytes;
    return {};
}

} // namespace tq::game
