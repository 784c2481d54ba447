#pragma once
#include "weapons/model/weaponrecord.h"

#include <QString>
#include <QStringView>

namespace tq {

// What a line of weapon.dat is to the game, every byte up to the blank
// (0x01-0x20) skipped at its start: nothing (empty, or beginning with "#"),
// the end of the weapons (beginning with "ENDWEAPONDATA"; nothing after it is
// read), or a weapon.
enum class WeaponLine { Skipped, End, Data };
WeaponLine weaponLineKind(QStringView line);

// The columns of a data line, split where the game's sscanf splits them: any
// run of blanks, tabs, vertical tabs, form feeds and CRs is one separator.
// What the game skips before the line and after its last field is no column,
// so an indented weapon keeps its name and fields. Fills the first 22 into
// `columns` and returns how many the line has.
using WeaponColumns = std::array<QStringView, WeaponRecord::kFieldCount>;
qsizetype weaponColumns(QStringView line, WeaponColumns &columns);

// Why a data line cannot be read, as the end of "line n ...": it would fill
// slot `n` past the table, or it has only `count` columns.
QString weaponSlotError(int n);
QString weaponColumnsError(qsizetype count);

// Fills a weapon from a line's 22 columns, reusing the room its fields hold.
void setWeaponRecord(WeaponRecord &record, const WeaponColumns &columns);
// Fills slot `n` of the table from a data line. False with `error` when the
// slot does not exist or the line has fewer than 22 columns; the slot is left
// as it was then. A removal mark written as "Removed_[" reads back as "Removed [".
bool ParseWeaponLine(WeaponTable &table, int n, QStringView line, QString &error);

// The Name as the file holds it: every blank becomes "_", so that the name stays
// one column ("Removed [Colt45]" is written "Removed_[Colt45]").
QString writtenWeaponName(const QString &name);
// The Name that a written one reads back as: each leading "Removed_[" that a
// closing "]" matches becomes "Removed [" again.
QString readWeaponName(QStringView written);

// Why a weapon cannot be written so that it reads back the same, or "": a
// field that is empty or holds a blank, tab, line break, vertical tab, form
// feed or a character the single-byte file cannot hold (the Name may hold
// blanks), a Name the reader would skip, stop at or read without its first
// byte, or a number field the player changed to a text the game reads as no
// number (in a whole-number field: as another number).
// Names the weapon (quoted Name and slot) and the field.
QString weaponRecordProblem(const WeaponRecord &record, int slot);
// Why a name cannot be a weapon's Name, or "" (see weaponRecordProblem).
QString weaponNameProblem(const QString &name);

// Appends the data line of a weapon (without its line end): each field
// followed by the tabs of its column.
void appendWeaponDataLine(QString &out, const WeaponRecord &record);
QString weaponDataLine(const WeaponRecord &record);
// "# A", two tabs, "B", two tabs, "C" to "N" each with a tab, "P", three
// tabs, "Q", two tabs, "R" to "W" each with a tab.
const QString &weaponLetterLine();

// Where the files live.
QString weaponFilePath(); // the game folder's data/weapon.dat, in whatever case it exists
// The file a save writes: the drive-C stand-in's weapon.dat when RootFolder,
// else the game folder's. False with `error` when no game folder is set.
bool weaponTargetPath(bool RootFolder, QString &path, QString &error);

} // namespace tq
