#pragma once
#include <QString>

namespace tq::num {

// Numbers a player types: true when the text reads as a number in the user's
// locale (decimal sign and digit grouping) or with "." as the decimal sign,
// blanks around it allowed. "inf", "nan" and numbers too large for a double
// are no numbers, here and below.
bool isNumber(const QString &text);
// The number of such a text; 0 when it is none.
double toNumber(const QString &text);

// Numbers of the game's files (and of info.ini): "." is the decimal sign
// whatever the locale, as the game reads them, and there is no digit grouping.
bool isFileNumber(const QString &text);
// The number of such a text; 0 when it is none.
double fileNumber(const QString &text);
// The shortest text of a number for a file: as toText, with ".".
QString toFileText(double value);
// The number at the start of a text with "." as the decimal sign, whatever the
// locale; reading stops at the first character that cannot continue it. 0 when
// there is none or it is too large for a double.
double leadingNumber(const QString &text);
// Round to a whole number, halves to the even one. Values beyond the range of
// long long give its end; "nan" gives 0.
long long roundHalfEven(double value);
// The shortest text of a number: at most 15 significant digits, no trailing
// zeros, the user's decimal sign.
QString toText(double value);
// The user's decimal sign.
QChar decimalSign();

} // namespace tq::num
