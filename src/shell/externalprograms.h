#pragma once
#include <QString>

namespace tq {

// Opens a web address in the user's browser; "http://" is put in front unless
// the address is complete. When no browser could be started, says so with an
// error status and returns false.
bool OpenWebPage(const QString &url, bool complete);

// Opens a file of the game's data folder as a Manual Edit command says:
// "file > program" or a bare file name (the text viewer). The program is
// whatever info.ini names, found on the PATH by its bare name and given the
// file as its one argument. Returns false and sets `error` when nothing could
// be opened.
bool EditDataFile(const QString &cmd, QString &error);

} // namespace tq
