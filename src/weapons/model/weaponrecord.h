#pragma once
#include "platform/model/fieldrecord.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tq {

// One weapon of weapon.dat: 22 text fields in the order of the file's columns
// (letters A to W without O), each holding the file's text as it was read.
struct WeaponRecord : FieldRecord<22> {
    enum Field {
        Name,
        FireType,
        Range,
        FiringRate,
        ReloadTime,
        ClipSize,
        Damage,
        Speed,
        Radius,
        LifeSpan,
        Spread,
        FireOffsetX,
        FireOffsetY,
        FireOffsetZ,
        Animation1,
        Animation2,
        AnimLoopStart,
        AnimLoopEnd,
        FirePointStart,
        FirePointEnd,
        ModelId,
        Flags,
    };
    // Only named weapons are written and changed by the whole-table commands.
    bool isNamed() const { return !fields[Name].isEmpty(); }
};

// True for the fields the game reads as numbers: all but the names and the fire type.
constexpr bool isWeaponNumberField(int field)
{
    return field != WeaponRecord::Name && field != WeaponRecord::FireType && field != WeaponRecord::Animation1 &&
           field != WeaponRecord::Animation2;
}

// True for the fields the game reads as whole numbers (C's %d): a fraction or
// an exponent there is read only up to its first other character.
constexpr bool isWeaponWholeField(int field)
{
    return field == WeaponRecord::FiringRate || field == WeaponRecord::ReloadTime || field == WeaponRecord::ClipSize ||
           field == WeaponRecord::Damage || field == WeaponRecord::ModelId || field == WeaponRecord::Flags;
}

inline constexpr int kWeaponSlots = 101;
using WeaponTable = std::array<WeaponRecord, kWeaponSlots>;

// The column letter of a field ("A" to "W", no "O") and its name for messages.
QString weaponColumnLetter(int field);
QString weaponFieldName(int field);

} // namespace tq
