/*
 * Holds one SharedState for the program, created on the first call to shared() and restorable to
 * defaults, plus the version text.
 */
#include "shell/model/shared.h"

#include "platform/model/numbers.h"

namespace tq {

SharedState &shared()
{
    static SharedState state;
    return state;
}

void resetShared()
{
    shared() = SharedState();
}

QString versionNumber()
{
    return num::toText(1.2);
}

QString makeVersionText()
{
    return QStringLiteral("V") + versionNumber();
}

} // namespace tq
