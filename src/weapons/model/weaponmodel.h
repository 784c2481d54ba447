#pragma once
#include "platform/model/textfile.h"
#include "weapons/model/weaponfile.h"
#include "weapons/model/weaponrecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tq {

// What a command reports: the kind and text for ShowStatus ("" kind: show
// nothing), and whether the table changed.
struct WeaponStatus {
    QString kind;
    QString text;
    bool changed = false;
};

// The weapon editor's data without any widget: the table of 101 weapons and
// the number of data lines read, with the reader, the writer and the commands.
// Slot i is item i of the window's weapon list.
class WeaponModel
{
public:
    WeaponTable table;
    int count = 0; // the weapons read, slots 0 to count - 1
    // Everything after the line that ends the weapons (one beginning with
    // "ENDWEAPONDATA"), which the game does not read: kept as it stands and
    // written back after the end.
    QString afterEnd;
    // The Name of each weapon as the file was read: a weapon given its name
    // as read back makes no new twin of a name the file already listed twice.
    std::array<QString, kWeaponSlots> namesAsRead;

    WeaponRecord &weapon(int slot) { return table[static_cast<std::size_t>(slot)]; }
    const WeaponRecord &weapon(int slot) const { return table[static_cast<std::size_t>(slot)]; }
    // The last slot whose Name is `name` (case-sensitive), the one the game
    // keeps when a name is listed twice; -1 when there is none.
    int findWeapon(const QString &name) const;
    // Why `slot` cannot take `name`, or "": a name the save would refuse, or
    // one that reads to the game as another weapon's (written with "_" for
    // blanks, in either case), of which the game would keep only the last;
    // but two weapons the file listed under one name may both take it again.
    QString nameProblem(int slot, const QString &name) const;
    // The weapon list's item of each weapon read: its Name, and where the game
    // reads several weapons' names as one, which of them it is: "Unarmed (1 of
    // 2)", "Unarmed (2 of 2, read by the game)" (the game keeps the last).
    QStringList listTexts() const;

    // Reads a whole weapon.dat as the game reads it (lines end at LF; every
    // byte up to the blank before a line, empty lines and "#" lines are
    // skipped; fields split at every white space sscanf skips; reading stops
    // at "ENDWEAPONDATA"). `pump` runs once a line (may be empty). On failure
    // (weapon 102, a data line of fewer than 22 columns) `error` names the
    // file (when given), the line number and the fault, and the model is left
    // as it was.
    bool load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {});

    // The whole file text of a save, every line ending in CR LF. Refuses (false,
    // `error` naming `path`, the weapon and the field) a weapon that would not
    // read back the same or a number field changed to a text that is no
    // number the game reads.
    bool fileText(const QString &versionText, const QString &dateTimeText, QString &text, QString &error,
                  const QString &path = {}) const;

    // The commands of the Options menu. The slot ones act on `slot` (-1: no
    // weapon is shown); the whole-table ones on every named weapon.
    WeaponStatus DeleteWeapon(int slot);
    WeaponStatus Restore(int slot);
    WeaponStatus RenameWeapon(int slot, const QString &newName);
    WeaponStatus EditDamage(double Amount);
    WeaponStatus IncreaseClipSize();
    WeaponStatus RemoveLoadTimes();
    // Clears the Heavy bit of the weapon named "RocketLauncher"; `slot` is set
    // to that weapon's slot (-1 when there is none).
    WeaponStatus DisableNoJumpRocket(int &slot);

private:
    std::vector<WeaponColumns> m_columns; // kept empty between loads, with its room

    bool hasNamedWeapon() const;
    // `unchanged` is reported when every named weapon already had `value`.
    WeaponStatus setEveryWeapon(int field, const QString &value, const QString &message, const QString &unchanged);
};

// "Removed [" + name + "]" is a weapon marked removed.
bool isRemovedWeaponName(const QString &name);

// A number as the game's files hold it: at most 15 significant digits, no
// trailing zeros, "." as the decimal sign and no exponent (5e+307 is written
// out in full).
QString plainNumberText(double value);

} // namespace tq
