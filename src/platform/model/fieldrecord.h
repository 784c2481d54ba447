#pragma once
#include <QString>

#include <array>
#include <cstdint>

namespace tq {

// A record of the game's text fields, as the tables hold them, with the
// fields the player changed since it was read: a number typed is checked when
// saving, one read is kept as it was.
template <int N>
struct FieldRecord {
    static_assert(N <= 32, "edited holds one bit a field");
    static constexpr int kFieldCount = N;

    std::array<QString, N> fields;
    // Bit k for field k.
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

    void clear()
    {
        fields.fill(QString());
        edited = 0;
    }

    bool operator==(const FieldRecord &) const = default;
};

} // namespace tq
