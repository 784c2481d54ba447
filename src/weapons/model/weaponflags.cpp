#include "weapons/model/weaponflags.h"

#include "platform/model/numbers.h"

#include <cmath>
#include <cstdint>

namespace tq {

const std::array<WeaponFlagBit, 11> kWeaponFlagBits{{
    {1024, "chkthrow", "Throw"},
    {512, "chkheavy", "Heavy [Disable Jumping]"},
    {256, "chkfirstperson", "First Person"},
    {128, "chkcanaimwitharm", "Can Aim [With Arm]"},
    {64, "chkcanaim", "Can Aim"},
    {32, "chkexplodes", "Explodes"},
    {16, "chkexpands", "Expands"},
    {8, "chkrandomspeed", "Random Speed"},
    {4, "chkdissipates", "Dissipates"},
    {2, "chkslowsdown", "Slows Down"},
    {1, "chkgravity", "Use Gravity"},
}};

std::optional<int> readWeaponFlags(const QString &flags)
{
    if (!num::isFileNumber(flags))
        return std::nullopt;
    const double value = num::fileNumber(flags);
    if (value != std::floor(value) || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

bool weaponFlagTicked(const QString &flags, int bit)
{
    const std::optional<int> value = readWeaponFlags(flags);
    // A negative value is a 16-bit word with its top bit set: its bits count as they stand.
    return value && (static_cast<std::uint16_t>(*value) & bit) != 0;
}

QString setWeaponFlag(const QString &flags, int bit, bool ticked)
{
    auto word = static_cast<std::uint16_t>(readWeaponFlags(flags).value_or(0));
    word = ticked ? static_cast<std::uint16_t>(word | bit) : static_cast<std::uint16_t>(word & ~bit);
    return QString::number(static_cast<std::int16_t>(word));
}

} // namespace tq
