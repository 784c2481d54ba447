#include "support/gamereading.h"

namespace tq::game {

Reading readIde(const QByteArray &bytes)
{
    (void)bytes;
    return {};
}

} // namespace tq::game
