#pragma once
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace tq {

// Text with its blanks (not tabs) removed at both ends.
QString trimBlanks(QStringView text);
QStringView trimBlanksView(QStringView text);

// One stat line of pedstats.dat: ten text fields, each at least its width
// (blank padded on the right), so that the writer's columns line up; a longer
// value is kept whole. Values are kept as read or typed; nothing reformats them.
// The fields a player or a command changed since the reading are marked, so
// that a save checks them and keeps the others as read.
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
    // Stores a value a player typed or a command computed; a changed one
    // counts as edited.
    void edit(int field, QStringView text);
    bool isEdited(int field) const { return (m_edited >> field) & 1u; }

    // In use while it has a Name: the game takes every line it reads as a
    // stat, whatever its first word.
    bool inUse() const
    {
        const QString &name = m_fields[Name];
        return name.front() != u' ' || !trimBlanksView(name).isEmpty();
    }
    void clear();

    // The same line of the file, however its fields got there.
    bool operator==(const PedStatRecord &other) const { return m_fields == other.m_fields; }

private:
    std::array<QString, kFieldCount> m_fields;
    std::uint32_t m_edited = 0; // bit k for field k
};

// The flag bits of pedstats.dat, from the lowest: PUNCH_ONLY, CAN_KNEE_HEAD,
// CAN_KICK, CAN_ROUND_HOUSE, NO_DIVE, ONE_HIT_KNOCK_DOWN, SHOPPING_BAGS,
// GUN_PANIC.
inline constexpr int kPedFlagCount = 8;
extern const std::array<const char *, kPedFlagCount> PedFlagWords;

// What the game reads from a Flags text (a whole number, see
// tq::num::gameWhole: "+130" and "130.0" read 130), or nullopt when it reads
// no number there.
std::optional<qint32> pedFlagBits(QStringView flags);
// Whether the game reads a Flags text as the number written: false for one
// beyond its whole numbers, which the game would wrap.
bool pedFlagsInRange(QStringView flags);
// Flags after one box changed: the bit set or cleared with every other bit the
// game reads kept; a text the game reads no number from gives the sum of the
// ticked bits `ticked`. nullopt for a number beyond the game's whole numbers,
// which cannot be kept.
std::optional<QString> withPedFlag(QStringView flags, int bit, bool on, int ticked);
// Why no flag of the stat in `slot` can be changed, or "".
QString pedFlagProblem(const PedStatRecord &record, int slot);

} // namespace tq
