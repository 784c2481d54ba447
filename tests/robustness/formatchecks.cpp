#include "robustness/formatchecks.h"
#include "support/gamereading.h"

#include "colours/model/carcolsmodel.h"
#include "handling/model/handlingmodel.h"
#include "objects/model/idemodel.h"
#include "pedgroups/model/pedgroupsmodel.h"
#include "pedstats/model/pedstatsmodel.h"
#include "weapons/model/weaponmodel.h"
#include "paths/model/pathfile.h"
#include "support/gamereading.h"
#include "platform/model/inifile.h"
#include "platform/model/textfile.h"
#include "support/gamereading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace tq::robust {

namespace {
const QString kVersion = QStringLiteral("V1.2");
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

QString describeLoadFailure(const QString &error, const QString &fileName)
{
    if (error.isEmpty())
        return QStringLiteral("the read failed without saying why");
    if (!error.contains(fileName))
        return QStringLiteral("the read error does not name the file: ") + error;
    return {};
}

// A model kept for the whole run, emptied: the fuzzers run millions of
// inputs, and a fresh table of cars or weapons costs more than checking one.
template <class Model> Model &emptyModel(int which)
{
    static Model models[2];
    Model &m = models[which];
    QString error;
    (void)m.load(QString(), {}, error);
    return m;
}

// Writes the model, reads the text again and compares; the game must read
// the saved text as `expected`. `what` names the step.
QString handlingRoundTrip(const HandlingModel &model, const game::Reading &expected, const QString &what)
{
    QString text, error;
    if (!model.fileText(kVersion, kDate, text, error, QStringLiteral("handling.cfg")))
        return error.isEmpty() ? what + QStringLiteral(": the save was refused without saying why") : QString();
    if (const QString change = game::compare(expected, game::readHandling(toFileBytes(text))); !change.isEmpty())
        return what + QStringLiteral(": the save changed what the game reads: ") + change;
    HandlingModel &again = emptyModel<HandlingModel>(1);
    if (!again.load(text, {}, error, QStringLiteral("handling.cfg")))
        return what + QStringLiteral(": the written file does not read back: ") + error;
    if (again.LastCar != model.LastCar)
        return what + QStringLiteral(": %1 cars written, %2 read back").arg(model.carCount()).arg(again.carCount());
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        for (int field = 0; field < HandlingRecord::kFieldCount; ++field) {
            if (again.car(slot)[field] != model.car(slot)[field])
                return what + QStringLiteral(": car %1 field %2 was '%3', reads back as '%4'")
                                  .arg(slot + 1)
                                  .arg(handlingFieldName(field), model.car(slot)[field], again.car(slot)[field]);
        }
    }
    QString text2;
    if (!again.fileText(kVersion, kDate, text2, error, QStringLiteral("handling.cfg")))
        return what + QStringLiteral(": the file read back cannot be saved again: ") + error;
    if (text2 != text)
        return what + (model.LastCar < 0 ? QStringLiteral(" without cars") : QString())
               + QStringLiteral(": writing the file read back gives another text");
    return {};
}

// The other texts the handling editor writes from its table.
void handlingReports(const HandlingModel &model)
{
    (void)model.errorReportText(kDate);
    for (const char *type : {"identifier", "acceleration", "velocity", "mass", "money", "other"})
        (void)model.listFileText(QLatin1String(type));
}

// The first slot where two tables of texts differ, or -1.
template <class Table, class Same> int firstDifference(const Table &a, const Table &b, Same same)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return static_cast<int>(i);
    }
    return -1;
}

QString roundTripBroken(const QString &file, const QString &what)
{
    return file + QStringLiteral(": ") + what;
}

// Saving the table read back must give the text it was read from. `save`
// fills a text and an error and returns whether it saved.
template <class Save> QString sameSecondSave(const QString &file, const QString &text, Save save)
{
    QString text2, error;
    if (!save(text2, error))
        return roundTripBroken(file, QStringLiteral("the file read back cannot be saved again: ") + error);
    if (text2 != text)
        return roundTripBroken(file, QStringLiteral("writing the file read back gives another text"));
    return {};
}
} // namespace

QString checkHandlingFile(const QByteArray &bytes)
{
    HandlingModel &model = emptyModel<HandlingModel>(0);
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, QStringLiteral("handling.cfg"))) {
        if (model.LastCar != -1 || !model.comments.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, QStringLiteral("handling.cfg"));
    }
    handlingReports(model);
    return handlingRoundTrip(model, game::readHandling(bytes), QStringLiteral("handling.cfg"));
}

QString checkHandlingBackup(const QByteArray &bytes)
{
    // A table of two cars; the backup copy restores the first and adds a car
    // made from the first name the backup holds.
    static const QString base = QStringLiteral(
        "; cars\r\n"
        "ALPHA 1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 35.0 1.6 0.1 0.3 0.5 "
        "15000 0.25 -0.15 0.5 0002 0 3\r\n"
        "BETA 1200.0 2.0 4.0 1.4 0.0 0.0 -0.1 70 0.8 0.8 0.5 4 150.0 20.0 F P 7.0 0.5 0 30.0 1.4 0.1 0.3 0.5 "
        "9000 0.25 -0.1 0.5 0 1 1\r\n");
    HandlingModel &model = emptyModel<HandlingModel>(0);
    QString error;
    if (!model.load(base, {}, error))
        return QStringLiteral("the base table does not read: ") + error;
    const QString backup = fromFileBytes(bytes);
    const QString backupName = QStringLiteral("handling.backup");
    const QStringList firstLine = splitLines(backup).value(0).split(u' ');
    const QString source = firstLine.value(0);

    const auto checkStatus = [](const HandlingStatus &s, const char *command) -> QString {
        if (s.kind != QLatin1String("info") && s.kind != QLatin1String("error") && !s.kind.isEmpty())
            return QLatin1String(command) + QStringLiteral(": unknown status kind ") + s.kind;
        if (s.kind == QLatin1String("error") && s.changed)
            return QLatin1String(command) + QStringLiteral(": reported an error and changed the table");
        return {};
    };
    QString problem = checkStatus(model.RestoreOriginalLine(0, backup, backupName), "RestoreOriginalLine");
    if (problem.isEmpty())
        problem = checkStatus(model.RestoreOriginalLine(1, backup, backupName), "RestoreOriginalLine");
    if (problem.isEmpty())
        problem = checkStatus(model.AddNewCar(QStringLiteral("NEWCAR"), source, backup, backupName), "AddNewCar");
    if (problem.isEmpty())
        problem = checkStatus(model.AddNewCar(QStringLiteral("OTHER"), QStringLiteral("ALPHA"), backup, backupName),
                              "AddNewCar");
    if (!problem.isEmpty())
        return problem;
    handlingReports(model);
    // The game reads each car as the table holds it, codes for words.
    QByteArray cars;
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        QStringList fields;
        for (int k = 0; k < HandlingRecord::kFieldCount; ++k)
            fields << handlingWrittenText(k, model.car(slot)[k]);
        // CR LF, as the editor writes: a last field that is a lone CR stays one.
        cars += toFileBytes(fields.join(u'\t')) + "\r\n";
    }
    return handlingRoundTrip(model, game::readHandling(cars), QStringLiteral("handling.cfg after the backup's cars"));
}

QString checkIniFile(const QByteArray &bytes)
{
    // The keys the program reads, and a section and key taken from the input.
    QList<QPair<QString, QString>> keys = {
        {QStringLiteral("main"), QStringLiteral("title")},        {QStringLiteral("options"), QStringLiteral("direntry")},
        {QStringLiteral("statustext"), QStringLiteral("error")},  {QStringLiteral("lists"), QStringLiteral("peds1")},
        {QStringLiteral("colours"), QStringLiteral("0")},         {QStringLiteral(""), QStringLiteral("")},
    };
    // Read from memory as ReadINI reads the file's bytes, at fuzzing speed.
    const QString whole = fromFileBytes(bytes);
    const QString text = whole.left(200);
    const qsizetype open = text.indexOf(u'['), close = text.indexOf(u']'), eq = text.indexOf(u'=');
    if (open >= 0 && close > open && eq > close)
        keys.append({text.mid(open + 1, close - open - 1).trimmed(), text.mid(close + 1, eq - close - 1).trimmed()});
    for (const auto &[section, key] : std::as_const(keys)) {
        const QString value = iniValue(whole, section, key);
        if (value.size() > 254)
            return QStringLiteral("[%1] %2 gives a value of %3 characters").arg(section, key).arg(value.size());
        if (value.contains(u'\r') || value.contains(u'\n'))
            return QStringLiteral("[%1] %2 gives a value across lines").arg(section, key);
        // Nothing is made up: the value is a piece of one of the file's lines.
        if (!whole.contains(value))
            return QStringLiteral("[%1] %2 gives '%3', which the file does not hold").arg(section, key, value);
    }
    return {};
}

QString checkPathFile(const QByteArray &bytes)
{
    // The forms a coordinate takes, read the slow and plain way: what the
    // viewer reads in place must agree with it on every line.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const auto coordinate = [](const QString &text, long long &value) {
        bool ok = false;
        const double v = number.match(text).hasMatch() ? text.toDouble(&ok) : 0.0;
        if (!ok || !std::isfinite(v) || std::fabs(v) > 1e9)
            return false;
        value = static_cast<long long>(std::floor(v));
        return true;
    };
    const QStringList lines = splitLines(fromFileBytes(bytes));
    for (const QString &line : lines) {
        QPoint p;
        const bool used = readPathPoint(line, p);
        const qsizetype first = line.indexOf(u' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u' ', first + 1);
        long long x = 0, y = 0;
        const bool expected = second > 0 && coordinate(line.left(first), x)
                              && coordinate(line.mid(first + 1, second - first - 1), y);
        if (used != expected || (used && p != QPoint(int(x + kPathOriginX), int(y + kPathOriginY))))
            return QStringLiteral("the line is read otherwise than its number forms say: ") + line.left(80);
        // A used line holds two blanks; its point lies where the drawing's
        // whole numbers can still hold it.
        if (used && line.count(u' ') < 2)
            return QStringLiteral("a line with fewer than two blanks was drawn: ") + line.left(80);
        if (used && (std::abs(static_cast<long long>(p.x())) > 1'000'010'000LL
                     || std::abs(static_cast<long long>(p.y())) > 1'000'010'000LL))
            return QStringLiteral("a point far beyond the drawing: ") + line.left(80);
    }
    (void)isTrackFile(fromFileBytes(bytes.left(64)));
    (void)isPathFileName(fromFileBytes(bytes.left(64)));
    return {};
}

QString checkCarcolsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("carcols.dat");
    CarcolsModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.colourcount != 0 || model.carcount != 0 || !model.filecomments.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    // The usage report walks every car; a few colours exercise it.
    for (int slot : {0, 1, model.listedColours() - 1})
        (void)model.usageReport(slot);
    const QString text = model.fileText();
    // The game reads the save as it read the file.
    if (const QString diff = game::compare(game::readCarcols(bytes), game::readCarcols(toFileBytes(text)));
        !diff.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save differently: ") + diff);
    CarcolsModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (again.colourcount != model.colourcount || again.carcount != model.carcount)
        return roundTripBroken(file, QStringLiteral("%1 colours and %2 cars written, %3 and %4 read back")
                                         .arg(model.colourcount)
                                         .arg(model.carcount)
                                         .arg(again.colourcount)
                                         .arg(again.carcount));
    for (int i = 0; i < model.colourcount; ++i) {
        const ColourEntry &a = model.ColourTable[static_cast<std::size_t>(i)];
        const ColourEntry &b = again.ColourTable[static_cast<std::size_t>(i)];
        if (a != b)
            return roundTripBroken(file, QStringLiteral("colour %1 was '%2' '%3' '%4', reads back as '%5' '%6' '%7'")
                                             .arg(i)
                                             .arg(a.rgb, a.name, a.radio, b.rgb, b.name, b.radio));
    }
    for (int i = 0; i < model.carcount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (again.CarNames[slot] != model.CarNames[slot])
            return roundTripBroken(file, QStringLiteral("car %1 was '%2', reads back as '%3'")
                                             .arg(i)
                                             .arg(model.CarNames[slot], again.CarNames[slot]));
        if (again.CarCombinations[slot] != model.CarCombinations[slot])
            return roundTripBroken(file, QStringLiteral("the colour pairs of car %1 were '%2', read back as '%3'")
                                             .arg(i)
                                             .arg(model.CarCombinations[slot], again.CarCombinations[slot]));
    }
    if (again.filecomments != model.filecomments)
        return roundTripBroken(file, QStringLiteral("the comments changed"));
    if (again.fileText() != text)
        return roundTripBroken(file, QStringLiteral("writing the file read back gives another text"));
    return {};
}

QString checkCarcolsBackup(const QByteArray &bytes)
{
    // Two cars whose colour pairs the backup copy resets.
    static const QString base = QStringLiteral(
        "col\r\n0,0,0\t\t\t\t# 0 black\t\t\t\tJah Radio\r\n240,240,240\t\t\t# 1 white\t\t\tRise FM\r\nend\r\n"
        "car\r\nbanshee, 0,1, 1,0\r\ncheetah, 1,1\r\nend\r\n");
    CarcolsModel model;
    QString error;
    if (!model.load(base, {}, error))
        return QStringLiteral("the base table does not read: ") + error;
    const QString backup = fromFileBytes(bytes);
    // What the game reads of each car once saved: the backup's line of that
    // name when Reset took one (the base lists each car once, so the backup
    // must too), else its line in the base.
    const game::Reading backupReading = game::readCarcols(bytes);
    game::Reading expected = game::readCarcols(toFileBytes(base));
    for (int car = 0; car < 2; ++car) {
        const QString name = model.CarNames[static_cast<std::size_t>(car)];
        const ColourStatus s = model.Reset(car, backup, QStringLiteral("carcols.backup"));
        if (s.kind == QLatin1String("error") && s.changed)
            return QStringLiteral("Reset reported an error and changed the table");
        if (!s.changed)
            continue;
        game::Reading lines;
        for (const QStringList &record : backupReading) {
            if (record.value(0) == QLatin1String("car") && record.value(1) == name)
                lines << record;
        }
        if (lines.size() != 1)
            return QStringLiteral("Reset took a backup line for '%1', which the game reads %2 times in the backup")
                .arg(name)
                .arg(lines.size());
        expected[expected.size() - 2 + car] = lines.front();
    }
    const QByteArray written = toFileBytes(model.fileText());
    if (const QString diff = game::compare(expected, game::readCarcols(written)); !diff.isEmpty())
        return QStringLiteral("carcols.dat: the game reads a reset car differently from its backup line: ") + diff;
    return checkCarcolsFile(written);
}

QString checkIdeFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("default.ide");
    IdeModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file))
        return describeLoadFailure(error, file);
    for (const char *vtype : {"normal", "poorfamily", "richfamily", "executive", "worker", "big", "taxi", "moped",
                              "motorbike", "leisureboat", "workerboat", "ignore"})
        (void)model.ListVehicles(QLatin1String(vtype));
    QString text;
    if (!model.fileText(QStringLiteral("1.2"), kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    const QString changed = game::compare(game::readIde(bytes), game::readIde(toFileBytes(text)));
    if (!changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the save changes what the game reads: ") + changed);
    IdeModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    for (IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                         IdeKind::Misc}) {
        const DefTable &a = model.table(kind);
        const DefTable &b = again.table(kind);
        for (int id = a.info().first; id <= a.info().last; ++id) {
            if (a.exists(id) != b.exists(id) || (a.exists(id) && a[id] != b[id]))
                return roundTripBroken(file, QStringLiteral("%1 %2 changed on the round trip")
                                                 .arg(QLatin1String(a.info().word))
                                                 .arg(id));
        }
    }
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(QStringLiteral("1.2"), kDate, out, why, file);
    });
}

QString checkWeaponFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("weapon.dat");
    WeaponModel &model = emptyModel<WeaponModel>(0);
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.count != 0)
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    QString text;
    if (!model.fileText(kVersion, kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    if (const QString change = game::compare(game::readWeapons(bytes), game::readWeapons(toFileBytes(text)));
        !change.isEmpty())
        return roundTripBroken(file, QStringLiteral("the save changed what the game reads: ") + change);
    WeaponModel &again = emptyModel<WeaponModel>(1);
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (again.count != model.count)
        return roundTripBroken(file, QStringLiteral("%1 weapons written, %2 read back").arg(model.count).arg(again.count));
    const auto same = [](const WeaponRecord &a, const WeaponRecord &b) { return a.fields == b.fields; };
    if (const int i = firstDifference(model.table, again.table, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("weapon %1 (%2) changed on the round trip")
                                         .arg(i + 1)
                                         .arg(model.weapon(i)[WeaponRecord::Name]));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(kVersion, kDate, out, why, file);
    });
}

QString checkPedStatsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("pedstats.dat");
    PedStatsModel model;
    QString error;
    if (!model.load(fromFileBytes(bytes), {}, error, file)) {
        if (model.statCount() != 0 || !model.comments.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    QString text;
    if (!model.saveText(kVersion, kDate, text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    // The game reads the save as it read the file.
    if (const QString changed = game::compare(game::readPedStats(bytes), game::readPedStats(toFileBytes(text)));
        !changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save differently: ") + changed);
    PedStatsModel again;
    if (!again.load(text, {}, error, file))
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    if (const int i = firstDifference(model.table(), again.table(), std::equal_to<>()); i >= 0)
        return roundTripBroken(file, QStringLiteral("stat slot %1 changed on the round trip").arg(i + 1));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.saveText(kVersion, kDate, out, why, file);
    });
}

QString checkPedGroupsFile(const QByteArray &bytes)
{
    const QString file = QStringLiteral("pedgrp.dat");
    PedGroupsModel model;
    QString error;
    // Known peds from the same bytes, as info.ini's lists would give them.
    (void)model.setKnownPeds(splitLines(fromFileBytes(bytes.left(512))).mid(0, 4), {}, error);
    error.clear();
    const PedGroupsModel::LoadResult result = model.load(fromFileBytes(bytes), {}, error, file);
    if (result != PedGroupsModel::LoadResult::Loaded) {
        if (model.listedAreas() != 0 || !model.HeaderText.isEmpty())
            return QStringLiteral("a failed read changed the model");
        return describeLoadFailure(error, file);
    }
    (void)model.ErrorScan();
    QString text;
    if (!model.fileText(text, error, file))
        return error.isEmpty() ? roundTripBroken(file, QStringLiteral("the save was refused without saying why"))
                               : QString();
    // Whatever the editor makes of the file, the game must read the save as it read the input.
    if (const QString changed = game::compare(game::readPedGroups(bytes), game::readPedGroups(toFileBytes(text)));
        !changed.isEmpty())
        return roundTripBroken(file, QStringLiteral("the game reads the save otherwise: ") + changed);
    PedGroupsModel again;
    if (again.load(text, {}, error, file) != PedGroupsModel::LoadResult::Loaded)
        return roundTripBroken(file, QStringLiteral("the written file does not read back: ") + error);
    const auto same = [](const QString &a, const QString &b) { return a == b; };
    if (const int i = firstDifference(model.AreaNames, again.AreaNames, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("the name of area %1%2 was '%3', reads back as '%4'")
                                         .arg(i + 1)
                                         .arg(model.AreaNames[i].contains(QLatin1String("  "))
                                                  ? QStringLiteral(", holding a run of blanks,")
                                                  : QString(),
                                              model.AreaNames[i], again.AreaNames[i]));
    if (const int i = firstDifference(model.AreaPeds, again.AreaPeds, same); i >= 0)
        return roundTripBroken(file, QStringLiteral("the peds of area %1 were '%2', read back as '%3'")
                                         .arg(i + 1)
                                         .arg(model.AreaPeds[i], again.AreaPeds[i]));
    if (again.HeaderText != model.HeaderText)
        return roundTripBroken(file, QStringLiteral("the header lines changed"));
    return sameSecondSave(file, text, [&](QString &out, QString &why) {
        return again.fileText(out, why, file);
    });
}

const std::vector<KnownFault> &knownFaults()
{
    // Faults a reader still has, each with the text of its check's report;
    // their inputs run as expected failures until they are fixed.
    static const std::vector<KnownFault> all = {};
    return all;
}

bool isKnownFault(const char *format, const QString &problem)
{
    for (const KnownFault &k : knownFaults()) {
        if (qstrcmp(k.format, format) == 0 && problem.contains(QLatin1String(k.problem)))
            return true;
    }
    return false;
}

const std::vector<Format> &formats()
{
    static const std::vector<Format> all = {
        {"handling", &checkHandlingFile},
        {"handlingbackup", &checkHandlingBackup},
        {"inifile", &checkIniFile},
        {"paths", &checkPathFile},
        {"carcols", &checkCarcolsFile},
        {"carcolsbackup", &checkCarcolsBackup},
        {"ide", &checkIdeFile},
        {"weapons", &checkWeaponFile},
        {"pedstats", &checkPedStatsFile},
        {"pedgroups", &checkPedGroupsFile},
    };
    return all;
}

const Format *findFormat(const QString &name)
{
    for (const Format &f : formats()) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

} // namespace tq::robust
