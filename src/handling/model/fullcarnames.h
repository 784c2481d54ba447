#pragma once
#include <QString>

#include <array>

namespace tq {

// The game's full vehicle names by identifier.
struct FullCarName {
    const char *identifier;
    const char *fullName;
};
extern const std::array<FullCarName, 57> FullCarNames;

// The full name of an identifier (matched exactly, case-sensitive), or the text
// itself when it is none of the table's identifiers.
QString fullCarName(const QString &text);

} // namespace tq
