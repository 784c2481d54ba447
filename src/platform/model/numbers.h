#pragma once
#include <QString>

namespace tq::num {

// True when the text reads as a number in the user's locale (decimal sign and
// digit grouping), blanks around it allowed.
bool isNumber(const QString &text);
// The number of such a text; 0 when it is none.
double toNumber(const QString &text);
// The number at the start of a text with "." as the decimal sign, whatever the
// locale; reading stops at the first character that cannot continue it.
double leadingNumber(const QString &text);
// Round to a whole number, halves to the even one.
long long roundHalfEven(double value);
// The shortest text of a number: at most 15 significant digits, no trailing
// zeros, the user's decimal sign.
QString toText(double value);
// The user's decimal sign.
QChar decimalSign();

} // namespace tq::num
