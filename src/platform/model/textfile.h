#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace tq {

// Lets the window system handle pending events; the readers call it once a line.
using EventPump = std::function<void()>;

// Single-byte text: bytes map one to one onto characters (Latin-1).
QString fromFileBytes(const QByteArray &bytes);
QByteArray toFileBytes(const QString &text);

// The lines of a text, each ended by CR LF, LF or a lone CR. A final line
// end does not start another line.
QStringList splitLines(const QString &text);

// The lines of a game file as the game reads them: only LF ends a line and a
// CR right before it is dropped; a lone CR stays inside its line (a reader
// that must drop a CR ending the file does so itself). A final line end does
// not start another line.
QStringList splitGameLines(const QString &text);

// Reads a whole file as single-byte text. Returns false and sets `error`
// (naming the file and the reason) when it cannot be read.
bool readTextFile(const QString &path, QString &text, QString &error);

// Writes a file whole through a temporary file beside it, so the old file
// stays as it was unless all of the new text was written. Returns false and
// sets `error` (naming the file and the reason) on failure.
bool writeTextFile(const QString &path, const QString &text, QString &error);

// Copies a file over another, whole, the same way. Returns false and sets
// `error` when the source cannot be read or the target not written.
bool copyFileOver(const QString &source, const QString &target, QString &error);

} // namespace tq
