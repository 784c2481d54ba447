#pragma once
#include <QString>

#include <array>
#include <cstdint>

namespace tq {

// One weapon of weapon.dat: 22 text fields in the order of the file's columns
// (letters A to W without O), each holding the file's text as it was read.
struct WeaponRecord {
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
    static constexpr int kFieldCount = 22;

    std::array<QString, kFieldCount> fields;
    // The fields the player changed since the weapon was read, bit k for
    // field k: a number typed is checked when saving, one read is kept as it was.
    std::uint32_t edited = 0;

    QString &operator[](int field) { return fields[static_cast<std::size_t>(field)]; }
    const QString &operator[](int field) const { return fields[static_cast<std::size_t>(field)]; }
    // Stores a text the player gave a field; a changed one counts as edited.
    void edit(int field, const QString &text)
    {
        QString &f = fields[static_cast<std::size_t>(field)];
        if (f != text) {
            f = text;
            edited |= 1u << field;
        }
    }
    bool isEdited(int field) const { return (edited >> field) & 1u; }
    // Only named weapons are written and changed by the whole-table commands.
    bool isNamed() const { return !fields[Name].isEmpty(); }
    void clear()
    {
        for (QString &f : fields)
            f.clear();
        edited = 0;
    }
};

// True for the fields the game reads as numbers: all but the names and the fire type.
constexpr bool isWeaponNumberField(int field)
{
    return field != WeaponRecord::Name && field != WeaponRecord::FireType && field != WeaponRecord::Animation1 &&
           field != WeaponRecord::Animation2;
}

inline constexpr int kWeaponSlots = 101;
using WeaponTable = std::array<WeaponRecord, kWeaponSlots>;

// The column letter of a field ("A" to "W", no "O") and its name for messages.
QString weaponColumnLetter(int field);
QString weaponFieldName(int field);

} // namespace tq
