#pragma once
#include <QString>

#include <array>
#include <optional>

namespace tq {

// The bits of a weapon's Flags field that the editor shows, one check box each,
// highest bit first.
struct WeaponFlagBit {
    int bit;
    const char *box;
    const char *caption;
};
extern const std::array<WeaponFlagBit, 11> kWeaponFlagBits;

// The value of a Flags text: a whole number from -32768 to 32767, written with
// "." as the decimal sign ("264", "-1", "264.0"). nullopt for anything else.
std::optional<int> readWeaponFlags(const QString &flags);

// Whether a box shows ticked for a Flags text: its own bit, read as 16 bits.
bool weaponFlagTicked(const QString &flags, int bit);

// The Flags text after one box changed: only that bit changes and every other
// bit stays. A text that is no flag value counts as 0.
QString setWeaponFlag(const QString &flags, int bit, bool ticked);

} // namespace tq
