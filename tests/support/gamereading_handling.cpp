#include "support/gamereading.h"

namespace tq::game {

Reading readHandling(const QByteArray &bytes)
{
    (void)bytes;
    return {};
}

} // namespace tq::game
