#pragma once
#include <QString>

namespace tq {

// Case-sensitive wildcard match of the whole text: "*" any run, "?" one
// character, "#" one digit.
bool Like(const QString &text, const QString &pattern);

} // namespace tq
