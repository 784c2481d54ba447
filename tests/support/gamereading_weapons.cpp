#include "support/gamereading.h"

namespace tq::game {

Reading readWeapons(const QByteArray &bytes)
{
    (void)bytes;
    return {};
}

} // namespace tq::game
