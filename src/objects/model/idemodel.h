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

    // Reads a whole default.ide as the game does: lines end at LF, commas,
    // blanks and control characters separate the fields, and a line counts by
    // the section it stands in. A line of a table's own section (objs for
    // wheels, weapon and misc objects, hier for cut-scene objects, cars, peds)
    // with an id of that table's range fills its record; every other line the
    // game reads is kept as it stands, to be written back. `pump` runs once a
    // line (may be empty). On failure (a line the editor cannot hold: an id
    // that is not a whole number of 16 bits, an id defined twice, a record
    // without its key field) `error` names the file (when `fileName` is
    // given), the line and the fault, and the model is left as it was.
    bool load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {},
              const LabelSink &labelled = {});
    bool load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName = {},
              const LabelSink &labelled = {});

    // Lines the game reads that no table holds, written back as read: those
    // of the four sections the tables are written into (objs, hier, cars,
    // peds, in that order), whole sections of other kinds (tobj, path, 2dfx)
    // from their opening line on, and lines outside every section that are
    // neither empty nor comments.
    static constexpr int kOwnSections = 4;
    std::array<QStringList, kOwnSections> otherLines;
    QList<QStringList> otherSections;
    QStringList outsideLines;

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

// The fields of a line as the game splits them: at every run of blanks,
// commas and control characters.
QList<QStringView> definitionFields(QStringView line);

// Stores one definition line into a record: field 0 (the id) is skipped and
// fields 1 to `fieldCount` fill the record, the rest go to `extras` (but for
// the remark the writer puts behind a ped line, which is written anew).
// Returns true when the line reached the record's label field.
bool ParseDefinitionLine(Definition &record, QStringList &extras, const DefTableInfo &table, QStringView line);

// The comment the writer puts behind a ped line.
QString PedLineComment(const QString &vehicleMask, const QString &modelName);
// The gang a ped model belongs to ("[mafia]" and the like), or "".
QString GangTags(const QString &modelName);

// Why a record cannot be written so that it reads back the same, or "": a
// field that holds a blank, tab, comma, control character or a character the
// file cannot hold, a "#" in a ped's field, an empty field before a filled one
// (or before `extras`), or a number field changed from `asRead` to a text the
// game does not read whole as its number (a fraction in a whole-number field,
// a float beyond a float's range).
QString definitionProblem(const DefTableInfo &table, int id, const Definition &record, const QStringList &extras = {},
                          const Definition *asRead = nullptr);

// Why the game cannot read a text whole as a float field (%f) and hold it, or
// "": "is no number the game reads", "is beyond the largest number ...".
QString floatProblem(const QString &text);

// The wheel scale Extreme Tire Mode > Specify... writes for a typed answer (a
// number with "." or the user's decimal sign), or false with `why`, a
// sentence saying why the answer is not used.
bool typedTireSize(const QString &answer, QString &size, QString &why);

// The file a save writes: the drive-C stand-in's default.ide when RootFolder,
// else the game folder's. False with `error` when no game folder is set.
bool ideTargetPath(bool RootFolder, QString &path, QString &error);
QString ideFilePath();

} // namespace tq
