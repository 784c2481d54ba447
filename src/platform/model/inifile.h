#pragma once
#include <QString>

namespace tq {

// Reads one value of an INI file the way the Windows profile reader does:
// section and key names without case, blanks around key and value trimmed,
// one pair of surrounding quotes removed, the value cut to 254 characters,
// and "" for a missing file, section or key. The file is read at every call.
QString readIniValue(const QString &path, const QString &section, const QString &key);
// The same reading of a file's text (its bytes as Latin-1).
QString iniValue(const QString &text, const QString &section, const QString &key);

} // namespace tq
