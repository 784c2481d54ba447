#pragma once
#include "handling/model/handlingrecord.h"

#include <QString>

#include <array>

namespace tq {

// One test of the error report: the field, the label and kind written into
// the report ("Text" tests the length, "Number" the value) and the inclusive
// bounds.
struct ErrorCheck {
    HandlingRecord::Field field;
    const char *label;
    const char *kind;
    double lower;
    double upper;
};
// The tests run on every car, in report order.
extern const std::array<ErrorCheck, 19> ErrorChecks;

// The report line (ending in CR LF) for a field that fails its test, or "" when
// it passes or the kind is neither "Text" nor "Number". A "Number" must read as
// a number with "." as the decimal sign; its value is then the one the game
// reads (atoi for a `whole` field, atof for the others), and a line out of
// range says that value when the text reads otherwise. Bounds are written in
// the user's number format.
QString CheckField(const QString &value, const QString &kind, const QString &label, double lower, double upper,
                   bool whole = false);

// The number the game reads from a field of a car: a whole-number field as
// atoi reads it, any other as atof does; 0 when no number starts the text.
double gameFieldNumber(int field, const QString &text);

// The order of the sorted lists: character by character, a to z counting as A
// to Z and any other character by its code; a key that begins another comes
// first.
bool sortKeyLess(const QString &a, const QString &b);

} // namespace tq
