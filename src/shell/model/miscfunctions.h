#pragma once
#include <QString>

namespace tq {

// The value of a key of a section of the program folder's info.ini, or "".
QString ReadINI(const QString &section, const QString &key);
QString ReadINI(const QString &section, int key);

// "'" + text + "'", for names and paths inside messages.
QString QuoteText(const QString &text);

// A field followed by its separator and one to three tabs chosen by its
// length, for the aligned columns of the written files. widthClass 0, 1 or 2;
// sepMode 0 adds a comma (an empty field then vanishes), 1 none and counts one
// character less. Any other widthClass gives "".
QString PadField(const QString &text, int widthClass, int sepMode);

// Replaces the first occurrence of `find` (never empty) by `repl`.
QString ReplaceFirst(const QString &find, const QString &repl, QString &text);

// Replaces the first character of every occurrence of `find` by `repl` (or
// deletes it). With two blanks and "" it collapses blank runs to one blank.
QString ReplaceChar(const QString &find, QString &text, const QString &repl);

// Replaces every run of `ch` (its first character counts) by one `repl`.
QString CollapseRuns(const QString &ch, const QString &repl, QString &text);

// A text of a list that shows one of several records of one name: "BANSHEE
// (1 of 2)", and for the last, which the game reads, "BANSHEE (2 of 2, read by
// the game)". `index` counts from 0; with `count` below 2 the text stays.
QString copyLabel(const QString &text, int index, int count);

} // namespace tq
