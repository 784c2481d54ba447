#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tq {

// The six kinds of definition that default.ide holds, each in an id range of its own.
enum class IdeKind { Ped, Car, Wheel, Weapon, Cutscene, Misc };
inline constexpr int kIdeKindCount = 6;

// Field numbers of each record, in file order after the id.
struct PedDef {
    enum Field { ModelId, ModelName, TxdName, PedType, Animation, VehicleMask, kFieldCount };
};
struct CarDef {
    enum Field {
        ModelName, TxdName, Type, HandlingId, GameName, Class, Frequency, Level, Rules, Wheels, WheelScale, kFieldCount
    };
};
struct WheelDef {
    enum Field { Name, Data1, Data2, Data3, Data4, Data5, kFieldCount };
};
struct WeaponDef {
    enum Field { Name, Data1, Data2, Data3, Data4, kFieldCount };
};
struct MiscDef {
    enum Field { Name, Data1, Data2, Data3, Data4, kFieldCount };
};
struct CutsceneDef {
    enum Field { Name, Data, kFieldCount };
};

inline constexpr int kMaxDefFields = CarDef::kFieldCount;

// One column of a table: its title in the written file, its name for
// messages and the PadField classes of its data and of its title.
struct DefColumn {
    const char *title;
    const char *name;
    int dataClass;
    int titleClass;
};

// What the reader, the writer and the window know of a table.
struct DefTableInfo {
    IdeKind kind;
    const char *word;    // "ped", "vehicle", ... for messages and hints
    const char *heading; // the list comment of the written file
    int first;
    int last;
    int fieldCount;
    int labelField; // the field the id list shows
    int keyField;   // a record is written only when this field is not empty
    int idTitleClass;
    std::array<DefColumn, kMaxDefFields> columns;

    int size() const { return last - first + 1; }
    bool holds(int id) const { return id >= first && id <= last; }
};

const DefTableInfo &defTableInfo(IdeKind kind);
// The table whose range holds `id`, or nullptr (car parts 190-197, negative ids, 200 and above).
const DefTableInfo *defTableOfId(int id);

// A record: the file's own texts, fields past the kind's count unused.
using Definition = std::array<QString, kMaxDefFields>;

// A fixed table of records indexed by object id.
class DefTable
{
public:
    explicit DefTable(IdeKind kind);

    const DefTableInfo &info() const { return *m_info; }
    bool holds(int id) const { return m_info->holds(id); }
    Definition &operator[](int id) { return m_slots[id - m_info->first]; }
    const Definition &operator[](int id) const { return m_slots.at(id - m_info->first); }
    // True when the record has its key field, so that the writer keeps it.
    bool exists(int id) const { return !(*this)[id][m_info->keyField].isEmpty(); }

    // The fields a line holds beyond the record's own, written back after them.
    QStringList &extras(int id) { return m_extras[id]; }
    QStringList extras(int id) const { return m_extras.value(id); }
    // The record as the file held it (empty for one the file did not have):
    // only values changed since are checked before a save.
    const Definition &asRead(int id) const;
    // Keeps the records as they are now as read (a shared copy until one changes).
    void keepAsRead() { m_read = m_slots; }

private:
    const DefTableInfo *m_info;
    QList<Definition> m_slots;
    QHash<int, QStringList> m_extras;
    QList<Definition> m_read;
};

// The number part of an id list entry: the id, with a leading "0" for peds
// below 10 and vehicles below 100.
QString definitionNumber(IdeKind kind, int id);
// The entry of a record whose label field was read: number, " [", label, "]".
QString DefinitionLabel(IdeKind kind, int id, const QString &label);
// The entry a name box gives: the number alone for an empty name, else as above.
QString nameLabel(IdeKind kind, int id, const QString &name);

// The value the game reads from a vehicle mask (tq::num::gameHex: a sign, a
// "0x" and hexadecimal digits), 0 when it reads no digit.
quint32 maskValue(const QString &mask);
// The mask text of a value: upper-case hexadecimal without leading zeros.
QString hexMask(quint32 value);

} // namespace tq
