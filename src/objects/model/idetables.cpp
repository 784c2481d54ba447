/*
 * Holds the fixed description of the six default.ide tables (id range, field count, label and key
 * field, and each column's title, message name and PadField classes) and the small helpers built
 * on it. A DefTable takes its description from this array when constructed and sizes its record
 * list by the range, so a record's index is its id minus the table's first id. defTableOfId finds
 * a table by scanning the ranges. The label helpers build the id list entries the panels show, and
 * maskValue and hexMask convert a ped vehicle mask between its text and its number.
 */
#include "objects/model/idetables.h"

#include "platform/model/numbers.h"

namespace tq {

namespace {
// Entry k must describe kind k, because defTableInfo indexes this array by the enum's value. Each
// column is {title, name, data class, title class}. The ranges leave 190 to 197 to no table. Only
// the ped table has a label field (ModelName) that differs from its key field (ModelId).
constexpr DefTableInfo kTables[kIdeKindCount] = {
    {IdeKind::Ped, "ped", "# Ped List [0 -> 89]", 0, 89, PedDef::kFieldCount, PedDef::ModelId, PedDef::ModelName, 1,
     {{{"MODEL ID", "ModelId", 0, 0},
       {"MODEL NAME", "ModelName", 0, 0},
       {"TXD NAME", "TxdName", 0, 0},
       {"PED TYPE", "PedType", 2, 2},
       {"ANIMATION", "Animation", 0, 0},
       {"VEHICLES", "VehicleMask", 1, 0}}}},
    {IdeKind::Car, "vehicle", "# Vehicle List [90 -> 159]", 90, 159, CarDef::kFieldCount, CarDef::GameName,
     CarDef::GameName, 1,
     {{{"MODEL NAME", "ModelName", 0, 0},
       {"TXD NAME", "TxdName", 0, 0},
       {"TYPE", "Type", 1, 1},
       {"HANDLING ID", "HandlingId", 0, 0},
       {"GAME NAME", "GameName", 0, 0},
       {"CLASS", "Class", 0, 0},
       {"FRQ", "Frequency", 1, 1},
       {"LEVEL", "Level", 1, 1},
       {"RULES", "Rules", 1, 1},
       {"WHEELS", "Wheels", 1, 1},
       {"WHEEL SCALE", "WheelScale", 1, 1}}}},
    {IdeKind::Wheel, "wheel", "# Wheel List [160 -> 169]", 160, 169, WheelDef::kFieldCount, WheelDef::Name,
     WheelDef::Name, 1,
     {{{"NAME", "Name", 2, 2},
       {"DATA1", "Data1", 1, 0},
       {"DATA2", "Data2", 1, 1},
       {"DATA3", "Data3", 1, 1},
       {"DATA4", "Data4", 1, 1},
       {"DATA5", "Data5", 1, 1}}}},
    {IdeKind::Weapon, "weapon", "# Weapon List [170 -> 184]", 170, 184, WeaponDef::kFieldCount, WeaponDef::Name,
     WeaponDef::Name, 1,
     {{{"NAME", "Name", 0, 0},
       {"DATA1", "Data1", 0, 0},
       {"DATA2", "Data2", 1, 1},
       {"DATA3", "Data3", 1, 1},
       {"DATA4", "Data4", 1, 1}}}},
    {IdeKind::Cutscene, "cut scene object", "# CutScene Objects List [185 -> 189]", 185, 189,
     CutsceneDef::kFieldCount, CutsceneDef::Name, CutsceneDef::Name, 1,
     {{{"NAME", "Name", 0, 0}, {"DATA", "Data", 1, 0}}}},
    {IdeKind::Misc, "misc object", "# Misc List [198 -> 199]", 198, 199, MiscDef::kFieldCount, MiscDef::Name,
     MiscDef::Name, 1,
     {{{"NAME", "Name", 0, 0},
       {"DATA1", "Data1", 0, 0},
       {"DATA2", "Data2", 1, 1},
       {"DATA3", "Data3", 1, 1},
       {"DATA4", "Data4", 1, 1}}}},
};
} // namespace

const DefTableInfo &defTableInfo(IdeKind kind)
{
    return kTables[static_cast<int>(kind)];
}

const DefTableInfo *defTableOfId(int id)
{
    // The ranges never overlap, so the first table that holds the id is the only one.
    for (const DefTableInfo &t : kTables) {
        if (t.holds(id))
            return &t;
    }
    return nullptr;
}

// m_slots is sized from m_info, which works only because m_info is declared before m_slots; peds
// get 90 records (0 to 89), cars 70 (90 to 159).
DefTable::DefTable(IdeKind kind)
    : m_info(&defTableInfo(kind))
    , m_slots(m_info->size())
{
}

const Definition &DefTable::asRead(int id) const
{
    static const Definition none;
    // Until keepAsRead runs, m_read is empty and every id shares one static empty record. After it
    // runs, at() needs an id inside the table's range.
    return m_read.isEmpty() ? none : m_read.at(id - m_info->first);
}

QString definitionNumber(IdeKind kind, int id)
{
    const QString n = QString::number(id);
    // The zero makes every entry of a table the same width: ped 7 gives "07", car 95 gives "095",
    // while car 120 stays "120".
    if ((kind == IdeKind::Ped && id < 10) || (kind == IdeKind::Car && id < 100))
        return u'0' + n;
    return n;
}

QString DefinitionLabel(IdeKind kind, int id, const QString &label)
{
    // For example, ped 3 with the label "x" gives "03 [x]".
    return definitionNumber(kind, id) + QStringLiteral(" [") + label + u']';
}

QString nameLabel(IdeKind kind, int id, const QString &name)
{
    return name.isEmpty() ? definitionNumber(kind, id) : DefinitionLabel(kind, id, name);
}

quint32 maskValue(const QString &mask)
{
    return num::gameHex(mask).value_or(0);
}

QString hexMask(quint32 value)
{
    // For example, 63 gives "3F" and 0 gives "0".
    return QString::number(value, 16).toUpper();
}

} // namespace tq
