/*
 * Qt Test cases for the editing commands of HandlingModel: the five presets, removing a car,
 * restoring a car's line from a backup text, and adding a new car copied from a backup line. Each
 * case builds a model either from a list of names (carsNamed) or from the fixture handling file,
 * runs one command, and checks the returned HandlingStatus kind, text and changed flag together
 * with the table afterwards. Several cases go on through fileText and load, or through
 * game::readHandling, so that what a save writes, and what the game would read from it, is checked
 * as well as the fields. Restored and added cars are compared with the line findBackupLine
 * returns, and findBackupLine is also tested on its own.
 */
#include "handling/model/handlingfile.h"
#include "handling/model/handlingmodel.h"
#include "shell/model/miscfunctions.h"
#include "handlingtestdata.h"
#include "platform/model/textfile.h"
#include "support/gamereading.h"
#include "support/testenv.h"

#include <QFile>
#include <QtTest>

#include <memory>

using namespace tq;
using tq::test::carLine;
using tq::test::TestEnv;
using tq::test::validCar;

namespace {

// A model of the named cars in slots 0, 1, 2 ...
HandlingModel carsNamed(const QStringList &names)
{
    // Starts from a default model, so slots past names.size() hold default records that namesOf
    // skips as unused.
    HandlingModel model;
    for (int i = 0; i < names.size(); ++i)
        model.car(i) = validCar(names[i]);
    // LastCar is the index of the last used slot: three names give 2, and an empty list gives -1,
    // the value removeRefused expects once the only car is gone. The cast is needed because size()
    // is a qsizetype.
    model.LastCar = int(names.size()) - 1;
    return model;
}

// Collects the names of in-use records in table order, so a test can check the order of cars after
// a removal.
QStringList namesOf(const HandlingModel &model)
{
    QStringList names;
    // Walks the whole table rather than stopping at LastCar, so a used record left beyond LastCar
    // would also show up in the result.
    for (const HandlingRecord &record : model.table) {
        if (record.inUse())
            names << record[HandlingRecord::Name];
    }
    return names;
}

QString fixtureBackup()
{
    // Reads the backup text again on each call, so tests can fetch it many times and always get
    // the same unchanged text.
    return fromFileBytes(TestEnv::readFile(TestEnv::fixture(QStringLiteral("backups/handling.backup"))));
}

// Builds a model from the fixture handling file, the same file the backup tests are matched
// against.
HandlingModel fixtureModel()
{
    HandlingModel model;
    QString error;
    const QString text = fromFileBytes(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/handling.cfg"))));
    // A failed load only warns; a test that depends on it then fails on its own checks, for
    // example slotOf returning -1.
    if (!model.load(text, {}, error))
        qWarning("fixture: %s", qPrintable(error));
    return model;
}

// What the game reads from the model's save.
game::Reading gameReading(const HandlingModel &model)
{
    // The two string arguments are fixed so every save in these tests is made the same way.
    QString text, error;
    // A save can refuse, as a typed duplicate name shows in restoreOfACarListedTwice; here that
    // only warns, and the reading is taken from whatever text holds.
    if (!model.fileText(QStringLiteral("V1.2"), QStringLiteral("now"), text, error))
        qWarning("unexpected refusal: %s", qPrintable(error));
    // The text goes back to file bytes so game::readHandling sees what a save would write; the
    // result is indexed by car, each entry a list of field strings.
    return game::readHandling(toFileBytes(text));
}

// Returns the first slot up to LastCar holding the name, so for a name listed twice the earlier
// slot is found; -1 when absent.
int slotOf(const HandlingModel &model, const QString &name)
{
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        if (model.car(slot)[HandlingRecord::Name] == name)
            return slot;
    }
    return -1;
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestHandlingCommands : public QObject
{
    Q_OBJECT

private slots:
    void presets_data();
    void presets();
    void presetsWithoutCars();
    void removeCar_data();
    void removeCar();
    void removeRefused();
    void findBackupLine_data();
    void findBackupLine();
    void restoreFromFixtureBackup();
    void restoreTakesEarlierPrefixLine();
    void restoreFailures();
    void addNewCar();
    void addNewCarRefused();
    void addNewCarRefusesNames_data();
    void addNewCarRefusesNames();
    void restoreRefusesAnotherCarsName();
    void restoreOfACarListedTwice();
    void restoreRenamesOneOfTwo();
    void copyLabels_data();
    void copyLabels();
    void removeOneOfSeveral_data();
    void removeOneOfSeveral();
    void commandsKeepWhatTheGameReads();
    void missingBackupNamesFile();
};

// Each row pairs a preset with the fields it sets and the values those fields should hold, in
// matching order, plus the expected info message.
void TestHandlingCommands::presets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("AllFours") << QStringLiteral("AllFours") << QList<int>{HandlingRecord::DriveType}
                              << QStringList{"All Wheels"} << QStringLiteral("All vehicles are now 4x4's");
    QTest::newRow("NoFlips") << QStringLiteral("NoFlips") << QList<int>{HandlingRecord::CenterMassZ} << QStringList{"-1"}
                             << QStringLiteral("All vehicles will now be more stable");
    QTest::newRow("FastCars") << QStringLiteral("FastCars")
                              << QList<int>{HandlingRecord::Velocity, HandlingRecord::Acceleration}
                              << QStringList{"500", "50"}
                              << QStringLiteral("All vehicles are now using the maximum velocity and acceleration");
    QTest::newRow("MonsterTrucks")
        << QStringLiteral("MonsterTrucks")
        << QList<int>{HandlingRecord::SuspensionUpper, HandlingRecord::SuspensionLower, HandlingRecord::SuspensionBias}
        << QStringList{"0.84", "-0.85", "5"}
        << QStringLiteral("Vehicles turned into monster trucks. Use the tire modes in the default.ide editor to complete");
    QTest::newRow("NoDamage") << QStringLiteral("NoDamage") << QList<int>{HandlingRecord::CollisionMultiplier}
                              << QStringList{"0.0"}
                              << QStringLiteral("All vehicles will now take no damage, unless they are flipped over");
}

void TestHandlingCommands::presets()
{
    QFETCH(QString, preset);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, values);
    QFETCH(QString, message);

    HandlingModel model = carsNamed({"BUS", "TAXI", "BANSHEE"});
    // A car past LastCar is not touched (it never exists while the window keeps the invariant).
    model.car(5) = validCar(QStringLiteral("OUTSIDE"));
    // A copy taken before the command, so every field the preset should leave alone can be
    // compared with it.
    const HandlingModel before = model;

    HandlingStatus status;
    // Chooses the command by the row's name; the final else covers NoDamage.
    if (preset == u"AllFours")
        status = model.AllFours();
    else if (preset == u"NoFlips")
        status = model.NoFlips();
    else if (preset == u"FastCars")
        status = model.FastCars();
    else if (preset == u"MonsterTrucks")
        status = model.MonsterTrucks();
    else
        status = model.NoDamage();

    QCOMPARE(status.kind, QStringLiteral("info"));
    QCOMPARE(status.text, message);
    QVERIFY(status.changed);
    // Every field of every slot is checked: in slots 0 to 2 a field listed in fields must hold the
    // value at the same index, and all else, slot 5 included, must match the copy. For FastCars,
    // Acceleration is at index 1 of fields, so slots 0 to 2 expect values[1], "50".
    for (int slot = 0; slot < kHandlingSlots; ++slot) {
        for (int k = 0; k < HandlingRecord::kFieldCount; ++k) {
            const qsizetype i = fields.indexOf(k);
            const QString expected = slot <= 2 && i >= 0 ? values[i] : before.car(slot)[k];
            QCOMPARE(model.car(slot)[k], expected);
        }
    }
    // The drive word is written as its code.
    if (preset == u"AllFours")
        QCOMPARE(splitHandlingLine(handlingDataLine(model.car(0))).value(HandlingRecord::DriveType), QStringLiteral("4"));
}

void TestHandlingCommands::presetsWithoutCars()
{
    // No car to change: no success is reported.
    HandlingModel model;
    // Member-function pointers let one loop run each of the five presets on the same empty model.
    for (auto run : {&HandlingModel::AllFours, &HandlingModel::NoFlips, &HandlingModel::FastCars,
                     &HandlingModel::MonsterTrucks, &HandlingModel::NoDamage}) {
        const HandlingStatus status = (model.*run)();
        QCOMPARE(status.kind, QStringLiteral("error"));
        QCOMPARE(status.text, QStringLiteral("There is no car to change"));
        QVERIFY(!status.changed);
    }
    // Comparing with a fresh model's table shows that the refused presets left every slot
    // untouched.
    QVERIFY(model.table == HandlingModel().table);
    // Run again on cars that have the values, a preset changes nothing and says so.
    model = carsNamed({"BUS"});
    // The first NoFlips sets CenterMassZ to -1; the second finds that value already there, so it
    // reports info but changed is false.
    QVERIFY(model.NoFlips().changed);
    const HandlingStatus again = model.NoFlips();
    QVERIFY(!again.changed);
    QCOMPARE(again.kind, QStringLiteral("info"));
    QCOMPARE(again.text, QStringLiteral("All vehicles are already made more stable; nothing was changed"));
}

void TestHandlingCommands::removeCar_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("remaining");
    // Starting from STINGER, TAXI, BANSHEE, BUS, each row expects the others to keep their order
    // with the removed car gone, whether it was first, middle or last.
    QTest::newRow("first") << 0 << QStringList{"TAXI", "BANSHEE", "BUS"};
    QTest::newRow("middle") << 1 << QStringList{"STINGER", "BANSHEE", "BUS"};
    QTest::newRow("last") << 3 << QStringList{"STINGER", "TAXI", "BANSHEE"};
}

void TestHandlingCommands::removeCar()
{
    QFETCH(int, slot);
    QFETCH(QStringList, remaining);

    HandlingModel model = carsNamed({"STINGER", "TAXI", "BANSHEE", "BUS"});
    // A distinct Mass on BANSHEE lets the test follow the whole record after the cars shift.
    model.car(2)[HandlingRecord::Mass] = QStringLiteral("1234.5");
    const HandlingStatus status = model.RemoveCar(slot);
    QCOMPARE(status.kind, QStringLiteral("info"));
    QCOMPARE(status.text, QStringLiteral("Vehicle has been removed"));
    QVERIFY(status.changed);
    // Four cars less one leaves LastCar at 2 in every row.
    QCOMPARE(model.LastCar, 2);
    QCOMPARE(namesOf(model), remaining);
    // The old last slot is empty in every field, so a save does not write it again.
    QCOMPARE(model.car(3), HandlingRecord());
    // Whole cars move, not just their names.
    const int banshee = slotOf(model, QStringLiteral("BANSHEE"));
    QCOMPARE(model.car(banshee)[HandlingRecord::Mass], QStringLiteral("1234.5"));

    QString text, error;
    // Saving and loading back must give the same names, which shows the emptied slot 3 is not
    // written out.
    QVERIFY(model.fileText(QStringLiteral("V1.2"), QStringLiteral("now"), text, error));
    HandlingModel again;
    QVERIFY(again.load(text, {}, error));
    QCOMPARE(namesOf(again), remaining);
}

void TestHandlingCommands::removeRefused()
{
    HandlingModel model = carsNamed({"BUS"});
    // -1 is below the range and 1 is past LastCar, which is 0; both are refused and LastCar stays.
    for (int slot : {-1, 1}) {
        const HandlingStatus status = model.RemoveCar(slot);
        QCOMPARE(status.kind, QStringLiteral("error"));
        QVERIFY(!status.changed);
        QCOMPARE(model.LastCar, 0);
    }
    // The only car can go; then nothing is left to remove.
    QVERIFY(model.RemoveCar(0).changed);
    QCOMPARE(model.LastCar, -1);
    QVERIFY(!model.car(0).inUse());
    // With LastCar at -1 even slot 0 is out of range.
    QVERIFY(!model.RemoveCar(0).changed);
}

void TestHandlingCommands::findBackupLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // Each row gives a name and the whole line expected back; an empty line means no match.
    QTest::newRow("exact") << QStringLiteral("TAXI") << QStringLiteral("TAXI 1");
    // BUSDEPOT 2 comes before BUS 3 in the text and begins with BUS, and it is the line expected
    // for BUS: the first line starting with the name is taken even when more letters follow.
    QTest::newRow("earlier longer name") << QStringLiteral("BUS") << QStringLiteral("BUSDEPOT 2");
    // The lone CR does not split 'bus 4\rKURUMA 5', so that line comes back whole, CR included;
    // the upper-case BUS lines were not taken for bus.
    QTest::newRow("case-sensitive") << QStringLiteral("bus") << QStringLiteral("bus 4\rKURUMA 5");
    QTest::newRow("indented") << QStringLiteral("PONY") << QStringLiteral(" \tPONY 6");
    // Only LF ends a line, as the game reads the file.
    QTest::newRow("after a lone CR") << QStringLiteral("KURUMA") << QString();
    // Kuruma fails both by case and because KURUMA only appears after the CR inside another line.
    QTest::newRow("other case missing") << QStringLiteral("Kuruma") << QString();
    QTest::newRow("missing") << QStringLiteral("STINGER") << QString();
    // An empty name finds nothing, although every line begins with it.
    QTest::newRow("empty name") << QString() << QString();
    // Comment lines and lines after ";the end" hold no car; names hold no blank.
    QTest::newRow("a comment line") << QStringLiteral("; A") << QString();
    QTest::newRow("a comment's start") << QStringLiteral(";") << QString();
    // BANSHEE 7 comes after ';the end', so it is never reached.
    QTest::newRow("after the end") << QStringLiteral("BANSHEE") << QString();
    // 'TAXI 1' is a whole line of the text, yet a name holding a blank matches nothing.
    QTest::newRow("past the name") << QStringLiteral("TAXI 1") << QString();
    // A single blank finds nothing, even with the blank line ' \r\n' and the indented PONY line
    // present.
    QTest::newRow("blank") << QStringLiteral(" ") << QString();
}

void TestHandlingCommands::findBackupLine()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    // The text mixes CRLF and bare LF endings, a tab-separated comment header, a comment naming
    // BUS, an indented line, a blank line, a lone ';' and a ';the end' marker, so each row meets
    // one of these.
    const QString backup = QStringLiteral("; A\tB\tC\r\n; BUS in a comment\r\nTAXI 1\r\nBUSDEPOT 2\r\nBUS 3\nbus 4\rKURUMA 5\r\n"
                                          " \tPONY 6\r\n \r\n;\r\n;the end\r\nBANSHEE 7\r\n");
    // The sentinel shows that a failed search leaves the out-parameter untouched; the return value
    // must be true exactly when a line is expected.
    QString found = QStringLiteral("unset");
    QCOMPARE(tq::findBackupLine(backup, name, found), !line.isEmpty());
    QCOMPARE(found, line.isEmpty() ? QStringLiteral("unset") : line);
}

void TestHandlingCommands::restoreFromFixtureBackup()
{
    HandlingModel model = fixtureModel();
    const int banshee = slotOf(model, QStringLiteral("BANSHEE"));
    // Greater than zero rules out both a missing BANSHEE (-1) and slot 0.
    QVERIFY(banshee > 0);
    // The handling file's Mass of 1650.0 must differ from the backup line's, as checked after the
    // restore.
    QCOMPARE(model.car(banshee)[HandlingRecord::Mass], QStringLiteral("1650.0"));
    // Changing Flags makes sure the car differs from its backup line before the restore.
    model.car(banshee)[HandlingRecord::Flags] = QStringLiteral("FFFF");
    const int lastCar = model.LastCar;

    const HandlingStatus status = model.RestoreOriginalLine(banshee, fixtureBackup());
    QCOMPARE(status.kind, QStringLiteral("info"));
    QCOMPARE(status.text, QStringLiteral("Original line for 'BANSHEE' restored."));
    QVERIFY(status.changed);
    // A restore replaces the record in place; the number of cars stays.
    QCOMPARE(model.LastCar, lastCar);

    QString line;
    QVERIFY(tq::findBackupLine(fixtureBackup(), QStringLiteral("BANSHEE"), line));
    HandlingRecord original;
    QString error;
    // The backup line is parsed on its own with an empty third argument, and the restored record
    // must equal that parse field for field.
    QVERIFY(ParseHandlingLine(original, line, QString(), error));
    QCOMPARE(model.car(banshee), original);
    QVERIFY(model.car(banshee)[HandlingRecord::Mass] != QStringLiteral("1650.0"));

    // Restored once, the car has its line: a second restore claims nothing.
    const HandlingStatus again = model.RestoreOriginalLine(banshee, fixtureBackup());
    QCOMPARE(again.kind, QStringLiteral("info"));
    QCOMPARE(again.text, QStringLiteral("The car 'BANSHEE' already has its original data; nothing was changed"));
    QVERIFY(!again.changed);
    QCOMPARE(model.car(banshee), original);
}

void TestHandlingCommands::restoreTakesEarlierPrefixLine()
{
    // The fixture backup lists BUSDEPOT before BUS.
    HandlingModel model = fixtureModel();
    // BUS must exist and not sit in slot 0.
    const int bus = slotOf(model, QStringLiteral("BUS"));
    QVERIFY(bus > 0);
    const HandlingStatus status = model.RestoreOriginalLine(bus, fixtureBackup());
    QCOMPARE(status.text, QStringLiteral("Original line for 'BUS' restored."));
    // The restored car takes the name on the earlier BUSDEPOT line, the same first-prefix match
    // the findBackupLine rows expect.
    QCOMPARE(model.car(bus)[HandlingRecord::Name], QStringLiteral("BUSDEPOT"));
}

void TestHandlingCommands::restoreFailures()
{
    HandlingModel model = carsNamed({"BUS", "TAXI"});
    const HandlingModel before = model;

    // This backup holds only a BUS line, so TAXI, the car in slot 1, is not found.
    HandlingStatus status = model.RestoreOriginalLine(1, QStringLiteral("BUS 1 2 3\r\n"));
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(status.text, QStringLiteral("Could not find original line for 'TAXI'"));
    QVERIFY(!status.changed);

    // A damaged backup line changes nothing.
    status = model.RestoreOriginalLine(1, QStringLiteral("TAXI 1 2 3\r\n"), QStringLiteral("/prog/handling.backup"));
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(status.text, QStringLiteral("The original line for 'TAXI' in '/prog/handling.backup' has 4 of the 32 columns "
                                         "of a car; the car was not changed"));
    QVERIFY(!status.changed);

    // Slot 2 is past LastCar, which is 1 here.
    status = model.RestoreOriginalLine(2, carLine(QStringLiteral("TAXI")));
    QCOMPARE(status.kind, QStringLiteral("error"));
    // After the three refusals the table still equals the copy.
    QVERIFY(model.table == before.table);

    // A word where the line should have a code would be saved as the code,
    // which the game reads otherwise: neither command takes such a line.
    const QString wordLine = carLine(QStringLiteral("TAXI")).replace(QStringLiteral("\tP\t"), QStringLiteral("\tDiesel\t"));
    // carLine's line has the code P in that column; the replacement puts the word Diesel there
    // instead.
    status = model.RestoreOriginalLine(1, wordLine, QStringLiteral("/prog/handling.backup"));
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(status.text, QStringLiteral("The original line for 'TAXI' in '/prog/handling.backup' cannot be used: its "
                                         "column Q (ENGINE) holds 'Diesel', the editor's word for the code 'D'; it would "
                                         "be saved as 'D', which the game reads otherwise; the car was not changed"));
    QVERIFY(!status.changed);
    status = model.AddNewCar(QStringLiteral("NEWCAR"), QStringLiteral("TAXI"), wordLine, QStringLiteral("/prog/handling.backup"));
    QCOMPARE(status.kind, QStringLiteral("error"));
    // The add message is checked only by its ending, which differs from the restore message's
    // ending.
    QVERIFY2(status.text.endsWith(QStringLiteral("which the game reads otherwise; no car was added")), qPrintable(status.text));
    QVERIFY(!status.changed);
    // Neither refusal touched the table or LastCar.
    QVERIFY(model.table == before.table);
    QCOMPARE(model.LastCar, before.LastCar);
}

void TestHandlingCommands::addNewCar()
{
    HandlingModel model = fixtureModel();
    const int lastCar = model.LastCar;

    // The new car is copied from the backup's KURUMA line and placed after the last car.
    const HandlingStatus status = model.AddNewCar(QStringLiteral("myRide"), QStringLiteral("KURUMA"), fixtureBackup());
    QCOMPARE(status.kind, QStringLiteral("info"));
    QCOMPARE(status.text, QStringLiteral("New car 'myRide' has been created using the original 'KURUMA' stats."));
    QVERIFY(status.changed);
    QCOMPARE(model.LastCar, lastCar + 1);
    const HandlingRecord &added = model.car(model.LastCar);
    // The name is stored upper-cased: myRide becomes MYRIDE.
    QCOMPARE(added[HandlingRecord::Name], QStringLiteral("MYRIDE"));
    // Upper case only as far as the single-byte file can hold it.
    QVERIFY(model.AddNewCar(QStringLiteral("\u00ff\u00e9t\u00e9"), QStringLiteral("KURUMA"), fixtureBackup()).changed);
    QCOMPARE(model.car(model.LastCar)[HandlingRecord::Name], QStringLiteral("\u00ff\u00c9T\u00c9"));
    // Removing this second new car puts LastCar back to lastCar + 1, so `added` again refers to
    // the last car, MYRIDE.
    QVERIFY(model.RemoveCar(model.LastCar).changed);

    QString line, error;
    QVERIFY(tq::findBackupLine(fixtureBackup(), QStringLiteral("KURUMA"), line));
    HandlingRecord kuruma;
    // Parsing KURUMA's backup line with MYRIDE as the third argument gives the record the added
    // car must equal.
    QVERIFY(ParseHandlingLine(kuruma, line, QStringLiteral("MYRIDE"), error));
    QCOMPARE(added, kuruma);

    // The source name is compared case-sensitively.
    const HandlingStatus missing = model.AddNewCar(QStringLiteral("OTHER"), QStringLiteral("kuruma"), fixtureBackup());
    QCOMPARE(missing.kind, QStringLiteral("error"));
    QCOMPARE(missing.text, QStringLiteral("Could not find the original 'kuruma' stats."));
    QVERIFY(!missing.changed);
    QCOMPARE(model.LastCar, lastCar + 1);
}

void TestHandlingCommands::addNewCarRefused()
{
    // A single valid KURUMA line serves as the whole backup for these refusals.
    const QString backup = carLine(QStringLiteral("KURUMA"));

    // Empty answers end without a message.
    HandlingModel model = carsNamed({"BUS"});
    // An empty name or an empty source gives a status whose kind is empty: nothing is added and no
    // message is reported.
    for (const auto &[name, source] : {std::pair{QString(), QStringLiteral("KURUMA")}, std::pair{QStringLiteral("NEW"), QString()}}) {
        const HandlingStatus status = model.AddNewCar(name, source, backup);
        QVERIFY(status.kind.isEmpty());
        QVERIFY(!status.changed);
    }
    // A damaged source line adds nothing.
    HandlingStatus status = model.AddNewCar(QStringLiteral("NEW"), QStringLiteral("KURUMA"), QStringLiteral("KURUMA 1 2"));
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(model.LastCar, 0);
    QVERIFY(!model.car(1).inUse());

    // 201 cars: there is no slot 201.
    QStringList names;
    // kHandlingSlots names fill every slot; the message states 201 cars, so LastCar ends at 200.
    for (int i = 0; i < kHandlingSlots; ++i)
        names << QStringLiteral("CAR%1").arg(i);
    HandlingModel full = carsNamed(names);
    QVERIFY(full.isFull());
    status = full.AddNewCar(QStringLiteral("NEW"), QStringLiteral("KURUMA"), backup);
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(status.text, QStringLiteral("There is no room for another car: the editor holds at most 201 cars"));
    QVERIFY(!status.changed);
    QCOMPARE(full.LastCar, 200);

    // Room again after a removal.
    QVERIFY(full.RemoveCar(0).changed);
    QVERIFY(full.AddNewCar(QStringLiteral("NEW"), QStringLiteral("KURUMA"), backup).changed);
    QCOMPARE(full.car(200)[HandlingRecord::Name], QStringLiteral("NEW"));
}

void TestHandlingCommands::addNewCarRefusesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text"); // %1: the slot number of the fixture's BANSHEE
    // Names a save would refuse: refused by the save's own words.
    QTest::newRow("a blank") << "my car" << "KURUMA" << "Cannot add the car 'MY CAR': its name holds a blank or tab";
    QTest::newRow("only blanks") << "   " << "KURUMA" << "Cannot add the car '   ': its name holds a blank or tab";
    QTest::newRow("a comment") << ";X" << "KURUMA"
                               << "Cannot add the car ';X': its name begins with ';' and would read back as a comment";
    QTest::newRow("not single-byte") << "CAR\u20ac" << "KURUMA"
                                     << "Cannot add the car 'CAR\u20ac': its name holds the character '\u20ac', which "
                                        "the file cannot hold";
    // A second line of a name would take the place of the first for the game.
    QTest::newRow("a car's name") << "BANSHEE" << "KURUMA"
                                  << "Cannot add the car 'BANSHEE': car #%1 has that name, and the game would read "
                                     "only the later of the two";
    // banshee is upper-cased to BANSHEE and so clashes with the fixture's car of that name.
    QTest::newRow("a car's name in lower case") << "banshee" << "KURUMA"
                                                << "Cannot add the car 'BANSHEE': car #%1 has that name, and the game "
                                                   "would read only the later of the two";
    // A comment line of the backup is no car, and neither is its letter line.
    QTest::newRow("source in a comment") << "NEWCAR" << "; A " << "Could not find the original '; A ' stats.";
    QTest::newRow("source the letter line") << "NEWCAR" << "; A" << "Could not find the original '; A' stats.";
    QTest::newRow("source any comment") << "NEWCAR" << ";" << "Could not find the original ';' stats.";
    QTest::newRow("source past its name") << "NEWCAR" << "KURUMA 6700.0"
                                          << "Could not find the original 'KURUMA 6700.0' stats.";
}

void TestHandlingCommands::addNewCarRefusesNames()
{
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QString, text);
    HandlingModel model = fixtureModel();
    // Car numbers in messages are slots plus one, so the placeholder takes BANSHEE's slot + 1.
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(slotOf(model, QStringLiteral("BANSHEE")) + 1);
    const HandlingModel before = model;

    const HandlingStatus status = model.AddNewCar(name, source, fixtureBackup());
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(status.text, text);
    QVERIFY(!status.changed);
    // No refusal, whether for the name or for the source, may change the table or LastCar.
    QVERIFY(model.table == before.table);
    QCOMPARE(model.LastCar, before.LastCar);
    // The window asks the question about the name before the source.
    if (!text.startsWith(QStringLiteral("Could not find")))
        QCOMPARE(model.checkNewCarName(name).text, text);
    else
        QVERIFY(model.checkNewCarName(name).kind.isEmpty());
}

void TestHandlingCommands::restoreRefusesAnotherCarsName()
{
    // The backup's first line that begins with BUS is BUSDEPOT's, a car of the
    // table: a second BUSDEPOT would hide the first from the game.
    HandlingModel model = carsNamed({"TAXI", "BUS", "BUSDEPOT"});
    const HandlingModel before = model;
    // Slot 1 is BUS; its backup match is the BUSDEPOT line, and BUSDEPOT is already car #3 (slot 2
    // + 1).
    const HandlingStatus status = model.RestoreOriginalLine(1, fixtureBackup(), QStringLiteral("/prog/handling.backup"));
    QCOMPARE(status.kind, QStringLiteral("error"));
    QCOMPARE(status.text, QStringLiteral("The original line for 'BUS' in '/prog/handling.backup' is that of 'BUSDEPOT', "
                                         "the name of car #3; the car was not changed"));
    QVERIFY(!status.changed);
    QVERIFY(model.table == before.table);
    // Its own name is no other car's.
    QVERIFY(model.RestoreOriginalLine(2, fixtureBackup()).changed);
    QCOMPARE(model.car(2)[HandlingRecord::Name], QStringLiteral("BUSDEPOT"));
}

void TestHandlingCommands::restoreOfACarListedTwice()
{
    // A car the file lists twice keeps its name when restored: no new twin.
    // Only the line the game reads, the last, is restored; the earlier one
    // would change nothing in the game.
    HandlingModel model = carsNamed({"KURUMA", "TAXI", "KURUMA"});
    // An edited Mass on slot 0 shows that the refused restore leaves the record alone.
    model.car(0)[HandlingRecord::Mass] = QStringLiteral("1.5");
    // Slot 0 is the earlier of the two KURUMA records, car #1; the message points to the later
    // one, car #3 (slot 2).
    const HandlingStatus copy = model.RestoreOriginalLine(0, fixtureBackup());
    QCOMPARE(copy.kind, QStringLiteral("error"));
    QCOMPARE(copy.text, QStringLiteral("Original line for 'KURUMA' was not restored into car #1: the game does not read "
                                       "that line but the later 'KURUMA' line, car #3; restore that one"));
    QVERIFY(!copy.changed);
    QCOMPARE(model.car(0)[HandlingRecord::Mass], QStringLiteral("1.5"));
    // Slot 2 is the KURUMA record the game reads, so its restore succeeds.
    const HandlingStatus read = model.RestoreOriginalLine(2, fixtureBackup());
    QCOMPARE(read.kind, QStringLiteral("info"));
    QCOMPARE(read.text, QStringLiteral("Original line for 'KURUMA' restored."));
    QVERIFY(read.changed);
    QString text, error;
    // The save still accepts the two KURUMA records that carsNamed put in; compare the typed twin
    // below.
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), QStringLiteral("now"), text, error), qPrintable(error));

    // A typed twin is still one after a restore: the save refuses it.
    model = carsNamed({"KURUMA", "TAXI"});
    // Unlike the assignment in carsNamed, edit() makes a typed name change; the save then refuses
    // the twin, naming car #2 and car #1.
    model.car(1).edit(HandlingRecord::Name, QStringLiteral("KURUMA"));
    QVERIFY(model.RestoreOriginalLine(1, fixtureBackup()).changed);
    QVERIFY(!model.fileText(QStringLiteral("V1.2"), QStringLiteral("now"), text, error));
    QVERIFY2(error.contains(QStringLiteral("car 'KURUMA' #2, NAME (Name) is also the name of car #1")), qPrintable(error));
}

void TestHandlingCommands::restoreRenamesOneOfTwo()
{
    // The backup's first line that begins with BUS is BUSDEPOT's: the car the
    // game read as BUS takes that name, and the earlier BUS line is now the one
    // the game reads for BUS.
    HandlingModel model = carsNamed({"BUS", "TAXI", "BUS"});
    const HandlingStatus status = model.RestoreOriginalLine(2, fixtureBackup());
    QCOMPARE(status.kind, QStringLiteral("info"));
    QCOMPARE(status.text, QStringLiteral("Original line for 'BUS' restored as 'BUSDEPOT'; the game now reads the "
                                         "earlier 'BUS' line, car #1, for 'BUS'."));
    QVERIFY(status.changed);
    QCOMPARE(namesOf(model), QStringList({"BUS", "TAXI", "BUSDEPOT"}));
}

void TestHandlingCommands::copyLabels_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("readSlots"); // the slot the game reads for each car
    // Each row gives slot names, the list texts expected for them, and the slot the game reads for
    // each car.
    QTest::newRow("no copies") << QStringList{"BUS", "TAXI"} << QStringList{"BUS", "TAXI"} << QList<int>{0, 1};
    // Each copy of a name is labelled with its place among the copies, and the last is marked as
    // read; both BANSHEE slots map to slot 2, while TAXI maps to itself.
    QTest::newRow("two of one name")
        << QStringList{"BANSHEE", "TAXI", "BANSHEE"}
        << QStringList{"BANSHEE (1 of 2)", "TAXI", "BANSHEE (2 of 2, read by the game)"} << QList<int>{2, 1, 2};
    QTest::newRow("three of one name")
        << QStringList{"A", "A", "A"} << QStringList{"A (1 of 3)", "A (2 of 3)", "A (3 of 3, read by the game)"}
        << QList<int>{2, 2, 2};
    // The game tells names apart by every character, case included.
    QTest::newRow("names in two cases") << QStringList{"BUS", "bus"} << QStringList{"BUS", "bus"} << QList<int>{0, 1};
}

void TestHandlingCommands::copyLabels()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, readSlots);
    HandlingModel model = carsNamed(names);
    // carListTexts takes one shown text per slot; here the shown texts are the names themselves.
    QCOMPARE(model.carListTexts(names), texts);
    for (int slot = 0; slot < names.size(); ++slot)
        QCOMPARE(model.slotReadByGame(slot), readSlots[slot]);
    // The labels are the list's alone: the file keeps the names.
    QString text, error;
    // The save must succeed and the records must keep their plain names.
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), QStringLiteral("now"), text, error), qPrintable(error));
    QCOMPARE(namesOf(model), names);
    // No label wording reaches the saved text.
    QVERIFY(!text.contains(QStringLiteral(" of ")));
    // Another shown text (a full name) is marked alike.
    QCOMPARE(model.carListTexts(QStringList(names.size(), QStringLiteral("Car"))).value(0),
             copyLabel(QStringLiteral("Car"), 0, model.sameNameCount(0)));
}

void TestHandlingCommands::removeOneOfSeveral_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message");
    const QStringList two{"BANSHEE", "TAXI", "BANSHEE"};
    // The game read the later BANSHEE, which moves from slot 2 to slot 1 after the removal and so
    // becomes car #2.
    QTest::newRow("copy the game does not read")
        << two << 0
        << "Vehicle has been removed; the game did not read that 'BANSHEE' line and goes on reading the later one, car #2";
    // Removing the read copy at slot 2 leaves the earlier one, car #1, as the one read.
    QTest::newRow("copy the game reads")
        << two << 2
        << "Vehicle has been removed; the game read that 'BANSHEE' line and now reads the earlier one, car #1, in its place";
    // TAXI has no copies, so only the plain message is given.
    QTest::newRow("a car of its own") << two << 1 << "Vehicle has been removed";
    const QStringList three{"A", "A", "A"};
    // From A, A, A removing slot 1 shifts the later A from slot 2 to slot 1, which is car #2.
    QTest::newRow("middle of three")
        << three << 1 << "Vehicle has been removed; the game did not read that 'A' line and goes on reading the later one, car #2";
    // Removing the last A leaves the A in slot 1, car #2, as the one the game reads.
    QTest::newRow("last of three")
        << three << 2 << "Vehicle has been removed; the game read that 'A' line and now reads the earlier one, car #2, in its place";
}

void TestHandlingCommands::removeOneOfSeveral()
{
    QFETCH(QStringList, names);
    QFETCH(int, slot);
    QFETCH(QString, message);
    HandlingModel model = carsNamed(names);
    const HandlingStatus status = model.RemoveCar(slot);
    QCOMPARE(status.kind, QStringLiteral("info"));
    QCOMPARE(status.text, message);
    QVERIFY(status.changed);
    // The expected names are the input with the removed slot dropped.
    names.removeAt(slot);
    QCOMPARE(namesOf(model), names);
}

void TestHandlingCommands::commandsKeepWhatTheGameReads()
{
    // After each command the game reads the fields it sets and nothing else
    // changed; a restored or added car reads as its backup line. So no
    // command changes a whole-number field of a car it does not restore.
    using F = HandlingRecord::Field;
    const HandlingModel fixture = fixtureModel();
    // The reading of the unchanged fixture is the baseline; it must hold one entry per car.
    const game::Reading before = gameReading(fixture);
    QCOMPARE(before.size(), fixture.carCount());

    // Pairs each preset with the fields it may change; every other field must read the same
    // afterwards.
    struct Preset {
        HandlingStatus (HandlingModel::*run)();
        QList<int> fields;
    };
    const Preset presets[] = {
        {&HandlingModel::AllFours, {F::DriveType}},
        {&HandlingModel::NoFlips, {F::CenterMassZ}},
        {&HandlingModel::FastCars, {F::Velocity, F::Acceleration}},
        {&HandlingModel::MonsterTrucks, {F::SuspensionUpper, F::SuspensionLower, F::SuspensionBias}},
        {&HandlingModel::NoDamage, {F::CollisionMultiplier}},
    };
    // One model is reused; each pass copies the fixture into it before running the command.
    auto model = std::make_unique<HandlingModel>();
    for (const Preset &preset : presets) {
        *model = fixture;
        // Every preset must change something on the fixture's cars.
        QVERIFY(((*model).*preset.run)().changed);
        const game::Reading after = gameReading(*model);
        QCOMPARE(after.size(), before.size());
        // Every field outside the preset's list is compared for every car, between the two
        // readings.
        for (qsizetype car = 0; car < before.size(); ++car) {
            for (int k = 0; k < HandlingRecord::kFieldCount; ++k) {
                if (!preset.fields.contains(k))
                    QCOMPARE(after[car].value(k), before[car].value(k));
            }
        }
    }

    const QString backup = fixtureBackup();
    // Reads a backup line as the game would; for an added car the name in field 0 is replaced with
    // the new name. An unfound line gives an empty list.
    const auto backupReading = [&](const QString &name, const QString &newName) {
        QString line;
        if (!tq::findBackupLine(backup, name, line))
            return QStringList();
        QStringList fields = game::readHandling(toFileBytes(line)).value(0);
        if (!newName.isEmpty())
            fields[0] = newName;
        return fields;
    };
    *model = fixture;
    // Every slot is tried; only restores that report a change are compared, so refused restores
    // such as those of duplicate names are skipped.
    for (int slot = 0; slot <= model->LastCar; ++slot) {
        const QString name = model->car(slot)[F::Name];
        if (model->RestoreOriginalLine(slot, backup).changed)
            QCOMPARE(gameReading(*model).value(slot), backupReading(name, {}));
    }
    *model = fixture;
    // The add must succeed with an info status.
    QCOMPARE(model->AddNewCar(QStringLiteral("NEWCAR"), QStringLiteral("KURUMA"), backup).kind, QStringLiteral("info"));
    const game::Reading added = gameReading(*model);
    // The cars already present read exactly as before the add.
    QCOMPARE(added.mid(0, before.size()), before);
    // The new car, read just after the existing ones, reads like KURUMA's backup line with NEWCAR
    // as its name.
    QCOMPARE(added.value(before.size()), backupReading(QStringLiteral("KURUMA"), QStringLiteral("NEWCAR")));
}

void TestHandlingCommands::missingBackupNamesFile()
{
    TestEnv env;
    // TestEnv supplies the program directory, and the backup path is that directory plus
    // handling.backup.
    QCOMPARE(handlingBackupPath(), env.programDir() + QStringLiteral("handling.backup"));
    QString text, error;
    // The backup is there at first and holds a line starting with KURUMA.
    QVERIFY(readTextFile(handlingBackupPath(), text, error));
    QVERIFY(text.contains(QStringLiteral("\nKURUMA")));
    // Once the file is deleted, reading fails and the error must name the path.
    QVERIFY(QFile::remove(handlingBackupPath()));
    QVERIFY(!readTextFile(handlingBackupPath(), text, error));
    QVERIFY2(error.contains(handlingBackupPath()), qPrintable(error));
}

// Runs the cases under a QCoreApplication with no GUI; the moc include supplies the Q_OBJECT code
// for a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestHandlingCommands)
#include "tst_handlingcommands.moc"
