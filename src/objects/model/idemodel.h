#pragma once
#include "objects/model/idetables.h"
#include "platform/model/textfile.h"

#include <QString>

#include <functional>

class QIODevice;

namespace tq {

// The web address of the written file's header line.
extern const char *const HeaderAddress;

// What a command reports: the kind and text for ShowStatus, and whether the
// tables changed.
struct IdeStatus {
    QString kind;
    QString text;
    bool changed = false;
};

// The object definitions editor's data without any widget: the six tables of
// default.ide with the reader, the writer and the commands that change them.
class IdeModel
{
public:
    IdeModel();

    DefTable PedDefs{IdeKind::Ped};
    DefTable CarDefs{IdeKind::Car};
    DefTable WheelDefs{IdeKind::Wheel};
    DefTable WeaponDefs{IdeKind::Weapon};
    DefTable CutsceneDefs{IdeKind::Cutscene};
    DefTable MiscDefs{IdeKind::Misc};

    DefTable &table(IdeKind kind);
    const DefTable &table(IdeKind kind) const;

    // Called with each record whose label field a line stored (also when empty).
    using LabelSink = std::function<void(IdeKind kind, int id)>;

    // Reads a whole default.ide into the tables: every line with a comma that
    // does not begin with "#" is a definition of the range of its id; other ids
    // are skipped. `pump` runs once a line (may be empty). On failure (an id
    // that is not a whole number of 16 bits) `error` names the file (when
    // `fileName` is given), the line and the fault, and the tables are left as
    // they were.
    bool load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {},
              const LabelSink &labelled = {});
    bool load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName = {},
              const LabelSink &labelled = {});

    // The whole file a save writes, every line ending in CR LF. Refuses (false,
    // `error` naming `path`, the record and the field) a record that would not
    // read back the same.
    bool fileText(const QString &versionNumber, const QString &dateTimeText, QString &text, QString &error,
                  const QString &path = {}) const;

    // -- Commands. Each changes only records the file has (their key field set).
    // The message box text of the vehicles of a class, and their number.
    QString ListVehicles(const QString &vtype, int *count = nullptr) const;
    IdeStatus ExtremeTires(const QString &Size);
    IdeStatus IncSecuricar();
    IdeStatus IncMrWhoopee();
    IdeStatus IncFrq();
    IdeStatus EnableGangCars();
    IdeStatus MakeNormal(const QString &Car, const QString &Section, int TXD);
    IdeStatus Ped2Criminal();
    IdeStatus ProsDrive();
    IdeStatus AllDrive();

private:
    bool readInto(const QString &text, const EventPump &pump, QString &error, const QString &fileName,
                  std::vector<std::pair<IdeKind, int>> &labels);
    // Frequency 100 for one vehicle, and level 7 and class poorfamily when `onNormalRoads`.
    IdeStatus raiseVehicle(int id, const char *what, const char *message, bool onNormalRoads);
};

// Stores one definition line into a record: blanks and tabs are deleted, the
// line is cut at each comma, field 0 (the id) is skipped and fields 1 to
// `fieldCount` fill the record; fewer leave the rest as they were. A ped
// line ends at its first "#" (the remark the writer puts behind it). Returns true when the line reached the
// record's label field.
bool ParseDefinitionLine(Definition &record, const DefTableInfo &table, QStringView line);

// The comment the writer puts behind a ped line.
QString PedLineComment(const QString &vehicleMask, const QString &modelName);
// The gang a ped model belongs to ("[mafia]" and the like), or "".
QString GangTags(const QString &modelName);

// Why a record cannot be written so that it reads back the same, or "": a
// field that holds a blank, tab, comma, line break or a character the file
// cannot hold, a "#" in a ped's field, or an empty field before a filled one.
QString definitionProblem(const DefTableInfo &table, int id, const Definition &record);

// The file a save writes: the drive-C stand-in's default.ide when RootFolder,
// else the game folder's. False with `error` when no game folder is set.
bool ideTargetPath(bool RootFolder, QString &path, QString &error);
QString ideFilePath();

} // namespace tq
