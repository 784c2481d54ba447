#pragma once
#include <QString>
#include <QStringList>

#include <array>

namespace tq {

inline constexpr int kAreaSlots = 100;
inline constexpr int kPedsPerArea = 8;
inline constexpr int kMaxKnownPeds = 100;

// What reading one line that does not begin with "#" gives.
enum class AreaLineResult {
    Ok,      // the peds of an area, and its name (empty when the line has no "#")
    Damaged, // fewer than seven separators: the game's eight names are not there
    NoPeds,  // no name before the "#": an empty line or a comment the game skips
};

// Reads an area line as the game does: "#" starts the comment, and the names
// before it are separated by any mix of commas and white space (blank, tab,
// CR, VT, FF). The comment is the area's name, set off from the "#" by one run
// of blanks, tabs and commas or one "-"; in it each such run and each "-"
// reads as one blank. The peds come back one name an entry, in order.
AreaLineResult ParseAreaLine(const QString &line, QString &name, QStringList &peds);

// The texts of the eight ped boxes for an area: names 1 to 7 in boxes 0 to 6,
// the eighth in box 7 followed by any later names, each after a ",". A box
// the area has no name for is empty.
QStringList areaBoxTexts(const QStringList &peds);

// The written line of an area, without its line end: each ped in its column
// (the eighth column holds the eighth name and any later ones, joined by
// ","), then "# " and the name.
QString areaLine(const QStringList &peds, const QString &name);
void appendAreaLine(QString &out, const QStringList &peds, const QString &name);
// An area name as written after "# ", so that it reads back the same: runs of
// blanks, and blanks at its start, are partly written as "-".
void appendAreaName(QString &out, const QString &name);

// Why one ped name cannot stand in its place of an area line, or "": it is
// empty, or holds a ",", "#" or white space (each ends the name: the game then
// reads two), a line feed or a character the single-byte file cannot hold.
// The text quotes the name: "'a b' holds a blank, tab or '#'".
QString pedNameProblem(const QString &ped);

// Why a ped list cannot be written as an area so that it reads back the same,
// or "": no peds, fewer than eight names, or a name with a pedNameProblem.
// The text begins with `subject`: "area 'X' #2 has 7 of its eight peds",
// "area 'X' #2, ped 3 is empty".
QString pedListProblem(const QString &subject, const QStringList &peds);

// The subject of the messages about an area: its name, or its label when it
// has none, and its number ("area 'Docks' #2").
QString areaSubject(int index, const QString &name);

// Why an area cannot be written so that it reads back the same, or "" when it
// can: a pedListProblem (a named area without peds would vanish), or an area
// name holding a tab, "," or "-" (read back as a blank), a line feed or a
// character the single-byte file cannot hold. The text names the area (its
// name and number) and the ped. `index` 0 is area 1.
QString areaProblem(int index, const QString &name, const QStringList &peds);

// What the area list shows for an area: its name, or for one without a name
// "(area 5, no name)", which no name can be, since a name never holds a comma.
QString areaLabel(int index, const QString &name);

// Why a new area's name cannot be saved so that it reads back the same, or "":
// the first tab, "," or "-" (read back as a blank), line feed or character the
// single-byte file cannot hold.
QString areaNameProblem(const QString &name);

// "gang01" to "gang14" for 1 to 14.
QString gangPedName(int number);

// The arguments of a gang-war menu item built from its caption: "Mafia vs
// Triads" gives the description "Mafia and Triads" and the list of the first
// gang's two peds twice, then the second gang's.
void gangWarArguments(const QString &caption, QString &Gangs, QString &Desc);

} // namespace tq
