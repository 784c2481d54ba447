#pragma once
#include <QString>

namespace tq {

// The program folder: where the executable, info.ini, the backups and the help
// texts live. Tests point it somewhere else. Always ends with "/".
QString programFolder();
void setProgramFolder(const QString &folder); // "" goes back to the executable's folder

// The stand-in for the root of drive C: $TARNQUILL_ROOT, else the home folder.
// Ends with "/".
QString rootFolder();

// A folder as the user typed it: "\" read as "/", ending with "/".
QString normalizeFolder(const QString &folder);

// A file below a game folder, found whatever the case of its letters, as it is
// on Windows ("data/handling.cfg" finds "Data/HANDLING.CFG"). When nothing
// matches, the plain join is returned so that errors name the expected path.
QString gameFile(const QString &folder, const QString &relative);

// The error of a command that needs the game folder while none is set.
QString noGameFolderText();

// `gameFile` below the game folder `DirPath` of the settings.
QString gameDataFile(const QString &fileName);

} // namespace tq
