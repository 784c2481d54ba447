#include "support/gamereading.h"

namespace tq::game {

Reading readCarcols(const QByteArray &bytes)
{
    (void)bytes;
    return {};
}

} // namespace tq::game
