#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>

namespace tq {

// The flight and track path files of the game's data/paths folder, as the
// path viewer reads them. Coordinates are twips of the drawing area.

// Where a path's (0, 0) lands in the drawing area.
inline constexpr int kPathOriginX = 3500;
inline constexpr int kPathOriginY = 2900;

// The pacing after each drawn point: the event pump runs limit + 1 times.
inline constexpr int kTrackPauseLimit = 3000;
inline constexpr int kFlightPauseLimit = 20000;

// The file list's pattern "tracks*;flight*", matched without regard to case as
// the game's own file system does.
bool isPathFileName(const QString &name);
// The path files of a folder, sorted by name without regard to case.
QStringList listPathFiles(const QString &folder);
// A track file is paced faster; the test is case-sensitive ("Tracks1" is not one).
bool isTrackFile(const QString &name);

// The drawing-area point of a line "x y z...": x before the first blank, y
// between the first and the second, each cut down to a whole number and moved
// to the origin. False for a line without two blanks or whose x or y is no
// number (the decimal sign is always ".").
bool readPathPoint(const QString &line, QPoint &point);

// The tooltip over the drawing area: the path coordinate under the pointer.
QString pathCoordinateText(const QPoint &twips);

struct PathColour {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const PathColour &, const PathColour &) = default;
};
// Each file's drawing colour: three draws of the program's generator (red,
// green, blue, 0 to 220 each) or black.
PathColour drawingColour(bool random);

} // namespace tq
