#pragma once
#include <QByteArray>

namespace tq::game {

// The conversions the game reads a line of a default.ide section with (see
// scanLine), the id first: a line of objs or tobj by its mesh count, one of
// cars, peds or hier by its section; "" for the sections whose lines are kept
// as words. `line` is the line after its leading blanks, gaps as blanks.
const char *ideLineFormat(const QByteArray &section, const QByteArray &line);

} // namespace tq::game
