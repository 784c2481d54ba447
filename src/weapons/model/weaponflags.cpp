/*
 * Maps the Flags check boxes to bits of a weapon's Flags text. The table pairs each bit with its
 * box and caption, and the helpers read the text as the game does and change one bit.
 */
#include "weapons/model/weaponflags.h"

#include "platform/model/numbers.h"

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

std::optional<qint32> readWeaponFlags(const QString &flags)
{
    return num::gameWhole(flags);
}

bool weaponFlagTicked(const QString &flags, int bit)
{
    const std::optional<qint32> value = readWeaponFlags(flags);
    // The test is unsigned, so a negative value such as -1 (all bits set) shows every box ticked.
    // A text with no number shows every box unticked.
    return value && (static_cast<quint32>(*value) & static_cast<quint32>(bit)) != 0;
}

QString setWeaponFlag(const QString &flags, int bit, bool ticked)
{
    auto word = static_cast<quint32>(readWeaponFlags(flags).value_or(0));
    // For "264" (256 + 8), ticking bit 512 gives 776, and unticking bit 8 gives 256.
    word = ticked ? (word | static_cast<quint32>(bit)) : (word & ~static_cast<quint32>(bit));
    // Casting back to signed means a word with bit 31 set is written as a negative number, as a
    // 32-bit %d value reads.
    return QString::number(static_cast<qint32>(word));
}

} // namespace tq
