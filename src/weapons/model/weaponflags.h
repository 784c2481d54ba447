#pragma once
#include <QString>
#include <QtGlobal>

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

// The value the game reads from a Flags text, a whole number (C's %d): an
// optional sign and digits up to the first other character ("264", "264.0"
// and "+264" read 264, "1e3" reads 1), wrapped to 32 bits. nullopt when no
// digit starts the text.
std::optional<qint32> readWeaponFlags(const QString &flags);

// Whether a box shows ticked for a Flags text: its own bit of the value the game reads.
bool weaponFlagTicked(const QString &flags, int bit);

// The Flags text after one box changed: only that bit of the value the game
// reads changes and every other bit stays. A text that is no flag value
// counts as 0.
QString setWeaponFlag(const QString &flags, int bit, bool ticked);

} // namespace tq
