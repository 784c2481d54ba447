#pragma once
#include <QString>

namespace tq {

// The per-user settings that Windows kept in the registry (application ZOLT,
// section "Editor"): an INI file in the user's config folder.
namespace reg {
QString get(const QString &key); // "" when never written
void set(const QString &key, const QString &value);
} // namespace reg

inline const QString kDirPath = QStringLiteral("DirPath");
inline const QString kTarnquillPath = QStringLiteral("Tarnquill Path");
inline const QString kTarnquillIni = QStringLiteral("Tarnquill INI");

} // namespace tq
