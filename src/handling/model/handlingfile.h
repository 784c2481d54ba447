#pragma once
#include "handling/model/handlingrecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace tq {

// Patterns (tq::Like, whole line, case-sensitive) of the comment lines that
// are not kept in the comment text: the lines the writer makes itself, author
// lines, creation lines and ";-" followed by a digit.
extern const std::array<const char *, 6> CommentFilters;
bool isFilteredComment(const QString &line);

// The columns of a data line: any run of blanks and tabs is one separator. A line that begins with a blank or tab has an empty first
// column; trailing blanks or tabs give one empty last column.
QStringList splitHandlingLine(const QString &line);

// Fills a car from a data line. Field 0 becomes `newName` when that is not
// empty, else the first column. A drive, engine or light code becomes its word;
// any other token is kept as it is. Columns after the 32nd are ignored.
// Returns false and sets `error` when the line has fewer than 32 columns or
// fails handlingColumnsProblem; the record is left as it was then.
bool ParseHandlingLine(HandlingRecord &record, QStringView line, const QString &newName, QString &error);
// The two halves of that, for a reader that checks every line before it
// changes any car. handlingColumns finds the first 32 columns (indentation
// skipped) and returns how many the line has; setHandlingRecord fills a car
// from a line's 32 columns.
using HandlingColumns = std::array<QStringView, HandlingRecord::kFieldCount>;
qsizetype handlingColumns(QStringView line, HandlingColumns &columns);
// The number of columns a data line holds, for messages: indentation and
// blanks at its end count as none.
qsizetype handlingColumnCount(QStringView line);
void setHandlingRecord(HandlingRecord &record, const HandlingColumns &columns, const QString &newName);
// Why a car cannot hold a line's 32 columns as the game reads them, or "": a
// code field whose column holds one of the words the editor keeps for its
// codes ("Diesel" where the file should have "D") would be written as that
// code, which the game reads otherwise. A clause such as "column Q (ENGINE)
// holds 'Diesel', ...".
QString handlingColumnsProblem(const HandlingColumns &columns);
// The same for slot `slot` of a table; a slot outside 0 to 200 is an error.
bool ParseHandlingLine(HandlingTable &table, int slot, QStringView line, const QString &newName, QString &error);

// The data line the writer makes for a car, without its line end: the Name,
// tabs by its length, then every other field and a tab, codes for words.
QString handlingDataLine(const HandlingRecord &record);
// Appends that line to `out`. False when the car would not read back the same
// (see handlingRecordProblem); `out` holds the line all the same.
bool appendHandlingDataLine(QString &out, const HandlingRecord &record);
// "; A", three tabs, then "B" to "AF" each followed by a tab.
const QString &handlingLetterLine();
// "; NAME", three tabs, then the title words of columns B to AF, each followed by a tab.
const QString &handlingTitleLine();

// Why a car cannot be written so that it reads back the same, or "" when it
// can: a field whose text fails handlingTextProblem, or a number field the
// player changed to a text the game reads as no number (in a whole-number
// field: to anything but a sign and digits within the game's range).
// The text, a clause such as "car 'BUS' #4, MASS (Mass) is empty", names the
// car (Name and slot + 1) and the field. A slot not in use has no problem.
QString handlingRecordProblem(const HandlingRecord &record, int slot);
// Why a field's text, as written, would not read back the same, or "": it is
// empty, holds a blank, tab, line feed or a character the single-byte file
// cannot hold, or it is a Name beginning with ";". A clause such as "holds a
// blank or tab". Commands check a name they are given with it.
QString handlingTextProblem(int field, QStringView text);

// The line ";the end", after which the game reads nothing.
bool isHandlingEndLine(QStringView line);

// The lines the comment text is written as: blanks (spaces) at its start and
// end removed, split where the game splits lines; one empty line for none.
QStringList handlingCommentLines(const QString &comments);
// Why those lines would not read back as the same comments, or "": a line
// that does not begin with ";" (it would be a car), is ";the end" or holds a
// character the file cannot hold. The clause ("does not begin with ';'") is
// about written line `line` (from 1).
QString handlingCommentsProblem(const QString &comments, qsizetype &line);

// The backup copy's line of a car: the first car line, as the game reads the
// file, whose name begins with `name` (case-sensitive, so a longer name that
// begins with it matches too). Comment lines and whatever follows ";the end"
// hold no car; indentation is skipped. False when there is none or the name
// is empty.
bool findBackupLine(const QString &backupText, const QString &name, QString &line);

// Where the files live.
QString handlingFilePath();   // the game folder's data/handling.cfg, in whatever case it exists
QString handlingBackupPath(); // handling.backup in the program folder
// The file a save writes: the drive-C stand-in's handling.cfg when RootFolder,
// else the game folder's (an existing Data/HANDLING.CFG is the one replaced).
// Returns false and sets `error` when no game folder is set.
bool handlingTargetPath(bool RootFolder, QString &path, QString &error);

} // namespace tq
