#pragma once
#include <QByteArray>
#include <QString>

#include <vector>

namespace tq::robust {

// Feeds the bytes of a file to one of the program's readers. Where the reader
// took the file, its writer writes it and the reader reads that again: the
// second reading must give the same table, and writing it again the same text.
// Returns "" when all held, else what went wrong. The fuzzers and the
// regression tests run the same checks.
struct Format {
    const char *name; // also the folder of its seed corpus and regression inputs
    QString (*check)(const QByteArray &bytes);
};
const std::vector<Format> &formats();

// Faults of a reader or writer that are known and waiting for their fix: the
// fuzzers go on past them, the regression tests expect them to fail.
struct KnownFault {
    const char *format;
    const char *problem; // a part of the check's text
};
const std::vector<KnownFault> &knownFaults();
bool isKnownFault(const char *format, const QString &problem);
const Format *findFormat(const QString &name);

// Each check also compares the editor's table as read with the game's reading
// of the same bytes, each field of the table read as the game reads that
// field, so that a field split where the game does not split it is caught when
// the file is read, before any command writes through it. The round-trip tests
// of each editor run these checks on their hand-edited files too.
QString checkHandlingFile(const QByteArray &bytes);
QString checkHandlingBackup(const QByteArray &bytes);
QString checkIniFile(const QByteArray &bytes);
QString checkPathFile(const QByteArray &bytes);
QString checkCarcolsFile(const QByteArray &bytes);
QString checkCarcolsBackup(const QByteArray &bytes);
QString checkIdeFile(const QByteArray &bytes);
QString checkWeaponFile(const QByteArray &bytes);
QString checkPedStatsFile(const QByteArray &bytes);
QString checkPedGroupsFile(const QByteArray &bytes);

} // namespace tq::robust
