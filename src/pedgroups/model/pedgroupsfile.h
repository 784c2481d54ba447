#pragma once
#include <QString>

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
// before it are separated by any mix of tabs, blanks and commas. The comment
// is the area's name, set off from the "#" by one run of separators or one
// "-"; in it each run of separators and each "-" reads as one blank. The peds
// come back joined by ",".
AreaLineResult ParseAreaLine(const QString &line, QString &name, QString &peds);

// A ped list cut at its first seven commas, as the file's columns hold it: the
// eighth part is the whole rest, and parts past the last comma found are empty
// (the rest then stands in the eighth).
std::array<QString, kPedsPerArea> cutAreaPeds(const QString &peds);

// The written line of an area, without its line end: each ped in its column,
// then "# " and the name.
QString areaLine(const QString &peds, const QString &name);
void appendAreaLine(QString &out, const QString &peds, const QString &name);
// An area name as written after "# ", so that it reads back the same: runs of
// blanks, and blanks at its start, are partly written as "-".
void appendAreaName(QString &out, const QString &name);

// Why an area cannot be written so that it reads back the same, or "" when it
// can: no peds (a named area would vanish), fewer than eight names, an empty ped
// name, or a ped name holding a blank, tab, "#", a line feed or a character the
// single-byte file cannot hold; an area name holding a tab, "," or "-" (read
// back as a blank), a line feed or such a character.
// The text names the area (its name and number) and the ped.
QString areaProblem(int slot, const QString &name, const QString &peds);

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
