// Options > "Default.IDE" chosen on the real window: each item changes the
// tables, shows its message and the changed record again.
#include "idetest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using C = CarDef;
using P = PedDef;

class IdeMenuTest : public QObject
{
    Q_OBJECT
private slots:
    void showItems_data();
    void showItems();
    void specialCars_data();
    void specialCars();
    void specialCarsHelp();
    void allGangCars();
    void tireSizes_data();
    void tireSizes();
    void specifyTireSize_data();
    void specifyTireSize();
    void specifyWithCommaLocale();
    void listVehicles_data();
    void listVehicles();
    void increaseFrequency_data();
    void increaseFrequency();
    void gangNumbers();
    void pedItems_data();
    void pedItems();
    void itemsNeedTheEditor();
    void commandsWaitForTheLoad_data();
    void commandsWaitForTheLoad();
};

// Each row pairs the object name of a menu item with the group box that item must leave as the
// only visible one.
void IdeMenuTest::showItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::newRow("vehicle") << QStringLiteral("mnuidevehicle") << QStringLiteral("frmvehicle");
    QTest::newRow("ped") << QStringLiteral("mnuideped") << QStringLiteral("frmped");
    QTest::newRow("weapon") << QStringLiteral("mnuideweapon") << QStringLiteral("frmweapon");
    QTest::newRow("wheel") << QStringLiteral("mnuidewheel") << QStringLiteral("frmwheel");
    QTest::newRow("misc") << QStringLiteral("mnuidemisc") << QStringLiteral("frmmisc");
    QTest::newRow("cutscene") << QStringLiteral("mnuidecutscene") << QStringLiteral("frmcutscene");
}

// Asserts that after the item exactly the named group box is visible and every other group box
// found under the editor is hidden.
void IdeMenuTest::showItems()
{
    QFETCH(QString, item);
    QFETCH(QString, panel);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // The ped panel is shown first, so the vehicle row has to switch back from another panel
    // rather than find its panel already up from opening, and the ped row checks that choosing the
    // shown panel again keeps it shown.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuideped")));
    QVERIFY(triggerAction(f.main.get(), item));
    // findChildren walks all descendants, so any group box besides the six panels also counts here
    // and must be hidden unless it carries the expected name.
    const QList<QGroupBox *> panels = e->findChildren<QGroupBox *>();
    for (QGroupBox *p : panels)
        QCOMPARE(p->isVisible(), p->objectName() == panel);
}

// Each row names the item, the vehicle it acts on, the class it must store there and the exact
// status text; the rows with id -1 expect an error and no record changed.
void IdeMenuTest::specialCars_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("id"); // -1: the file lacks it
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("status");
    QTest::newRow("bf") << QStringLiteral("mnucarbf") << 100 << QStringLiteral("executive")
                        << QStringLiteral("Info: The 'bfinjc' will now be driven by peds on normal roads.");
    QTest::newRow("corpse by txd") << QStringLiteral("mnucarcorpse") << 131 << QStringLiteral("poorfamily")
                                   << QStringLiteral("Info: The 'corpse' will now be driven by peds on normal roads.");
    QTest::newRow("toyz missing") << QStringLiteral("mnucartoyz") << -1 << QString()
                                  << QStringLiteral("Error: No vehicle has the game name 'toyz', so nothing was changed.");
    QTest::newRow("borgnine missing") << QStringLiteral("mnucarborgnine") << -1 << QString()
                                      << QStringLiteral("Error: No vehicle has the game name 'borgnin', so nothing was changed.");
}

// Picks the row's vehicle in the list before choosing the item, then checks the three stored
// fields and that the panel shows the changed record again.
void IdeMenuTest::specialCars()
{
    QFETCH(QString, item);
    QFETCH(int, id);
    QFETCH(QString, section);
    QFETCH(QString, status);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // A copy of the whole model, taken before the item runs, so the error rows can compare every
    // vehicle record against it afterwards.
    const IdeModel before = e->model();
    // The vehicle list starts at vehicle 90, so the index is id - 90; for the "bf" row, 100 - 90 =
    // 10, the entry opening() in the window tests sees as "100 [bfinjc]".
    if (id >= 0)
        control<QComboBox>(e, "cmbvehicles")->setCurrentIndex(id - 90);
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), status);
    if (id < 0) {
        // Vehicles 90 through 159 are the 70 entries of the vehicle list, so this loop covers
        // every car record the editor holds.
        for (int v = 90; v <= 159; ++v)
            QCOMPARE(e->model().CarDefs[v], before.CarDefs[v]);
        return;
    }
    // Every special car item stores the same frequency "10" and level "7"; only the class differs
    // from row to row.
    QCOMPARE(e->model().CarDefs[id][C::Class], section);
    QCOMPARE(e->model().CarDefs[id][C::Frequency], QStringLiteral("10"));
    QCOMPARE(e->model().CarDefs[id][C::Level], QStringLiteral("7"));
    // The vehicle shown again.
    QCOMPARE(control<QComboBox>(e, "cmbvehicleclass")->currentText(), section);
    QCOMPARE(control<QLineEdit>(e, "txtlevel")->text(), QStringLiteral("7"));
}

// Opening the submenu alone, with no item chosen, must put the help text in the status bar.
void IdeMenuTest::specialCarsHelp()
{
    MainFixture f;
    QVERIFY(openIde(f));
    test::openMenu(f.main.get(), QStringLiteral("mnuspecialcars"));
    QCOMPARE(f.status(), QStringLiteral("Help: Clicking these cars will make them appear on roads."));
}

// The item gives gang cars a class and a frequency; the status names the vehicles the file lacks,
// and vehicle 134, one of them, must still be an empty Definition afterwards, so the item changes
// only records that exist.
void IdeMenuTest::allGangCars()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuallgangcars")));
    QCOMPARE(f.status(), QStringLiteral("Info: All gang cars enabled (vehicles 134, 135, 136, 137, 138 and 139 are not in the file)."));
    QCOMPARE(e->model().CarDefs[132][C::Class], QStringLiteral("worker"));
    QCOMPARE(e->model().CarDefs[133][C::Frequency], QStringLiteral("10"));
    QCOMPARE(e->model().CarDefs[134], Definition());
}

// Each preset item writes a fixed wheel scale; the size is compared as text, so "50.0" must be
// stored with its ".0".
void IdeMenuTest::tireSizes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("size");
    QTest::newRow("large") << QStringLiteral("mnulargetires") << QStringLiteral("1.7");
    QTest::newRow("extreme") << QStringLiteral("mnutiresextreme") << QStringLiteral("2.2");
    QTest::newRow("maximum") << QStringLiteral("mnutiresmax") << QStringLiteral("3.1");
    QTest::newRow("overclocked") << QStringLiteral("mnutiresovercolocked") << QStringLiteral("50.0");
}

// Vehicle 127 is a car and takes the size, while vehicle 95 stays empty. The text box shows the
// size because the editor shows the vehicle it opened on, entry 0, again after the item.
void IdeMenuTest::tireSizes()
{
    QFETCH(QString, item);
    QFETCH(QString, size);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), QStringLiteral("Info: Extreme tire mode enabled."));
    QCOMPARE(e->model().CarDefs[127][C::WheelScale], size);
    QVERIFY(e->model().CarDefs[95][C::WheelScale].isEmpty()); // a boat has none
    QCOMPARE(control<QLineEdit>(e, "txtwheelscale")->text(), size);
}

// The size is stored as the answer's text, trimmed but not rewritten: " 1.7e2 " is stored as
// "1.7e2" and "2" stays "2". A size above the largest float, as 1e39 is above
// 3.40282346638529e+38, and a text that is no finite number are each refused with their own error
// and leave the record alone.
void IdeMenuTest::specifyTireSize_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored"); // "": nothing changes
    QTest::addColumn<QString>("status"); // "": the status stays
    const QString enabled = QStringLiteral("Info: Extreme tire mode enabled.");
    QTest::newRow("number") << QStringLiteral("1.25") << QStringLiteral("1.25") << enabled;
    QTest::newRow("whole") << QStringLiteral("2") << QStringLiteral("2") << enabled;
    // The game reads the size as a float: an exponent is a number.
    QTest::newRow("exponent") << QStringLiteral("1e3") << QStringLiteral("1e3") << enabled;
    QTest::newRow("fraction and exponent") << QStringLiteral(" 1.7e2 ") << QStringLiteral("1.7e2") << enabled;
    QTest::newRow("beyond a float")
        << QStringLiteral("1e39") << QString()
        << QStringLiteral("Error: The tire size '1e39' was not used: it is beyond the largest number the game holds "
                          "there (3.40282346638529e+38).");
    QTest::newRow("word") << QStringLiteral("abc") << QString()
                          << QStringLiteral("Error: The tire size 'abc' was not used: it is no number the game reads.");
    QTest::newRow("infinity") << QStringLiteral("inf") << QString()
                              << QStringLiteral("Error: The tire size 'inf' was not used: it is no number the game reads.");
    QTest::newRow("cancel") << QString() << QString() << QString();
}

// Queues the answer for the input box, runs the item, and checks the box's title and default text
// before the stored size and the status.
void IdeMenuTest::specifyTireSize()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    QFETCH(QString, status);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // Rows with an empty status column, the cancel row, must leave this same text in the status
    // bar.
    const QString before = f.status();
    f.dialogs.expectInput(QStringLiteral("Enter the tire size to use for all vehicles."), answer);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnutirespecify")));
    // Fails if the queued answer was never taken, which catches an item that does not ask at all.
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Tire Size"));
    // The rows that store nothing expect vehicle 127 to keep "0.7", the same text the box offers
    // as its default.
    QCOMPARE(f.dialogs.seen.last().defaultText, QStringLiteral("0.7"));
    QCOMPARE(e->model().CarDefs[127][C::WheelScale], stored.isEmpty() ? QStringLiteral("0.7") : stored);
    QCOMPARE(f.status(), status.isEmpty() ? before : status);
}

// Switches the default locale to German, whose decimal sign is a comma, to check that typed sizes
// are read in that locale and still written with ".".
void IdeMenuTest::specifyWithCommaLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        MainFixture f;
        frmideeditor *e = openIde(f);
        QVERIFY(e);
        // The game reads "." only: a size typed with the locale's sign is stored with ".".
        for (const auto &[typed, size] : {std::pair{"1,25", "1.25"}, std::pair{"1,7e2", "170"}}) {
            f.dialogs.expectInput(QStringLiteral("tire size"), QLatin1String(typed));
            QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnutirespecify")));
            QCOMPARE(e->model().CarDefs[127][C::WheelScale], QLatin1String(size));
        }
    }
    QLocale::setDefault(before);
}

// Each row names a list item, the class word it searches for (the "large" item searches "big"),
// and how many vehicles of that class the test file holds.
void IdeMenuTest::listVehicles_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("vtype");
    QTest::addColumn<int>("count");
    QTest::newRow("ignored") << QStringLiteral("mnulistignore") << QStringLiteral("ignore") << 8;
    QTest::newRow("special") << QStringLiteral("mnulistspecial") << QStringLiteral("special") << 2;
    QTest::newRow("poor") << QStringLiteral("mnulistpoor") << QStringLiteral("poorfamily") << 1;
    QTest::newRow("rich") << QStringLiteral("mnulistrich") << QStringLiteral("richfamily") << 2;
    QTest::newRow("executive") << QStringLiteral("mnulistexecutive") << QStringLiteral("executive") << 1;
    QTest::newRow("large") << QStringLiteral("mnulistlarge") << QStringLiteral("big") << 1;
    QTest::newRow("taxi") << QStringLiteral("mnulisttaxi") << QStringLiteral("taxi") << 2;
    QTest::newRow("worker") << QStringLiteral("mnulistworker") << QStringLiteral("worker") << 1;
}

// Checks the results box: its heading, title, icon, single OK button and closing count line, and
// that listing leaves the status bar as it was.
void IdeMenuTest::listVehicles()
{
    QFETCH(QString, item);
    QFETCH(QString, vtype);
    QFETCH(int, count);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    const QString status = f.status();
    // The heading ends in two blanks and a CRLF; the taxi row rebuilds the whole expected text
    // from it.
    const QString heading = QStringLiteral("Vehicles found for '%1':  \r\n").arg(vtype);
    f.dialogs.expectMessage(heading, Answer::Ok);
    QVERIFY(triggerAction(f.main.get(), item));
    QVERIFY(f.dialogs.allAnswered());
    const auto &box = f.dialogs.seen.last();
    QCOMPARE(box.title, QStringLiteral("Search Results"));
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    // The text must end in a blank line and the count, e.g. "\r\n\r\n2 vehicles found." for the
    // taxi row; on failure the whole text is printed.
    QVERIFY2(box.text.endsWith(QStringLiteral("\r\n\r\n%1 vehicles found.").arg(count)), qPrintable(box.text));
    // Only the taxi row checks every line: after the heading an empty line, then one line per
    // vehicle as name, tab, blank and id in brackets.
    if (vtype == QStringLiteral("taxi"))
        QCOMPARE(box.text, heading + QStringLiteral("\r\nCabbie\t [105]\r\nTaxi\t [110]\r\n\r\n2 vehicles found."));
    QCOMPARE(f.status(), status);
}

// Each row names the item and the vehicle it raises; that vehicle is shown first so the frequency
// label can be checked.
void IdeMenuTest::increaseFrequency_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("status");
    QTest::newRow("fast") << QStringLiteral("mnuincfastvehicles") << 101
                          << QStringLiteral("Info: Faster vehicles will appear more in Liberty City now.");
    QTest::newRow("mrwhoopee") << QStringLiteral("mnincspecial") << 113
                               << QStringLiteral("Info: The MrWhoopee IceCream Van will appear more in Liberty City.");
    QTest::newRow("securicar") << QStringLiteral("mnuincsecuri") << 118
                               << QStringLiteral("Info: The Securicar will appear more in Liberty City.");
}

// Each item sets its vehicle's frequency to "100", and the label shows the new value in brackets
// because the record is shown again.
void IdeMenuTest::increaseFrequency()
{
    QFETCH(QString, item);
    QFETCH(int, id);
    QFETCH(QString, status);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbvehicles")->setCurrentIndex(id - 90);
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), status);
    QCOMPARE(e->model().CarDefs[id][C::Frequency], QStringLiteral("100"));
    QCOMPARE(control<QLabel>(e, "lblfrequency")->text(), QStringLiteral("[100]"));
    // The fast-vehicles item also changes other records: vehicle 90, which the test file gives
    // frequency 10, drops to "1", and vehicle 119 is set to class "poorfamily".
    if (item == QStringLiteral("mnuincfastvehicles")) {
        QCOMPARE(e->model().CarDefs[90][C::Frequency], QStringLiteral("1"));
        QCOMPARE(e->model().CarDefs[119][C::Class], QStringLiteral("poorfamily"));
    }
}

// The gang numbers box is a fixed text: a heading, a blank line, then one CRLF-separated line per
// gang naming its two gang numbers, Gang01 through Gang14.
void IdeMenuTest::gangNumbers()
{
    MainFixture f;
    QVERIFY(openIde(f));
    f.dialogs.expectMessage(QStringLiteral("Numbers of all the gangs"), Answer::Ok);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnugangnumbers")));
    const auto &box = f.dialogs.seen.last();
    QCOMPARE(box.title, QStringLiteral("Gang Numbers"));
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.text, QStringLiteral("Numbers of all the gangs in the Default.IDE file.\r\n\r\nMafia\t= Gang01 & Gang02\r\n"
                                      "Triads\t= Gang03 & Gang04\r\nDiablo's\t= Gang05 & Gang06\r\nYakuza\t= Gang07 & "
                                      "Gang08\r\nYardie's\t= Gang09 & Gang10\r\nCartel\t= Gang11 & Gang12\r\nHoods\t= "
                                      "Gang13 & Gang14"));
}

void IdeMenuTest::pedItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("status");
    QTest::newRow("prostitutes") << QStringLiteral("mnuprosdrive") << QStringLiteral("Info: Prostitutes will now drive all vehicles.");
    QTest::newRow("everyone") << QStringLiteral("mnualldrive") << QStringLiteral("Info: All peds will now drive all vehicles.");
    QTest::newRow("criminals") << QStringLiteral("mnupedtocriminal") << QStringLiteral("Info: All peds will now be more aggresive.");
}

// Ped 12 is shown first (the ped list starts at ped 0, so index 12 is ped 12); after the item the
// panel must show the changed record.
void IdeMenuTest::pedItems()
{
    QFETCH(QString, item);
    QFETCH(QString, status);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbpeds")->setCurrentIndex(12);
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), status);
    const IdeModel &m = e->model();
    // The criminal item sets ped 12 to STAT_CRIMINAL while ped 4 keeps STAT_MEDIC, so not every
    // ped type is replaced.
    if (item == QStringLiteral("mnupedtocriminal")) {
        QCOMPARE(m.PedDefs[4][P::PedType], QStringLiteral("STAT_MEDIC"));
        QCOMPARE(m.PedDefs[12][P::PedType], QStringLiteral("STAT_CRIMINAL"));
        QCOMPARE(control<QComboBox>(e, "cmbpedtypes")->currentText(), QStringLiteral("STAT_CRIMINAL"));
        return;
    }
    // Both drive items give ped 12 the mask "7F", all seven low bits, so its taxi box is ticked
    // once the record is shown again.
    QCOMPARE(m.PedDefs[12][P::VehicleMask], QStringLiteral("7F"));
    QVERIFY(control<QCheckBox>(e, "chkpedtaxi")->isChecked());
    // The mafia ped's mask "80": its eighth bit survives.
    QCOMPARE(m.PedDefs[10][P::VehicleMask], item == QStringLiteral("mnualldrive") ? QStringLiteral("FF") : QStringLiteral("80"));
}

// The Default.IDE submenu of Options is disabled until the editor is open; each check follows
// opening Options, where the user would see the item.
void IdeMenuTest::itemsNeedTheEditor()
{
    MainFixture f;
    test::openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(!f.main->menu("mnuoptide")->menuAction()->isEnabled());
    QVERIFY(openIde(f));
    test::openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(f.main->menu("mnuoptide")->menuAction()->isEnabled());
}

// Commands sent while the file is still being read: three menu items, Save, and the window's close
// box.
void IdeMenuTest::commandsWaitForTheLoad_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("All Gang Cars") << "mnuallgangcars";
    QTest::newRow("Specify tire size") << "mnutirespecify";
    QTest::newRow("Let Everyone Drive") << "mnualldrive";
    QTest::newRow("Save") << "mnusaveide";
    QTest::newRow("close box") << "close";
}

// Runs each command while the editor loads and expects the refusal text as the status.
void IdeMenuTest::commandsWaitForTheLoad()
{
    QFETCH(QString, command);
    MainFixture f;
    // The file's bytes before opening, to prove afterwards that no command wrote to it.
    const QByteArray before = TestEnv::readFile(gameIdePath(f));
    // The reader lets events through once a line: a command or the close box
    // can arrive before the file is read, and must say why nothing happens.
    frmideeditor *e = nullptr;
    // The lambda keeps the editor pointer so the checks after the load can read its model.
    QCOMPARE(statusOfCommandDuringLoad(f, EditorKind::Ide, command, [&] { e = openIde(f); }),
             QStringLiteral("Error: Please wait until 'default.ide' has been read."));
    // Nothing was written or changed, no question asked, and the whole file was read.
    QVERIFY(e);
    QCOMPARE(TestEnv::readFile(gameIdePath(f)), before);
    QVERIFY(f.dialogs.seen.isEmpty());
    // These are values the commands would change: All Gang Cars gives vehicle 132 class "worker"
    // and Let Everyone Drive gives ped 12 mask "7F", so "ignore" and "1" show neither ran.
    QCOMPARE(e->model().CarDefs[132][C::Class], QStringLiteral("ignore"));
    QCOMPARE(e->model().PedDefs[12][P::VehicleMask], QStringLiteral("1"));
}

QTEST_MAIN(IdeMenuTest)
#include "tst_idemenu.moc"
