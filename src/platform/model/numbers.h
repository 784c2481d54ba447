#pragma once
#include <QString>

#include <optional>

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
// Whole-number fields of the game's files (C's %d and atoi): the text is a
// whole number the game reads as written, an optional sign and digits within
// -2147483648..2147483647. "9.5", "1e3" and "+" are not: the game would read
// only their start.
bool isWholeFileNumber(const QString &text);
// What the game reads from a whole-number field: blanks skipped, an optional
// sign and digits, up to the first other character; wrapped to 32 bits as the
// game's int holds it. nullopt when no digit starts the text.
std::optional<qint32> gameWhole(const QString &text);
// What the game reads from a hexadecimal field (%x): blanks skipped, an
// optional sign, an optional "0x"/"0X" and hex digits, up to the first other
// character; a minus negates, wrapped to 32 bits. nullopt when no digit.
std::optional<quint32> gameHex(const QString &text);
// Float fields of the game's files (%f, atof): a file number that a float holds.
bool isGameFloat(const QString &text);
// The game's largest whole number.
inline constexpr qint64 kGameWholeMax = 2147483647;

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
