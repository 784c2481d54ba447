#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Each file read the way the game reads it, written apart from the editors'
// readers so that a misreading in an editor cannot hide behind itself. Tests
// compare the game's reading of a saved file with its reading of the input:
// whatever the player did not change must read the same.
namespace tq::game {

// One entry per record the game takes, in order: the fields as the game splits
// them. Where a file has several kinds of record, the first field names the
// kind (the section word, for example).
using Reading = QList<QStringList>;

Reading readHandling(const QByteArray &bytes);  // handling.cfg
Reading readIde(const QByteArray &bytes);       // default.ide
Reading readCarcols(const QByteArray &bytes);   // carcols.dat
Reading readWeapons(const QByteArray &bytes);   // weapon.dat
Reading readPedStats(const QByteArray &bytes);  // pedstats.dat
Reading readPedGroups(const QByteArray &bytes); // pedgrp.dat

// The game's lines: split at LF, a CR before it dropped; a lone CR stays
// inside its line. The editors' readers split their files the same way with
// tq::splitGameLines (platform/model/textfile.h), so a file with lone CRs
// reads to them as it reads to the game; splitLines (which also ends a line
// at a lone CR) is for the program's own files and the path viewer.
QList<QByteArray> lines(const QByteArray &bytes);

// One line read as the game's sscanf reads it with `format`: a letter a
// conversion, 's' a word, 'd' a whole number (%d), 'x' a hexadecimal one (%x),
// 'f' a float (%f). Each skips the white space before it (isSpace); a number
// ends at the first character that cannot continue it, and what is left of
// its word is where the next conversion starts ("9.5" read "df" is 9 and
// 0.5). Reading stops at the first conversion that finds nothing it can read,
// as sscanf does. Numbers come in one form ("07" and "+7" are 7, "0x3f" is
// 3F, "1.50" is 1.5), whole numbers wrapped to 32 bits as the game holds
// them. The words the conversions left unread may follow as written, so that
// a line the game stops reading early still shows what it held.
enum class Rest { None, WhenStopped, Always };
QStringList scanLine(const QByteArray &line, const char *format, Rest rest);

// What sscanf skips between fields: blank, tab, LF, VT, FF and CR.
inline bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What the game skips at the start of a line: every byte up to the blank.
inline bool isLeadingBlank(char c)
{
    return c >= 0x01 && c <= 0x20;
}

// The one form of a float's text: "1.0", "01" and "1" are one number; an
// exponent is written out ("1e3" is 1000). A text that is no number stays.
QString floatForm(const QString &text);

// "" when both read alike, else the first difference, naming the record.
QString compare(const Reading &before, const Reading &after);

} // namespace tq::game
