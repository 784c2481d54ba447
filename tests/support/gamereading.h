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

// "" when both read alike, else the first difference, naming the record.
QString compare(const Reading &before, const Reading &after);

} // namespace tq::game
