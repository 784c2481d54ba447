#pragma once
#include "handling/model/handlingfile.h"
#include "handling/model/handlingrecord.h"
#include "platform/model/textfile.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

namespace tq {

// What a command reports: the kind and text for ShowStatus ("" kind: show
// nothing), and whether the table changed.
struct HandlingStatus {
    QString kind;
    QString text;
    bool changed = false;
};

// The handling editor's data without any widget: the car table, the number of
// the last car and the comment text, with the reader, the writer, the table
// commands, the error report and the sorted lists. Slot i is item i of the
// window's car list.
class HandlingModel
{
public:
    HandlingTable table;
    int LastCar = -1; // number of cars minus one
    // The comment lines before the first car, joined by CR LF, no final line end.
    QString comments;
    // Everything after the line ";the end", which the game does not read: kept
    // as it stands and written back after that line.
    QString afterEnd;

    int carCount() const { return LastCar + 1; }
    bool isFull() const { return LastCar + 1 >= kHandlingSlots; }
    HandlingRecord &car(int slot) { return table[static_cast<std::size_t>(slot)]; }
    const HandlingRecord &car(int slot) const { return table[static_cast<std::size_t>(slot)]; }

    // Reads a whole handling.cfg. `pump` runs once a line (may be empty). On
    // success the table, LastCar and the comments are replaced; a text without
    // cars gives an empty table. Lines end where the game ends them, at LF,
    // and reading stops at ";the end" as the game's does. On failure (car 202,
    // a line of fewer than 32 columns) `error` names the file (when
    // `fileName` is given), the line number and the fault, and the model is
    // left as it was.
    bool load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {});
    bool load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName = {});

    // The whole file text of a save, every line ending in CR LF. Refuses (false,
    // `error` naming `path`, the car and the field, or the comment line) a car
    // or a comment line that would not read back the same, a comment line
    // ";the end" (the game would read no car after it), a number field
    // changed since it was read to a text that is no number the game reads,
    // and a name changed to that of another car.
    bool fileText(const QString &versionText, const QString &dateTimeText, QString &text, QString &error,
                  const QString &path = {}) const;

    // Table commands; the window then updates its car list and shows the car.
    // Removes the car of `slot` (0 to LastCar); later cars move one slot down.
    HandlingStatus RemoveCar(int slot);
    // Reads the car of `slot` again from its line in `backupText` (the text of
    // handling.backup, named `backupName` in messages). Refused when that line
    // names another car of the table. A car that already equals its line
    // is left as it is, with an "info" that nothing was changed.
    HandlingStatus RestoreOriginalLine(int slot, const QString &backupText, const QString &backupName = {});
    // Adds the car `newName` (upper-cased) made from `sourceName`'s line of the
    // backup text, as slot LastCar + 1. Refused when the table is full, when
    // the name fails checkNewCarName and when no car line has the source name.
    HandlingStatus AddNewCar(const QString &newName, const QString &sourceName, const QString &backupText,
                             const QString &backupName = {});
    // An "error" status when `newName`, upper-cased, cannot name a new car: a
    // save would refuse it, or a car already has it (the game would read only
    // the later line of the two). No kind when it can.
    HandlingStatus checkNewCarName(const QString &newName) const;
    // The first slot from 0 to LastCar, other than `except`, whose car has the
    // name `name` (the game tells names apart by every character, case
    // included); -1 when none.
    int slotNamed(const QString &name, int except = -1) const;
    // A name the file lists more than once: how many cars of slots 0 to
    // LastCar have the name of `slot`'s car, and the slot of the one the game
    // reads, the last (-1 for no car).
    int sameNameCount(int slot) const;
    int slotReadByGame(int slot) const;
    // The car list's texts for slots 0 to LastCar: `shown[i]` (the car's name,
    // or its full name), marked as copyLabel marks it where the file lists the
    // name more than once. Never written to the file.
    QStringList carListTexts(const QStringList &shown) const;

    // Presets over slots 0 to LastCar; refused when there is no car. When
    // every car had the values already, an "info" says nothing was changed.
    HandlingStatus AllFours();
    HandlingStatus NoFlips();
    HandlingStatus FastCars();
    HandlingStatus MonsterTrucks();
    HandlingStatus NoDamage();

    // The text of error-report.txt (its final line end included).
    QString errorReportText(const QString &dateTimeText) const;

    // The sorted lists: header, empty line, one line per car, no final line
    // end; nullopt on the first value that cannot be used and when there is
    // no car.
    std::optional<QString> NameList() const;
    std::optional<QString> SpeedList() const;
    std::optional<QString> VelocityList() const;
    std::optional<QString> MassList() const;
    std::optional<QString> MoneyList() const;
    // The text of tempfile.txt for a list type ("identifier", "acceleration",
    // "velocity", "mass", "money"): the list and CR LF; only CR LF when the
    // type is none of these or its list fails.
    QString listFileText(const QString &ListType) const;

private:
    // Kept between loads (empty, with its room) so that a load does not
    // allocate and free 100 KB each time.
    std::vector<HandlingColumns> m_carColumns;

    HandlingStatus applyPreset(std::initializer_list<std::pair<int, const char *>> values, const char *message,
                               const char *unchanged);
};

// error-report.txt and tempfile.txt in the folder of the "Tarnquill Path" setting.
QString errorReportPath();
QString listFilePath();

} // namespace tq
