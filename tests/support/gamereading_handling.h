#pragma once
#include <QByteArray>
#include <QString>

namespace tq::game {

// One field of a handling.cfg car read on its own, as the game reads it: the
// name and the drive and engine codes as they stand, the flags as %x reads
// them, the whole-number fields (Percent Submerged, Gears, ABS, Monetary
// Value, the lights) as atoi and the others as atof, in floatForm's one form.
// `field` counts from 0, the name.
QString handlingField(int field, const QByteArray &text);

} // namespace tq::game
