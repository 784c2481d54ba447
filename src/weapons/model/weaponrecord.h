#pragma once
#include <QString>

#include <array>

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

    QString &operator[](int field) { return fields[static_cast<std::size_t>(field)]; }
    const QString &operator[](int field) const { return fields[static_cast<std::size_t>(field)]; }
    // Only named weapons are written and changed by the whole-table commands.
    bool isNamed() const { return !fields[Name].isEmpty(); }
    void clear()
    {
        for (QString &f : fields)
            f.clear();
    }
};

inline constexpr int kWeaponSlots = 101;
using WeaponTable = std::array<WeaponRecord, kWeaponSlots>;

// The column letter of a field ("A" to "W", no "O") and its name for messages.
QString weaponColumnLetter(int field);
QString weaponFieldName(int field);

} // namespace tq
