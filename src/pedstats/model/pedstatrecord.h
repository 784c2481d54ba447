#pragma once
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tq {

// Text with its blanks (not tabs) removed at both ends.
QString trimBlanks(QStringView text);
QStringView trimBlanksView(QStringView text);

// One stat line of pedstats.dat: ten text fields, each at least its width
// (blank padded on the right), so that the writer's columns line up; a longer
// value is kept whole. Values are kept as read or typed; nothing reformats them.
class PedStatRecord
{
public:
    enum Field : int {
        Name,
        FleeDistance,
        HeadingChangeRate,
        Fear,
        Temper,
        Lawfulness,
        Sexiness,
        AttackStrength,
        DefendWeakness,
        Flags,
    };
    static constexpr int kFieldCount = 10;
    static constexpr std::array<int, kFieldCount> kWidths{20, 5, 6, 3, 3, 3, 3, 5, 5, 4};
    // The fields' names in messages.
    static const std::array<const char *, kFieldCount> kFieldNames;

    PedStatRecord();

    // The field as stored, padded to its width.
    const QString &operator[](int field) const { return m_fields[static_cast<std::size_t>(field)]; }
    // The field with its blanks removed at both ends.
    QString value(int field) const;
    // Stores a value, padded to the field's width.
    void set(int field, QStringView text);

    // In use while it has a Name: the game takes every line it reads as a
    // stat, whatever its first word.
    bool inUse() const
    {
        const QString &name = m_fields[Name];
        return name.front() != u' ' || !trimBlanksView(name).isEmpty();
    }
    void clear();

    bool operator==(const PedStatRecord &) const = default;

private:
    std::array<QString, kFieldCount> m_fields;
};

// The flag bits of pedstats.dat, from the lowest: PUNCH_ONLY, CAN_KNEE_HEAD,
// CAN_KICK, CAN_ROUND_HOUSE, NO_DIVE, ONE_HIT_KNOCK_DOWN, SHOPPING_BAGS,
// GUN_PANIC.
inline constexpr int kPedFlagCount = 8;
extern const std::array<const char *, kPedFlagCount> PedFlagWords;

// The largest Flags value: the game reads it into a whole number of 32 bits.
inline constexpr qint64 kPedFlagsMax = 2147483647;
// The value of a Flags text that is a whole number of plain digits (blanks
// around it allowed), or nullopt for anything else (a sign, a fraction, a
// word). A number above kPedFlagsMax gives kPedFlagsMax + 1.
std::optional<qint64> pedFlagValue(QStringView flags);
// Flags after one box changed: the bit set or cleared with every other bit kept;
// a text that is no such number gives the sum of the ticked bits `ticked`.
// nullopt for a number above kPedFlagsMax, whose bits cannot be kept.
std::optional<QString> withPedFlag(QStringView flags, int bit, bool on, int ticked);
// Why no flag of the stat in `slot` can be changed, or "".
QString pedFlagProblem(const PedStatRecord &record, int slot);

} // namespace tq
