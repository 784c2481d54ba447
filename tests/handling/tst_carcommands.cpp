// The handling editor's Options > Car Stats commands on the real window:
// presets, removing, restoring and adding cars, the error report, the sorted
// lists and the full names. The table rules themselves are the model tests'.
#include "carstatstest.h"

#include "handling/model/handlingfile.h"
#include "support/gamereading.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = HandlingRecord::Field;

namespace {
// Reads the car list box's items from top to bottom. Tests compare this list with tableNames to
// check that the list and the table stay in step.
QStringList listItems(const frmcarstatseditor *e)
{
    QStringList items;
    for (int i = 0; i < e->cmbcars()->count(); ++i)
        items << e->cmbcars()->itemText(i);
    return items;
}

// Walks slots 0 through model().LastCar inclusive. LastCar is the index of the last used slot, so
// a LastCar of -1 gives an empty list, and slots past it are never read.
QStringList tableNames(const frmcarstatseditor *e)
{
    QStringList names;
    for (int slot = 0; slot <= e->model().LastCar; ++slot)
        names << e->model().car(slot)[F::Name];
    return names;
}

// The names of the cars in a written handling.cfg, in file order.
QStringList namesInFile(const QString &path)
{
    // Collects the first tab-separated field of each line that holds a car. A line with no tab
    // yields its whole text as the name.
    QStringList names;
    // Blank lines and lines starting with ';' hold no car. Skipping them means the result can be
    // compared directly with the expected car names.
    for (const QString &line : splitLines(fromFileBytes(TestEnv::readFile(path)))) {
        if (!line.isEmpty() && !line.startsWith(u';'))
            names << line.section(u'\t', 0, 0);
    }
    return names;
}

// Types into a text box as the user would, replacing its text.
void retype(QLineEdit *box, const QString &text)
{
    // Clears the box and types the text through key events, so the editor's handlers see user
    // input. QLineEdit::setText would not emit textEdited.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// A car as the backup copy's line makes it, under `newName` when given.
HandlingRecord backupCar(const QString &source, const QString &newName = {})
{
    // Reads the backup fixture, finds the line for `source` and parses it under `newName`. If any
    // step fails, it only warns and returns the record as it stands, so the caller's comparison is
    // what fails the test.
    QString text, error, line;
    HandlingRecord record;
    if (!readTextFile(TestEnv::fixture(QStringLiteral("backups/handling.backup")), text, error)
        || !findBackupLine(text, source, line) || !ParseHandlingLine(record, line, newName, error))
        qWarning("backup line of %s: %s", qPrintable(source), qPrintable(error));
    return record;
}

// Appends the name to programDir() as is, so programDir() is taken to end with a separator, as
// outputFailures also assumes.
QString programFile(MainFixture &f, const char *name)
{
    return f.env.programDir() + QLatin1String(name);
}

// A comment line followed by three valid cars. The comment takes no slot, so FIRST, SECOND and
// THIRD fill slots 0 to 2 and LastCar is 2, as addNewCar checks when nothing is added.
const QStringList kThreeCars = {QStringLiteral("; three cars"), carLine(QStringLiteral("FIRST")),
                                carLine(QStringLiteral("SECOND")), carLine(QStringLiteral("THIRD"))};
} // namespace

// Each test builds its own MainFixture, so no state carries over between tests. Most tests write
// handling.cfg themselves. restoreOriginalLine and togglesFollowANewWindow use the fixture's own
// file, which must list BANSHEE and BUS.
class CarCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void removeCar_data();
    void removeCar();
    void restoreOriginalLine_data();
    void restoreOriginalLine();
    void addNewCar_data();
    void addNewCar();
    void addNewCarWhenFull();
    void addNewCarShowsFirstCarOnTheWay();
    void missingBackup_data();
    void missingBackup();
    void errorReport();
    void lists_data();
    void lists();
    void listFailures_data();
    void listFailures();
    void outputFailures_data();
    void outputFailures();
    void fullNames();
    void togglesFollowANewWindow();
    void commandsRepeatedOnAHandEditedFile_data();
    void commandsRepeatedOnAHandEditedFile();
    void commandsOnACarListedTwice_data();
    void commandsOnACarListedTwice();
    void copyLabelsFollowTheNames();
    void commandsRunAgainChangeNothing_data();
    void commandsRunAgainChangeNothing();
};

// Each row gives a menu action, the fields it sets, their values in the same order, the control
// that shows fields[0], and the exact status line. Values are the words the table holds, which are
// not always the file's codes.
void CarCommandsTest::presets_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("control"); // shows the first field
    QTest::addColumn<QString>("status");
    QTest::newRow("4x4") << "mnuallfours" << QList<int>{F::DriveType} << QStringList{"All Wheels"} << "cmbdrivetype"
                         << "Info: All vehicles are now 4x4's.";
    QTest::newRow("stable") << "mnunoflips" << QList<int>{F::CenterMassZ} << QStringList{"-1"} << "txtmassz"
                            << "Info: All vehicles will now be more stable.";
    QTest::newRow("fast") << "mnufastvehicles" << QList<int>{F::Velocity, F::Acceleration} << QStringList{"500", "50"}
                          << "txtvelocity" << "Info: All vehicles are now using the maximum velocity and acceleration.";
    QTest::newRow("monster trucks")
        << "mnuallmonsters" << QList<int>{F::SuspensionUpper, F::SuspensionLower, F::SuspensionBias}
        << QStringList{"0.84", "-0.85", "5"} << "txtsuspupper"
        << "Info: Vehicles turned into monster trucks. Use the tire modes in the default.ide editor to complete.";
    QTest::newRow("damage proof") << "mnuallnodamage" << QList<int>{F::CollisionMultiplier} << QStringList{"0.0"}
                                  << "txtcolmultiplier"
                                  << "Info: All vehicles will now take no damage, unless they are flipped over.";
}

void CarCommandsTest::presets()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, values);
    QFETCH(QString, control);
    QFETCH(QString, status);
    MainFixture f;
    writeHandling(f, kThreeCars);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Selects slot 1 before the preset so that the check after it can show the selection survives
    // the command.
    e->cmbcars()->setCurrentIndex(1);
    // A full copy of the model, used to prove that every field and slot the preset does not name
    // is left as it was.
    const HandlingModel before = e->model();

    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), status);
    // Checks every slot, including unused ones. A field must hold the preset value only when the
    // slot is one of the three loaded cars (slot <= 2) and the field is listed; everything else
    // must match the copy. For example, with mnufastvehicles, slot 1 Velocity must be "500", while
    // slot 5 Velocity must keep its old, empty value.
    for (int slot = 0; slot < kHandlingSlots; ++slot) {
        for (int k = 0; k < HandlingRecord::kFieldCount; ++k) {
            const qsizetype i = fields.indexOf(k);
            QCOMPARE(e->model().car(slot)[k], slot <= 2 && i >= 0 ? values[i] : before.car(slot)[k]);
        }
    }
    // The selected car stays and shows its new values.
    QCOMPARE(e->shownSlot(), 1);
    // The drive type is shown in a combo box and the other preset fields in line edits, so the
    // text is read from whichever kind the control is.
    QObject *shown = e->findChild<QObject *>(control);
    QVERIFY(shown);
    const QString text = qobject_cast<QComboBox *>(shown) ? qobject_cast<QComboBox *>(shown)->currentText()
                                                          : qobject_cast<QLineEdit *>(shown)->text();
    QCOMPARE(text, values[0]);
    // Presets neither rename nor reorder cars, so the list keeps its items.
    QCOMPARE(listItems(e), QStringList({"FIRST", "SECOND", "THIRD"}));
}

// The rows cover removing the first, a middle, the last and the only car. `remaining` gives the
// names in file order.
void CarCommandsTest::removeCar_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("remaining");
    const QStringList four{"ALPHA", "BRAVO", "CHARLIE", "DELTA"};
    QTest::newRow("first") << four << 0 << QStringList{"BRAVO", "CHARLIE", "DELTA"};
    QTest::newRow("middle") << four << 1 << QStringList{"ALPHA", "CHARLIE", "DELTA"};
    QTest::newRow("last") << four << 3 << QStringList{"ALPHA", "BRAVO", "CHARLIE"};
    QTest::newRow("only car") << QStringList{"ALPHA"} << 0 << QStringList();
}

void CarCommandsTest::removeCar()
{
    QFETCH(QStringList, names);
    QFETCH(int, selected);
    QFETCH(QStringList, remaining);
    MainFixture f;
    QStringList lines;
    for (int i = 0; i < names.size(); ++i)
        lines << carLine(names[i], {{F::Mass, QStringLiteral("%1.5").arg(1000 + i)}});
    writeHandling(f, lines);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // List indices equal table slots, so this selects the car in slot `selected`.
    e->cmbcars()->setCurrentIndex(selected);

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuremovecar")));
    QCOMPARE(f.status(), QStringLiteral("Info: Vehicle has been removed."));
    QCOMPARE(listItems(e), remaining);
    QCOMPARE(tableNames(e), remaining);
    // LastCar falls by one: from 3 to 2 for four cars, and from 0 to -1 when the only car goes.
    QCOMPARE(e->model().LastCar, int(remaining.size()) - 1);
    // The freed slot is empty, so no save writes it again.
    QCOMPARE(e->model().car(int(remaining.size())), HandlingRecord());
    // Whole cars moved with their list items.
    for (int slot = 0; slot < remaining.size(); ++slot)
        QCOMPARE(e->model().car(slot)[F::Mass], QStringLiteral("%1.5").arg(1000 + names.indexOf(remaining[slot])));

    // control() fails the test through QTest::qFail when the window has no child of that name and
    // type.
    auto *box = control<QLineEdit>(e, "txtidentifier");
    auto *mass = control<QLineEdit>(e, "txtmass");
    if (remaining.isEmpty()) {
        // Nothing left to show or to remove.
        QCOMPARE(e->shownSlot(), -1);
        QCOMPARE(box->text(), QString());
        QCOMPARE(mass->text(), QString());
        // A second removal with no cars left must report an error and keep LastCar at -1.
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuremovecar")));
        QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
        QCOMPARE(e->model().LastCar, -1);
    } else {
        // The first car is selected and shown, whichever went.
        QCOMPARE(e->shownSlot(), 0);
        QCOMPARE(box->text(), remaining[0]);
        QCOMPARE(mass->text(), e->model().car(0)[F::Mass]);
    }

    // A preset afterwards reaches the remaining cars only; the save writes them alone.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuallfours")));
    QCOMPARE(e->model().car(int(remaining.size()))[F::DriveType], QString());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    // The saved file must list exactly the remaining cars, in order. It holds no car at all when
    // the only car was removed.
    QCOMPARE(namesInFile(gameHandlingPath(f)), remaining);
}

void CarCommandsTest::restoreOriginalLine_data()
{
    // In the "no line" row, the car is renamed to a name the backup lacks. The lookup then uses
    // the current name, and the error quotes it.
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("renameTo"); // "" keeps the name
    QTest::addColumn<QString>("restoredName"); // "" when nothing is restored
    QTest::addColumn<QString>("status");
    QTest::newRow("own line") << "BANSHEE" << "" << "BANSHEE" << "Info: Original line for 'BANSHEE' restored.";
    // The backup lists BUSDEPOT before BUS: the first line that begins with the name wins.
    QTest::newRow("longer name first") << "BUS" << "" << "BUSDEPOT" << "Info: Original line for 'BUS' restored.";
    QTest::newRow("no line") << "BANSHEE" << "NOSUCHCAR" << "" << "Error: Could not find original line for 'NOSUCHCAR'.";
}

void CarCommandsTest::restoreOriginalLine()
{
    QFETCH(QString, car);
    QFETCH(QString, renameTo);
    QFETCH(QString, restoredName);
    QFETCH(QString, status);
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Uses the fixture's own handling.cfg. findText gives -1 for a missing item, so this also
    // checks that the fixture lists the car.
    const int slot = e->cmbcars()->findText(car);
    QVERIFY(slot > 0);
    e->cmbcars()->setCurrentIndex(slot);
    if (!renameTo.isEmpty())
        retype(e->txtidentifier(), renameTo);
    retype(control<QLineEdit>(e, "txtmass"), QStringLiteral("4321.0"));
    // The count and a copy of the model, kept to show that the restore replaces one car in place
    // rather than adding or removing one.
    const int count = e->cmbcars()->count();
    const HandlingModel before = e->model();

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurestorecar")));
    QCOMPARE(f.status(), status);
    QCOMPARE(e->cmbcars()->count(), count);
    QCOMPARE(e->model().LastCar, before.LastCar);
    QCOMPARE(e->shownSlot(), slot);
    if (restoredName.isEmpty()) {
        // When nothing is restored, the table keeps even the typed name and mass.
        QVERIFY(e->model().table == before.table);
        return;
    }
    // backupCar is called without a new name, so the restored car carries the backup line's own
    // name. For BUS, the slot takes BUSDEPOT's line and name.
    QCOMPARE(e->model().car(slot), backupCar(restoredName));
    // The list item, the rename box and the fields show the restored car.
    QCOMPARE(e->cmbcars()->itemText(slot), restoredName);
    QCOMPARE(e->txtidentifier()->text(), restoredName);
    QCOMPARE(control<QLineEdit>(e, "txtmass")->text(), backupCar(restoredName)[F::Mass]);
    // Every other car up to the old LastCar must be untouched.
    for (int other = 0; other <= before.LastCar; ++other) {
        if (other != slot)
            QCOMPARE(e->model().car(other), before.car(other));
    }
}

void CarCommandsTest::addNewCar_data()
{
    QTest::addColumn<QStringList>("answers"); // "" is Cancel
    QTest::addColumn<QString>("added");       // "" when nothing is added
    QTest::addColumn<QString>("status");      // "" when the status line is left alone
    // The typed name "mycar" is stored upper-cased as MYCAR, while the status repeats it as typed.
    // The source name is matched as given, so "kuruma" is not found in the next row.
    QTest::newRow("lower-case name") << QStringList{"mycar", "KURUMA"} << "MYCAR"
                                     << "Info: New car 'mycar' has been created using the original 'KURUMA' stats.";
    QTest::newRow("source in lower case") << QStringList{"MYCAR", "kuruma"} << ""
                                          << "Error: Could not find the original 'kuruma' stats.";
    QTest::newRow("cancel the name") << QStringList{""} << "" << "";
    QTest::newRow("cancel the source") << QStringList{"MYCAR", ""} << "" << "";
    // A comment line of the backup holds no car to copy.
    QTest::newRow("source a comment") << QStringList{"MYCAR", "; A"} << ""
                                      << "Error: Could not find the original '; A' stats.";
    // A name the save would refuse, or another car's, is refused before the
    // source is asked for.
    QTest::newRow("name with a blank") << QStringList{"MY CAR"} << ""
                                       << "Error: Cannot add the car 'MY CAR': its name holds a blank or tab.";
    QTest::newRow("name of blanks") << QStringList{"  "} << ""
                                    << "Error: Cannot add the car '  ': its name holds a blank or tab.";
    QTest::newRow("name as a comment") << QStringList{";X"} << ""
                                       << "Error: Cannot add the car ';X': its name begins with ';' and would read "
                                          "back as a comment.";
    QTest::newRow("name the file cannot hold") << QStringList{"CAR\u20ac"} << ""
                                               << "Error: Cannot add the car 'CAR\u20ac': its name holds the character "
                                                  "'\u20ac', which the file cannot hold.";
    // "third" is matched against THIRD after upper-casing. That car sits in slot 2 and is reported
    // as car #3, since car numbers start at 1.
    QTest::newRow("another car's name") << QStringList{"third"} << ""
                                        << "Error: Cannot add the car 'THIRD': car #3 has that name, and the game "
                                           "would read only the later of the two.";
}

void CarCommandsTest::addNewCar()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, added);
    QFETCH(QString, status);
    MainFixture f;
    writeHandling(f, kThreeCars);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Selects slot 1 so that the refused and cancelled rows can show the selection unchanged.
    e->cmbcars()->setCurrentIndex(1);
    const HandlingModel before = e->model();
    const QString statusBefore = f.status();

    // Answers are queued by prompt text. allAnswered checks that each queued answer was used, and
    // unexpected checks that no other dialog appeared. So a refused name must end the command
    // before the source prompt.
    f.dialogs.expectInput(QStringLiteral("Enter the name of your new car:"), answers[0]);
    if (answers.size() > 1)
        f.dialogs.expectInput(QStringLiteral("Enter the name of the car to use data from:"), answers[1]);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuaddcar")));
    QVERIFY(f.dialogs.allAnswered());
    QVERIFY(f.dialogs.unexpected().isEmpty());
    // The number of dialogs seen equals the number of answers. A cancelled or refused name
    // therefore asks only one question.
    QCOMPARE(f.dialogs.seen.size(), answers.size());
    QCOMPARE(f.dialogs.seen[0].title, QStringLiteral("Add New Car"));
    QCOMPARE(f.dialogs.seen[0].defaultText, QStringLiteral("NEWCAR"));
    if (answers.size() > 1) {
        QCOMPARE(f.dialogs.seen[1].text, QStringLiteral("Enter the name of the car to use data from:\r\n\r\n"
                                                        "The editor will read the original data of the car from the "
                                                        "backup file."));
        QCOMPARE(f.dialogs.seen[1].title, QStringLiteral("Add New Car"));
        QCOMPARE(f.dialogs.seen[1].defaultText, QStringLiteral("KURUMA"));
    }
    // A cancel leaves the status line as it was before the command.
    QCOMPARE(f.status(), status.isEmpty() ? statusBefore : status);

    if (added.isEmpty()) {
        QVERIFY(e->model().table == before.table);
        QCOMPARE(e->model().LastCar, 2);
        QCOMPARE(listItems(e), QStringList({"FIRST", "SECOND", "THIRD"}));
        QCOMPARE(e->shownSlot(), 1);
        return;
    }
    // The new car is the last slot and the last list item, selected and shown.
    QCOMPARE(e->model().LastCar, 3);
    QCOMPARE(listItems(e), QStringList({"FIRST", "SECOND", "THIRD", added}));
    QCOMPARE(e->shownSlot(), 3);
    QCOMPARE(e->txtidentifier()->text(), added);
    // The new car must be KURUMA's backup line parsed under the new name.
    QCOMPARE(e->model().car(3), backupCar(QStringLiteral("KURUMA"), added));
    // The mass does not depend on the name, so KURUMA's own backup record gives the value the mass
    // box must show.
    QCOMPARE(control<QLineEdit>(e, "txtmass")->text(), backupCar(QStringLiteral("KURUMA"))[F::Mass]);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    // The save appends the new car after the three loaded ones.
    QCOMPARE(namesInFile(gameHandlingPath(f)), QStringList({"FIRST", "SECOND", "THIRD", added}));
}

void CarCommandsTest::addNewCarShowsFirstCarOnTheWay()
{
    // As for every new car, the first car is selected before the new one, so
    // its handlers run; showing it leaves its one-digit flags as they are.
    MainFixture f;
    // FIRST gets the one-digit flags "0" and SECOND a four-digit value. The check afterwards shows
    // that passing over FIRST while adding a car stores nothing new for it.
    writeHandling(f, {carLine(QStringLiteral("FIRST"), {{F::Flags, QStringLiteral("0")}}),
                      carLine(QStringLiteral("SECOND"), {{F::Flags, QStringLiteral("2001")}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    e->cmbcars()->setCurrentIndex(1);
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("0"));
    f.dialogs.expectInput(QStringLiteral("Enter the name of your new car:"), QStringLiteral("NEW"));
    f.dialogs.expectInput(QStringLiteral("Enter the name of the car to use data from:"), QStringLiteral("KURUMA"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuaddcar")));
    // Two loaded cars plus the new one put the new car in slot 2, and it is the one left shown.
    QCOMPARE(e->shownSlot(), 2);
    QCOMPARE(e->model().car(0)[F::Flags], QStringLiteral("0"));
}

void CarCommandsTest::addNewCarWhenFull()
{
    MainFixture f;
    QStringList lines;
    // Fills every one of the kHandlingSlots slots, so there is no room for another car.
    for (int i = 0; i < kHandlingSlots; ++i)
        lines << carLine(QStringLiteral("CAR%1").arg(i));
    writeHandling(f, lines);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QCOMPARE(e->cmbcars()->count(), kHandlingSlots);

    // Refused before any question.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuaddcar")));
    // The full table is refused before any dialog is shown.
    QVERIFY(f.dialogs.seen.isEmpty());
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(QStringLiteral("201")), qPrintable(f.status()));
    QCOMPARE(e->cmbcars()->count(), kHandlingSlots);
    QCOMPARE(e->model().LastCar, kHandlingSlots - 1);

    // A removal makes room again.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuremovecar")));
    f.dialogs.expectInput(QStringLiteral("Enter the name of your new car:"), QStringLiteral("LATE"));
    f.dialogs.expectInput(QStringLiteral("Enter the name of the car to use data from:"), QStringLiteral("KURUMA"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuaddcar")));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(e->cmbcars()->count(), kHandlingSlots);
    QCOMPARE(e->cmbcars()->itemText(kHandlingSlots - 1), QStringLiteral("LATE"));
    QCOMPARE(e->shownSlot(), kHandlingSlots - 1);
}

void CarCommandsTest::missingBackup_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("restore") << "mnurestorecar";
    QTest::newRow("add") << "mnuaddcar";
}

void CarCommandsTest::missingBackup()
{
    QFETCH(QString, item);
    MainFixture f;
    writeHandling(f, kThreeCars);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // QFile::remove returns false when the file is absent, so this also checks that the fixture
    // provides the backup in the program folder.
    const QString backup = programFile(f, "handling.backup");
    QVERIFY(QFile::remove(backup));
    // Edits THIRD's mass before the command, so the check can show that a failed command keeps the
    // unsaved edit.
    e->cmbcars()->setCurrentIndex(2);
    retype(control<QLineEdit>(e, "txtmass"), QStringLiteral("4321.0"));
    const HandlingModel before = e->model();

    // The add command asks both questions before it reads the backup, so both answers are queued,
    // and allAnswered checks that both were used.
    if (item == QStringLiteral("mnuaddcar")) {
        f.dialogs.expectInput(QStringLiteral("Enter the name of your new car:"), QStringLiteral("MYCAR"));
        f.dialogs.expectInput(QStringLiteral("Enter the name of the car to use data from:"), QStringLiteral("KURUMA"));
    }
    QVERIFY(triggerAction(f.main.get(), item));
    QVERIFY(f.dialogs.allAnswered());
    // The error must name the full path of the missing backup.
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot read '") + backup + u'\''), qPrintable(f.status()));
    QVERIFY(e->model().table == before.table);
    QCOMPARE(e->model().LastCar, 2);
    QCOMPARE(listItems(e), QStringList({"FIRST", "SECOND", "THIRD"}));
    QCOMPARE(e->shownSlot(), 2);
}

void CarCommandsTest::errorReport()
{
    MainFixture f;
    // ALPHA is valid. The second car has a 15-character name, a mass of 0 and a non-numeric
    // velocity, and GAMMA's traction is just over 2. So two cars have errors.
    writeHandling(f, {carLine(QStringLiteral("ALPHA")),
                      carLine(QStringLiteral("ABCDEFGHIJKLMNO"), {{F::Mass, "0"}, {F::Velocity, "fast"}}),
                      carLine(QStringLiteral("GAMMA"), {{F::TractionMultiplier, "2.01"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QString path = programFile(f, "error-report.txt");
    // Each car with errors gets its name, its 1-based number and one line per failing field,
    // followed by a blank line. The file then ends with one more blank line. ALPHA does not
    // appear.
    const QByteArray expected = "Errors found in 2 cars. Error report completed on 3 Aug 2002 09:05:07.\r\n"
                                "\r\n"
                                "ABCDEFGHIJKLMNO #2\r\n"
                                "Name [Text]. Range: 0 to 14. Data length '15' is out of range.\r\n"
                                "Mass [Number]. Range: 1 to 50000. '0' is out of range.\r\n"
                                "Velocity [Number]. 'fast' is not a number.\r\n"
                                "\r\n"
                                "GAMMA #3\r\n"
                                "Traction Multiplier [Number]. Range: 0.5 to 2. '2.01' is out of range.\r\n"
                                "\r\n"
                                "\r\n";

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuerrorreport")));
    QCOMPARE(f.status(), QStringLiteral("Info: Error report is complete."));
    QCOMPARE(TestEnv::readFile(path), expected);
    // The report is opened once, through the launcher, as a local file URL.
    QCOMPARE(f.launcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});

    // A second report replaces the first and reads the table as it is now.
    e->cmbcars()->setCurrentIndex(2);
    retype(control<QLineEdit>(e, "txtmultiplier"), QStringLiteral("1.5"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuerrorreport")));
    // Cutting the text before "GAMMA #3" leaves it ending after car #2's blank line. The added
    // CRLF restores the same trailing blank line as the first report.
    QByteArray second = expected.left(expected.indexOf("GAMMA #3")) + "\r\n";
    second.replace("in 2 cars", "in 1 cars");
    QCOMPARE(TestEnv::readFile(path), second);
    // Each report is opened again, so the launcher has now seen two URLs.
    QCOMPARE(f.launcher.urls.size(), 2);
}

void CarCommandsTest::lists_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("text");
    // The identifier list is sorted by name. The others are sorted from highest value down, and
    // numbers lose a trailing ".0" ("25.0" is shown as "25", while "2200.5" stays).
    QTest::newRow("identifier") << "mnulistvehicleidentifier" << "identifier"
                                << QByteArray("Sorted list of each vehicles identifier.\r\n\r\n"
                                              "IDAHO\r\nLANDSTAL\r\nSTINGER\r\n");
    // The sort is numeric: 30.5 comes above 25 and 9.8 below it, which a text sort would not give.
    // Names are padded so that each value starts at column 18: "IDAHO:" gets 12 blanks and
    // "LANDSTAL:" gets 9.
    QTest::newRow("acceleration") << "mnulistvehicleacc" << "acceleration"
                                  << QByteArray("Sorted list of each vehicles acceleration speed, highest at the top.\r\n\r\n"
                                                "LANDSTAL:         30.5\r\n"
                                                "IDAHO:            25\r\n"
                                                "STINGER:          9.8\r\n");
    QTest::newRow("velocity") << "mnulistvehiclevelocity" << "velocity"
                              << QByteArray("Sorted list of each vehicles maximum velocity in Km/H, highest at the top."
                                            "\r\n\r\n"
                                            "STINGER:          185\r\n"
                                            "LANDSTAL:         160\r\n"
                                            "IDAHO:            130\r\n");
    QTest::newRow("mass") << "mnulistvehiclemass" << "mass"
                          << QByteArray("Sorted list of each vehicles mass in KG, highest at the top.\r\n\r\n"
                                        "LANDSTAL:         2200.5\r\n"
                                        "IDAHO:            1700\r\n"
                                        "STINGER:          1400\r\n");
    // Money values are written with a '$' and start two columns later, at column 20: "STINGER:"
    // gets 12 blanks here instead of 10.
    QTest::newRow("money") << "mnulistvehiclemoney" << "money"
                           << QByteArray("Sorted list of each vehicles money value, highest at the top.\r\n\r\n"
                                         "STINGER:            $40000\r\n"
                                         "LANDSTAL:           $22000\r\n"
                                         "IDAHO:              $15000\r\n");
}

void CarCommandsTest::lists()
{
    QFETCH(QString, item);
    QFETCH(QString, word);
    QFETCH(QByteArray, text);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("STINGER"), {{F::Mass, "1400.0"},
                                                          {F::Velocity, "185.0"},
                                                          {F::Acceleration, "9.8"},
                                                          {F::MonetaryValue, "40000"}}),
                      carLine(QStringLiteral("IDAHO"), {{F::Mass, "1700.0"},
                                                        {F::Velocity, "130.0"},
                                                        {F::Acceleration, "25.0"},
                                                        {F::MonetaryValue, "15000"}}),
                      carLine(QStringLiteral("LANDSTAL"), {{F::Mass, "2200.5"},
                                                           {F::Velocity, "160.0"},
                                                           {F::Acceleration, "30.5"},
                                                           {F::MonetaryValue, "22000"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Lists are written to tempfile.txt in the program folder and opened from there.
    const QString path = programFile(f, "tempfile.txt");

    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), QStringLiteral("Info: The '%1' list has been made, saved and shown.").arg(word));
    QCOMPARE(TestEnv::readFile(path), text);
    QCOMPARE(f.launcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    // Made again from scratch: the same list, not a longer one.
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(TestEnv::readFile(path), text);
    QCOMPARE(f.launcher.urls.size(), 2);
}

void CarCommandsTest::listFailures_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("status");
    const QStringList good{carLine(QStringLiteral("FIRST"))};
    // The list word must match exactly: an unknown word is refused, and so is a known word in
    // another case.
    QTest::newRow("unknown word") << good << "speed" << "Error: The 'speed' list cannot be made: there is no such list.";
    QTest::newRow("word in upper case") << good << "Mass" << "Error: The 'Mass' list cannot be made: there is no such list.";
    // A value the list cannot use is named together with its car and that car's 1-based number.
    QTest::newRow("velocity not a number")
        << QStringList{carLine(QStringLiteral("FIRST")), carLine(QStringLiteral("SECOND"), {{F::Velocity, "fast"}})}
        << "velocity" << "Error: The 'velocity' list cannot be made: 'SECOND' #2 has the velocity 'fast', which cannot be used.";
    QTest::newRow("acceleration too long")
        << QStringList{carLine(QStringLiteral("FIRST"), {{F::Acceleration, "25.125"}})} << "acceleration"
        << "Error: The 'acceleration' list cannot be made: 'FIRST' #1 has the acceleration '25.125', which cannot be used.";
    QTest::newRow("money not a number")
        << QStringList{carLine(QStringLiteral("FIRST"), {{F::MonetaryValue, "1e"}})} << "money"
        << "Error: The 'money' list cannot be made: 'FIRST' #1 has the money value '1e', which cannot be used.";
    QTest::newRow("no cars") << QStringList{QStringLiteral("; no cars")} << "identifier"
                             << "Error: The 'identifier' list cannot be made: there are no cars.";
}

void CarCommandsTest::listFailures()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, word);
    QFETCH(QString, status);
    MainFixture f;
    writeHandling(f, lines);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // An old list is neither replaced nor shown as if it were the new one.
    const QString path = programFile(f, "tempfile.txt");
    // Writes an older list first, to show that a failed list neither overwrites it nor opens it.
    TestEnv::writeFile(path, "an older list\r\n");

    // Calls ShowList directly, because words like 'speed' and 'Mass' have no menu item.
    e->ShowList(word);
    QCOMPARE(f.status(), status);
    QCOMPARE(TestEnv::readFile(path), QByteArray("an older list\r\n"));
    QVERIFY(f.launcher.urls.isEmpty());
}

void CarCommandsTest::outputFailures_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    // When viewerFails is false, the output folder is missing instead. Those rows check the status
    // by prefix, so their status column is empty.
    QTest::addColumn<bool>("viewerFails"); // else the folder is missing
    QTest::addColumn<QString>("status");   // for a viewer that fails
    QTest::newRow("report: no folder") << "mnuerrorreport" << "error-report.txt" << false << "";
    QTest::newRow("list: no folder") << "mnulistvehiclemass" << "tempfile.txt" << false << "";
    QTest::newRow("report: no viewer")
        << "mnuerrorreport" << "error-report.txt" << true
        << "Error: The error report was saved as '%1', but no program to show it could be started.";
    QTest::newRow("list: no viewer") << "mnulistvehiclemass" << "tempfile.txt" << true
                                     << "Error: The 'mass' list was saved as '%1', but no program to show it could be "
                                        "started.";
}

void CarCommandsTest::outputFailures()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    QFETCH(bool, viewerFails);
    QFETCH(QString, status);
    MainFixture f;
    writeHandling(f, kThreeCars);
    QVERIFY(openCarStats(f));
    if (viewerFails) {
        // With the launcher set to fail, the file is still written, one launch is still attempted,
        // and the status names the saved path.
        f.launcher.succeed = false;
        const QString path = f.env.programDir() + file;
        QVERIFY(triggerAction(f.main.get(), item));
        QCOMPARE(f.status(), status.arg(path));
        // The file itself was written.
        QVERIFY(TestEnv::readFile(path).endsWith("\r\n"));
        QCOMPARE(f.launcher.urls.size(), 1);
        return;
    }
    // Points the kTarnquillPath setting at a folder that does not exist. The expected path shows
    // that reports and lists are written under that setting's folder.
    const QString folder = f.env.programDir() + QStringLiteral("missing/");
    reg::set(kTarnquillPath, folder);
    QVERIFY(triggerAction(f.main.get(), item));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot write '") + folder + file + u'\''),
             qPrintable(f.status()));
    // Neither the report's nor the list's success wording may appear after a write failure.
    QVERIFY(!f.status().contains(QStringLiteral("complete")));
    QVERIFY(!f.status().contains(QStringLiteral("has been made")));
    QVERIFY(f.launcher.urls.isEmpty());
}

void CarCommandsTest::fullNames()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("BELLYUP")), carLine(QStringLiteral("KURUMA")),
                      carLine(QStringLiteral("MYCAR"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QAction *toggle = action(f.main.get(), QStringLiteral("mnufullnames"));
    // The toggle's text names the mode it would switch to, so it changes on each run of the
    // command.
    QCOMPARE(toggle->text(), QStringLiteral("Show Full Car Names"));
    e->cmbcars()->setCurrentIndex(1);

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnufullnames")));
    QCOMPARE(toggle->text(), QStringLiteral("Show Identifiers"));
    QVERIFY(e->FullNamesShown);
    // BELLYUP and KURUMA are listed by their full names. MYCAR has none shown, so it keeps its
    // identifier.
    QCOMPARE(listItems(e), QStringList({"Triads Fish Van", "Kuruma", "MYCAR"}));
    // Renaming is turned off while full names are shown, but the rename box still holds the
    // identifier, and the table names are unchanged.
    QVERIFY(!e->txtidentifier()->isEnabled());
    QVERIFY(!e->lblrename()->isEnabled());
    QCOMPARE(e->shownSlot(), 1);
    QCOMPARE(e->txtidentifier()->text(), QStringLiteral("KURUMA"));
    QCOMPARE(tableNames(e), QStringList({"BELLYUP", "KURUMA", "MYCAR"}));

    // A car added meanwhile is listed under its identifier; a removal keeps the other names.
    f.dialogs.expectInput(QStringLiteral("Enter the name of your new car:"), QStringLiteral("stinger"));
    f.dialogs.expectInput(QStringLiteral("Enter the name of the car to use data from:"), QStringLiteral("KURUMA"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuaddcar")));
    QCOMPARE(listItems(e), QStringList({"Triads Fish Van", "Kuruma", "MYCAR", "STINGER"}));
    // Removes MYCAR from slot 2. The first car is then shown, so the rename box holds BELLYUP.
    e->cmbcars()->setCurrentIndex(2);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuremovecar")));
    QCOMPARE(listItems(e), QStringList({"Triads Fish Van", "Kuruma", "STINGER"}));
    QCOMPARE(e->txtidentifier()->text(), QStringLiteral("BELLYUP"));

    // The lists and the saved file keep the identifiers.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnulistvehicleidentifier")));
    // The identifier list and the saved file use identifiers, whatever the list box shows.
    QCOMPARE(TestEnv::readFile(programFile(f, "tempfile.txt")),
             QByteArray("Sorted list of each vehicles identifier.\r\n\r\nBELLYUP\r\nKURUMA\r\nSTINGER\r\n"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QCOMPARE(namesInFile(gameHandlingPath(f)), QStringList({"BELLYUP", "KURUMA", "STINGER"}));

    // Back to identifiers, taken from the table; renaming works again.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnufullnames")));
    QCOMPARE(toggle->text(), QStringLiteral("Show Full Car Names"));
    QVERIFY(!e->FullNamesShown);
    QCOMPARE(listItems(e), QStringList({"BELLYUP", "KURUMA", "STINGER"}));
    QVERIFY(e->txtidentifier()->isEnabled());
    QVERIFY(e->lblrename()->isEnabled());
    // A lower-case rename is stored upper-cased, in both the table and the list item.
    retype(e->txtidentifier(), QStringLiteral("fishvan"));
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("FISHVAN"));
    QCOMPARE(e->cmbcars()->itemText(0), QStringLiteral("FISHVAN"));
}

void CarCommandsTest::togglesFollowANewWindow()
{
    // A reopened editor shows identifiers and its comments, so the toggles
    // offer full names and hiding again.
    MainFixture f;
    QVERIFY(openCarStats(f));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnufullnames")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnushowhidecomments")));
    // Closing the editor asks whether to save. Answering No closes it without writing.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer::No);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucloseall")));
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // The toggles' texts are reset to match the new window, which shows identifiers and comments.
    QCOMPARE(action(f.main.get(), QStringLiteral("mnufullnames"))->text(), QStringLiteral("Show Full Car Names"));
    QCOMPARE(action(f.main.get(), QStringLiteral("mnushowhidecomments"))->text(), QStringLiteral("Hide Comments"));
    // The first toggle on the new window therefore switches it to full names.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnufullnames")));
    QVERIFY(e->FullNamesShown);
}

// Defines main() for this test program. The slot bodies below it are ordinary member definitions
// of the class declared above.
QTEST_MAIN(CarCommandsTest)
#include "tst_carcommands.moc"

void CarCommandsTest::commandsRepeatedOnAHandEditedFile_data()
{
    // `fields` lists what a command may change. It is empty for commands that must leave every
    // game-read value alone.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("fields"); // what the command says it changes
    QTest::addColumn<int>("times");
    const QList<int> none;
    // Pairs each menu action with its fields. Each pair becomes two rows, one for a single run and
    // one for 25 runs.
    const struct {
        const char *item;
        QList<int> fields;
    } items[] = {
        {"mnuallfours", {F::DriveType}},
        {"mnunoflips", {F::CenterMassZ}},
        {"mnufastvehicles", {F::Velocity, F::Acceleration}},
        {"mnuallmonsters", {F::SuspensionUpper, F::SuspensionLower, F::SuspensionBias}},
        {"mnuallnodamage", {F::CollisionMultiplier}},
        {"mnufullnames", none},
        {"mnuclscarcomments", none},
        {"mnushowhidecomments", none},
        {"mnujumpstats", none},
        {"mnuerrorreport", none},
        {"mnulistvehiclemoney", none},
        {"mnulistvehicleidentifier", none},
    };
    // Row names read, for example, "mnuallfours 25 times".
    for (const auto &i : items) {
        for (int times : {1, 25})
            QTest::addRow("%s %d times", i.item, times) << QString::fromLatin1(i.item) << i.fields << times;
    }
}

void CarCommandsTest::commandsRepeatedOnAHandEditedFile()
{
    // Run once or many times on values in odd forms, then saved: the game
    // reads only what the command says it changed differently.
    QFETCH(QString, item);
    QFETCH(QList<int>, fields);
    QFETCH(int, times);
    MainFixture f;
    // The file holds forms a hand might write: a leading tab and blank, a lower-case name, signs
    // and leading zeros, exponents, " \t " separators, values with letters, and ODD listed twice.
    writeHandling(f, {QStringLiteral("; edited by hand"),
                      QStringLiteral("\t ") + carLine(QStringLiteral("kuruma"), {{F::PercentSubmerged, QStringLiteral("+75")},
                                                                                 {F::Gears, QStringLiteral("05")},
                                                                                 {F::ABS, QStringLiteral("+1")},
                                                                                 {F::Flags, QStringLiteral("0x2001")}}),
                      carColumns(QStringLiteral("BUS")).join(QStringLiteral(" \t ")),
                      carLine(QStringLiteral("ODD"), {{F::MonetaryValue, QStringLiteral("1e3")},
                                                      {F::PercentSubmerged, QStringLiteral("9.5")},
                                                      {F::Mass, QStringLiteral("+1.5e3")},
                                                      {F::ABS, QStringLiteral("1.0")},
                                                      {F::Flags, QStringLiteral("20G")},
                                                      {F::FrontLights, QStringLiteral("01")}}),
                      carLine(QStringLiteral("ODD"), {{F::Mass, QStringLiteral("900.0")}})});
    // The raw bytes before the editor opens, read later as the game would read them.
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // The comment line takes no slot, so index 2 is the first ODD line.
    e->cmbcars()->setCurrentIndex(2);
    for (int i = 0; i < times; ++i)
        QVERIFY(triggerAction(f.main.get(), item));
    // Only the list commands may end with an error here, since some of the odd values may not be
    // usable for a list.
    QVERIFY(!f.status().startsWith(QStringLiteral("Error")) || item.startsWith(QStringLiteral("mnulist")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // Reads both files as the game would. Car by car, every field outside `fields` must read the
    // same before and after.
    const game::Reading was = game::readHandling(before);
    const game::Reading now = game::readHandling(TestEnv::readFile(gameHandlingPath(f)));
    QCOMPARE(now.size(), was.size());
    for (qsizetype car = 0; car < was.size(); ++car) {
        for (int k = 0; k < HandlingRecord::kFieldCount; ++k) {
            if (!fields.contains(k))
                QCOMPARE(now[car].value(k), was[car].value(k));
        }
    }
}

namespace {
// BANSHEE twice, told apart by their mass.
const QStringList kTwoBanshees = {carLine(QStringLiteral("BANSHEE"), {{F::Mass, QStringLiteral("1001.0")}}),
                                  carLine(QStringLiteral("TAXI")),
                                  carLine(QStringLiteral("BANSHEE"), {{F::Mass, QStringLiteral("1003.0")}})};
} // namespace

void CarCommandsTest::commandsOnACarListedTwice_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("items"); // the car list afterwards
    QTest::addColumn<QStringList>("masses"); // of the cars afterwards
    // The labels of the two BANSHEE lines while both are listed. The later line is the one the
    // game reads.
    const QStringList both{"BANSHEE (1 of 2)", "TAXI", "BANSHEE (2 of 2, read by the game)"};
    // Removing the earlier, unread line leaves a single BANSHEE, so its list item loses the mark.
    QTest::newRow("remove the line the game does not read")
        << "mnuremovecar" << 0
        << "Info: Vehicle has been removed; the game did not read that 'BANSHEE' line and goes on reading the later "
           "one, car #2."
        << QStringList{"TAXI", "BANSHEE"} << QStringList{"1700.0", "1003.0"};
    // Removing the line the game reads leaves the earlier one, mass 1001.0, as the car the game
    // reads.
    QTest::newRow("remove the line the game reads")
        << "mnuremovecar" << 2
        << "Info: Vehicle has been removed; the game read that 'BANSHEE' line and now reads the earlier one, car #1, in "
           "its place."
        << QStringList{"BANSHEE", "TAXI"} << QStringList{"1001.0", "1700.0"};
    // A restore on the unread copy is refused and changes nothing. Slots 0 and 2 are reported as
    // cars #1 and #3.
    QTest::newRow("restore the line the game does not read")
        << "mnurestorecar" << 0
        << "Error: Original line for 'BANSHEE' was not restored into car #1: the game does not read that line but the "
           "later 'BANSHEE' line, car #3; restore that one."
        << both << QStringList{"1001.0", "1700.0", "1003.0"};
    // A restore on the line the game reads replaces only that car's mass, with the backup's value.
    QTest::newRow("restore the line the game reads")
        << "mnurestorecar" << 2 << "Info: Original line for 'BANSHEE' restored." << both
        << QStringList{"1001.0", "1700.0", backupCar(QStringLiteral("BANSHEE"))[F::Mass]};
}

void CarCommandsTest::commandsOnACarListedTwice()
{
    QFETCH(QString, item);
    QFETCH(int, selected);
    QFETCH(QString, status);
    QFETCH(QStringList, items);
    QFETCH(QStringList, masses);
    MainFixture f;
    writeHandling(f, kTwoBanshees);
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QCOMPARE(listItems(e), QStringList({"BANSHEE (1 of 2)", "TAXI", "BANSHEE (2 of 2, read by the game)"}));
    e->cmbcars()->setCurrentIndex(selected);

    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), status);
    QCOMPARE(listItems(e), items);
    QStringList now;
    // The masses in slot order show which record survived or was changed.
    for (int slot = 0; slot <= e->model().LastCar; ++slot)
        now << e->model().car(slot)[F::Mass];
    QCOMPARE(now, masses);
}

void CarCommandsTest::copyLabelsFollowTheNames()
{
    MainFixture f;
    writeHandling(f, kTwoBanshees);
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // The rename box shows the name alone.
    QCOMPARE(e->txtidentifier()->text(), QStringLiteral("BANSHEE"));

    // Renamed, the first is a car of its own; named back, a copy again.
    retype(e->txtidentifier(), QStringLiteral("banshee2"));
    QCOMPARE(listItems(e), QStringList({"BANSHEE2", "TAXI", "BANSHEE"}));
    retype(e->txtidentifier(), QStringLiteral("banshee"));
    QCOMPARE(listItems(e), QStringList({"BANSHEE (1 of 2)", "TAXI", "BANSHEE (2 of 2, read by the game)"}));

    // Full names are marked alike, and identifiers come back marked.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnufullnames")));
    QCOMPARE(listItems(e), QStringList({"Banshee (1 of 2)", "Taxi", "Banshee (2 of 2, read by the game)"}));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnufullnames")));
    QCOMPARE(listItems(e), QStringList({"BANSHEE (1 of 2)", "TAXI", "BANSHEE (2 of 2, read by the game)"}));

    // A name typed to be another car's is marked at once.
    e->cmbcars()->setCurrentIndex(1);
    // Renaming TAXI to BANSHEE makes three copies at once. Only the last one is marked as read by
    // the game.
    retype(e->txtidentifier(), QStringLiteral("BANSHEE"));
    QCOMPARE(listItems(e), QStringList({"BANSHEE (1 of 3)", "BANSHEE (2 of 3)", "BANSHEE (3 of 3, read by the game)"}));
    // Renaming it back to TAXI lets the save match the original file.
    retype(e->txtidentifier(), QStringLiteral("TAXI"));

    // The file gets the names, never the marks: the game reads it as before.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    QCOMPARE(namesInFile(gameHandlingPath(f)), QStringList({"BANSHEE", "TAXI", "BANSHEE"}));
    // game::compare returns an empty string when both readings agree.
    QCOMPARE(game::compare(game::readHandling(before), game::readHandling(TestEnv::readFile(gameHandlingPath(f)))),
             QString());
}

void CarCommandsTest::commandsRunAgainChangeNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("nothing");
    // Each row has the status of a run that changes values and the status of a run that finds them
    // all in place.
    QTest::newRow("4x4") << "mnuallfours" << "Info: All vehicles are now 4x4's."
                         << "Info: All vehicles are already 4x4's; nothing was changed.";
    QTest::newRow("stable") << "mnunoflips" << "Info: All vehicles will now be more stable."
                            << "Info: All vehicles are already made more stable; nothing was changed.";
    QTest::newRow("fast") << "mnufastvehicles"
                          << "Info: All vehicles are now using the maximum velocity and acceleration."
                          << "Info: All vehicles already use the maximum velocity and acceleration; nothing was "
                             "changed.";
    QTest::newRow("monster trucks")
        << "mnuallmonsters"
        << "Info: Vehicles turned into monster trucks. Use the tire modes in the default.ide editor to complete."
        << "Info: All vehicles are already monster trucks; nothing was changed. Use the tire modes in the "
           "default.ide editor to complete.";
    QTest::newRow("damage proof") << "mnuallnodamage"
                                  << "Info: All vehicles will now take no damage, unless they are flipped over."
                                  << "Info: All vehicles already take no damage, unless they are flipped over; "
                                     "nothing was changed.";
    QTest::newRow("restore") << "mnurestorecar" << "Info: Original line for 'TAXI' restored."
                             << "Info: The car 'TAXI' already has its original data; nothing was changed.";
}

void CarCommandsTest::commandsRunAgainChangeNothing()
{
    // A command that finds every value in place says so instead of claiming
    // its work again: on a second run, and on a first run over a file saved
    // with the values.
    QFETCH(QString, item);
    QFETCH(QString, done);
    QFETCH(QString, nothing);
    MainFixture f;
    // TAXI is added because the restore row needs a car that has a line in the backup fixture.
    writeHandling(f, kThreeCars + QStringList{carLine(QStringLiteral("TAXI"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    e->cmbcars()->setCurrentIndex(3);
    // Sets another status first, so each check sees the command's own status and not one left over
    // from before.
    const auto run = [&](const QString &status) {
        ShowStatus(QStringLiteral("info"), QStringLiteral("Something else"));
        QVERIFY(triggerAction(f.main.get(), item));
        QCOMPARE(f.status(), status);
    };
    const auto save = [&](QByteArray &bytes) {
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
        QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
        bytes = TestEnv::readFile(gameHandlingPath(f));
    };

    const HandlingModel before = e->model();
    run(done);
    // The first run must change the table.
    QVERIFY(e->model().table != before.table);
    const HandlingModel once = e->model();
    QByteArray savedOnce, saved;
    save(savedOnce);

    // The second run must report that nothing changed, and it must leave both the table and the
    // saved bytes as they were.
    run(nothing);
    QVERIFY(e->model().table == once.table);
    save(saved);
    QCOMPARE(saved, savedOnce);

    // Read back from the saved file, the cars have the values already.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer::No);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucloseall")));
    e = openCarStats(f);
    QVERIFY(e);
    e->cmbcars()->setCurrentIndex(3);
    const HandlingModel reread = e->model();
    run(nothing);
    QVERIFY(e->model().table == reread.table);
    save(saved);
    QCOMPARE(saved, savedOnce);
}
