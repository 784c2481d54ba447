#pragma once
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tq {

// One stat line of pedstats.dat: ten text fields, each always exactly its
// width (blank padded on the right, cut when longer), so that the writer's
// columns line up. Values are kept as read or typed; nothing reformats them.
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

    // The field as stored, at its full width.
    const QString &operator[](int field) const { return m_fields[static_cast<std::size_t>(field)]; }
    // The field with its blanks removed at both ends.
    QString value(int field) const;
    // Stores a value under the fixed-width rule.
    void set(int field, QStringView text);

    // In use while the Name begins with "STAT" (capitals).
    bool inUse() const { return m_fields[Name].startsWith(QLatin1String("STAT")); }
    void clear();

    bool operator==(const PedStatRecord &) const = default;

private:
    std::array<QString, kFieldCount> m_fields;
};

// Text with its blanks (not tabs) removed at both ends.
QString trimBlanks(QStringView text);
QStringView trimBlanksView(QStringView text);

// The flag bits of pedstats.dat, from the lowest: PUNCH_ONLY, CAN_KNEE_HEAD,
// CAN_KICK, CAN_ROUND_HOUSE, NO_DIVE, ONE_HIT_KNOCK_DOWN, SHOPPING_BAGS,
// GUN_PANIC.
inline constexpr int kPedFlagCount = 8;
extern const std::array<const char *, kPedFlagCount> PedFlagWords;

// The value of a Flags text that is a whole number of plain digits (blanks
// around it allowed), or nullopt for anything else (a sign, a fraction, a word).
std::optional<int> pedFlagValue(QStringView flags);
// Flags after one box changed: the bit set or cleared with every other bit kept;
// a text that is no such number gives the sum of the ticked bits `ticked`.
QString withPedFlag(QStringView flags, int bit, bool on, int ticked);

} // namespace tq
