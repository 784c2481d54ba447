// The object definitions editor window: opening, panels, showing and storing
// records, hints, the id lists of the other files, loading, saving and closing.
#include "idetest.h"

#include "objects/idepanel.h"
#include "objects/pedpanel.h"
#include "objects/vehiclepanel.h"
#include "platform/model/clock.h"
#include "platform/twips.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tq;
using namespace tq::test;
using C = CarDef;
using P = PedDef;

namespace {
// The object names of the six panel group boxes; tests loop over them to check that only one is
// visible.
const char *const kPanels[] = {"frmvehicle", "frmped", "frmwheel", "frmweapon", "frmmisc", "frmcutscene"};

// Shorthand for looking up one of the editor's combo boxes by object name.
QComboBox *list(frmideeditor *e, const char *name)
{
    return control<QComboBox>(e, name);
}

// Shows vehicle `id` as choosing it in the list does.
void showVehicle(frmideeditor *e, int id)
{
    // The vehicle list starts at vehicle 90, so the index is id - 90: vehicle 127 is entry 37.
    list(e, "cmbvehicles")->setCurrentIndex(id - 90);
}

// The ped list starts at ped 0, so the index equals the id.
void showPed(frmideeditor *e, int id)
{
    list(e, "cmbpeds")->setCurrentIndex(id);
}

// Chooses entry `i` of an editable list from its list, by the keyboard.
void chooseEntry(QComboBox *combo, int i)
{
    // Sets the entry before i first and then presses Down, so entry i arrives by a key press as a
    // user's choice does; i must be at least 1. The compare fails the test if the key did not land
    // on i.
    combo->setCurrentIndex(i - 1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), i);
}

// The ped panel's boxes, Poor first.
QList<QCheckBox *> pedBoxes(frmideeditor *e)
{
    // The order is the bit order of the vehicle mask: index 0 (Poor) is bit 0 and index 6 (Taxi)
    // is bit 6, so ticking index 5 on mask "1" stores "21".
    QList<QCheckBox *> boxes;
    for (const char *n : {"chkpedpoor", "chkpedrich", "chkpedexecutive", "chkpedworker", "chkpedspecial", "chkpedbig",
                          "chkpedtaxi"})
        boxes << control<QCheckBox>(e, n);
    return boxes;
}

// One character per box in pedBoxes order, so mask "3" shows as "1100000".
QString tickedBits(frmideeditor *e)
{
    QString bits;
    for (QCheckBox *b : pedBoxes(e))
        bits += b->isChecked() ? u'1' : u'0';
    return bits;
}

// True once the main window holds no IDE editor; closing may finish later, so tests poll it with
// QTRY_VERIFY.
bool editorGone(MainFixture &f)
{
    return f.main->editor(EditorKind::Ide) == nullptr;
}
} // namespace

// Each slot, and each row of a data-driven slot, builds its own MainFixture and opens its own
// editor, so no test sees another's edits or saves.
class IdeWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void opening();
    void showFrame_data();
    void showFrame();
    void showFrameWithUnknownWord();
    void vehicleDisplayFillsEmptyTypeAndClass();
    void captionsFollowTheShownType();
    void unknownTextsAreKept_data();
    void unknownTextsAreKept();
    void frequency();
    void editableListsStoreOnlyChoices();
    void typedTextIsNoChoice_data();
    void typedTextIsNoChoice();
    void frequencyFromTheKeyboard();
    void panelSwitchPaintsTheMargin();
    void saveKeepsWhatTheGameReads();
    void textBoxesStoreTyping();
    void gameNameRelabelsAndHints();
    void clearedKeyFieldWarns_data();
    void clearedKeyFieldWarns();
    void focusHints();
    void pedMaskDisplay_data();
    void pedMaskDisplay();
    void pedBoxesChangeOnlyTheirBit_data();
    void pedBoxesChangeOnlyTheirBit();
    void pedMaskSurvivesLookAndSave();
    void pedNames();
    void smallPanels();
    void nothingStoredWithoutRecord();
    void idListsOfOtherFiles();
    void loadFailures_data();
    void loadFailures();
    void saveWritesTheLayout();
    void saveRefusedKeepsFile_data();
    void saveRefusedKeepsFile();
    void saveFailureKeepsWindowOnYes();
    void saveToRoot();
    void closeQuestion_data();
    void closeQuestion();
    void shortcutAndSwitch();
};

// Opening must set the shared open flag, disable the menu item that opens the editor, show only
// the vehicle panel and fill every id list.
void IdeWindowTest::opening()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QVERIFY(shared().IdeEditorOpen);
    QCOMPARE(e->windowTitle(), QStringLiteral("Default.IDE Editor"));
    // mnudie is the item that opens this editor (loadFailures and the Shift+F3 shortcut use it),
    // so it stays disabled while one is open.
    QVERIFY(!action(f.main.get(), QStringLiteral("mnudie"))->isEnabled());
    QVERIFY(control<QGroupBox>(e, "frmvehicle")->isVisible());
    for (const char *p : kPanels) {
        if (QLatin1String(p) != QLatin1String("frmvehicle"))
            QVERIFY(!control<QGroupBox>(e, p)->isVisible());
    }
    QComboBox *vehicles = list(e, "cmbvehicles");
    // 70 entries, vehicles 90 to 159; an entry shows the zero-padded id and, when the record has a
    // game name, that name in brackets, while an id the file lacks shows only its number, as
    // "093".
    QCOMPARE(vehicles->count(), 70);
    QCOMPARE(vehicles->itemText(0), QStringLiteral("090 [runabout]"));
    QCOMPARE(vehicles->itemText(3), QStringLiteral("093"));
    QCOMPARE(vehicles->itemText(10), QStringLiteral("100 [bfinjc]"));
    QCOMPARE(vehicles->currentIndex(), 0);
    QCOMPARE(control<QLineEdit>(e, "txtmodelname")->text(), QStringLiteral("runabout"));
    QComboBox *peds = list(e, "cmbpeds");
    // 90 entries, peds 0 to 89, labelled with two-digit ids.
    QCOMPARE(peds->count(), 90);
    QCOMPARE(peds->itemText(7), QStringLiteral("07 [street1]"));
    QCOMPARE(peds->itemText(10), QStringLiteral("10 [gang01]"));
    QCOMPARE(peds->itemText(20), QStringLiteral("20"));
    QCOMPARE(list(e, "cmbmisc")->count(), 2);
    QCOMPARE(list(e, "cmbmisc")->itemText(1), QStringLiteral("199 [barrel_y]"));
    QCOMPARE(list(e, "cmbcutscene")->count(), 5);
    QCOMPARE(list(e, "cmbweapons")->itemText(14), QStringLiteral("184"));
    QCOMPARE(list(e, "cmbwheellist")->itemText(2), QStringLiteral("162 [wheel_gamma]"));
    // Reading showed no hint, and the first record of every list is shown.
    QVERIFY2(!f.status().startsWith(QStringLiteral("Help:")), qPrintable(f.status()));
    // The other panels already show their first records, though hidden: ped 0's name "null", the
    // first cutscene and the first misc object.
    QCOMPARE(control<QLineEdit>(e, "txtpedname")->text(), QStringLiteral("null"));
    QCOMPARE(control<QLineEdit>(e, "txtcutscene")->text(), QStringLiteral("csplayer"));
    QCOMPARE(control<QLineEdit>(e, "txtmiscname")->text(), QStringLiteral("crate_x"));
    // The load must have left its refresh state by the time openIde returns.
    QVERIFY(!e->Refreshing);
}

// Each row gives a ShowFrame word, the panel it shows and that panel's size in twips.
void IdeWindowTest::showFrame_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("vehicle") << QStringLiteral("vehicle") << QStringLiteral("frmvehicle") << 4485 << 4755;
    QTest::newRow("ped") << QStringLiteral("ped") << QStringLiteral("frmped") << 3600 << 3585;
    QTest::newRow("wheel") << QStringLiteral("wheel") << QStringLiteral("frmwheel") << 3360 << 2955;
    QTest::newRow("weapon") << QStringLiteral("weapon") << QStringLiteral("frmweapon") << 3120 << 2595;
    QTest::newRow("misc") << QStringLiteral("misc") << QStringLiteral("frmmisc") << 2880 << 2595;
    QTest::newRow("cutscene") << QStringLiteral("cutscene") << QStringLiteral("frmcutscene") << 2880 << 1515;
}

// Calls ShowFrame twice in a row: the second call, made with the panel already shown, must give
// the same visibility, window size and placement.
void IdeWindowTest::showFrame()
{
    QFETCH(QString, word);
    QFETCH(QString, panel);
    QFETCH(int, width);
    QFETCH(int, height);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    for (int twice = 0; twice < 2; ++twice) {
        e->ShowFrame(word);
        for (const char *p : kPanels)
            QCOMPARE(control<QGroupBox>(e, p)->isVisible(), panel == QLatin1String(p));
        // The window is the panel plus 240 twips each way, since the panel sits 120 twips in from
        // the left and top and the same margin is left on the far sides; for the vehicle panel
        // that is 4485 + 240 = 4725 twips wide.
        QCOMPARE(e->size(), QSize(twipsToPixels(width + 240), twipsToPixels(height + 240)));
        QGroupBox *shown = control<QGroupBox>(e, panel.toLatin1().constData());
        QCOMPARE(shown->geometry(), QRect(twipsToPixels(120), twipsToPixels(120), twipsToPixels(width), twipsToPixels(height)));
    }
}

// "Vehicle" with a capital matches no panel word, so the words are case-sensitive: every panel
// ends hidden, and the size and status stay as the ped panel left them.
void IdeWindowTest::showFrameWithUnknownWord()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    e->ShowFrame(QStringLiteral("ped"));
    const QSize before = e->size();
    const QString status = f.status();
    e->ShowFrame(QStringLiteral("Vehicle"));
    for (const char *p : kPanels)
        QVERIFY(!control<QGroupBox>(e, p)->isVisible());
    QCOMPARE(e->size(), before);
    QCOMPARE(f.status(), status);
}

// Showing a vehicle with an empty type stores "car", with no class stores "ignore", and sets the
// captions used for cars.
void IdeWindowTest::vehicleDisplayFillsEmptyTypeAndClass()
{
    MainFixture f;
    // Vehicle 91 ends at its game name: no class.
    writeGameData(f, QStringLiteral("default.ide"),
                  inSection("cars", {QStringLiteral("90, a, a, boat, A, first, big, 10, 7, 0"),
                                     QStringLiteral("91, b, b, car, B, second"),
                                     QStringLiteral("92, c, c, car, C, third, taxi, 10, 7, 0, 160, 0.7")}));
    // Vehicle 91 stops after its game name, so its frequency, level and later fields are absent as
    // well as its class.
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // The type is cleared in the model itself, behind the controls, so only the display step can
    // fill it again.
    e->model().CarDefs[91][C::Type].clear();
    showVehicle(e, 91);
    QCOMPARE(e->model().CarDefs[91][C::Type], QStringLiteral("car"));
    QCOMPARE(e->model().CarDefs[91][C::Class], QStringLiteral("ignore"));
    QCOMPARE(list(e, "cmbvehicletype")->currentText(), QStringLiteral("car"));
    QCOMPARE(control<QLabel>(e, "lbldataone")->text(), QStringLiteral("Wheel Type:"));
    QCOMPARE(control<QLabel>(e, "lbldatatwo")->text(), QStringLiteral("Wheel Scale:"));
    // Shown after a car: the list already shows "car", yet the empty type is filled.
    showVehicle(e, 92);
    e->model().CarDefs[91][C::Type].clear();
    e->model().CarDefs[91][C::Class].clear();
    showVehicle(e, 91);
    QCOMPARE(e->model().CarDefs[91][C::Type], QStringLiteral("car"));
    QCOMPARE(e->model().CarDefs[91][C::Class], QStringLiteral("ignore"));
    // Everything else is stored back as it was.
    QCOMPARE(e->model().CarDefs[90][C::Type], QStringLiteral("boat"));
    QCOMPARE(e->model().CarDefs[92][C::Frequency], QStringLiteral("10"));
}

// The two data captions follow the vehicle type as it was when the record was shown, not later
// picks in the type list.
void IdeWindowTest::captionsFollowTheShownType()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QLabel *one = control<QLabel>(e, "lbldataone");
    QLabel *two = control<QLabel>(e, "lbldatatwo");
    // In the test file vehicle 97 is a plane and 95 a boat; each type has its own pair of
    // captions.
    showVehicle(e, 97); // plane
    QCOMPARE(one->text(), QStringLiteral("Low Level ID:"));
    QCOMPARE(two->text(), QStringLiteral("Not Used"));
    showVehicle(e, 95); // boat
    QCOMPARE(one->text(), QStringLiteral("Not Used"));
    QCOMPARE(two->text(), QStringLiteral("Not Used"));
    // Picking entry 0 of the type list stores "car" into vehicle 95 at once, but the captions keep
    // the boat's text until 95 is shown again by way of vehicle 96.
    list(e, "cmbvehicletype")->setCurrentIndex(0);
    QCOMPARE(e->model().CarDefs[95][C::Type], QStringLiteral("car"));
    QCOMPARE(one->text(), QStringLiteral("Not Used"));
    showVehicle(e, 96);
    showVehicle(e, 95);
    QCOMPARE(one->text(), QStringLiteral("Wheel Type:"));
}

// Each row writes vehicle 91 with a type, class or frequency that no list entry matches or that is
// no plain whole number, and gives where the frequency slider must stand: "150" is held at 100,
// "-3" and "abc" at 0, and "7.5" rounds to 8.
void IdeWindowTest::unknownTextsAreKept_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("vclass");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("position");
    // The first row differs from list entries only in case; the second uses words the lists lack.
    QTest::newRow("upper case") << QStringLiteral("Car") << QStringLiteral("Taxi") << QStringLiteral("150") << 100;
    QTest::newRow("words") << QStringLiteral("bike") << QStringLiteral("rich") << QStringLiteral("abc") << 0;
    QTest::newRow("fraction") << QStringLiteral("car") << QStringLiteral("big") << QStringLiteral("7.5") << 8;
    QTest::newRow("negative") << QStringLiteral("car") << QStringLiteral("big") << QStringLiteral("-3") << 0;
    // The game reads 1 and stops reading the line there: not the slider's 10.
    QTest::newRow("exponent") << QStringLiteral("car") << QStringLiteral("big") << QStringLiteral("1e1") << 10;
    QTest::newRow("point zero") << QStringLiteral("car") << QStringLiteral("big") << QStringLiteral("7.0") << 7;
}

// The record keeps each text exactly; a list with no matching entry has index -1 and shows the
// text as its placeholder, and the label shows the raw frequency in brackets even where the slider
// stands elsewhere.
void IdeWindowTest::unknownTextsAreKept()
{
    QFETCH(QString, type);
    QFETCH(QString, vclass);
    QFETCH(QString, frequency);
    QFETCH(int, position);
    MainFixture f;
    writeGameData(f, QStringLiteral("default.ide"),
                  inSection("cars", {QStringLiteral("90, a, a, car, A, first, big, 50, 7, 0, 160, 0.7"),
                                     QStringLiteral("91, b, b, %1, B, second, %2, %3, 7, 0, 160, 0.7")
                                         .arg(type, vclass, frequency)}));
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // Showing vehicle 91 moves the slider to its position, which must not write the slider's
    // number over the text.
    showVehicle(e, 91);
    const Definition &r = e->model().CarDefs[91];
    QCOMPARE(r[C::Type], type);
    QCOMPARE(r[C::Class], vclass);
    QCOMPARE(r[C::Frequency], frequency);
    QComboBox *types = list(e, "cmbvehicletype");
    QCOMPARE(types->currentIndex() >= 0 ? types->currentText() : types->placeholderText(), type);
    QComboBox *classes = list(e, "cmbvehicleclass");
    QCOMPARE(classes->currentIndex() >= 0 ? classes->currentText() : classes->placeholderText(), vclass);
    QCOMPARE(control<QScrollBar>(e, "hfrequency")->value(), position);
    QCOMPARE(control<QLabel>(e, "lblfrequency")->text(), u'[' + frequency + u']');
    // The next vehicle shows its own words again.
    showVehicle(e, 90);
    QCOMPARE(classes->currentText(), QStringLiteral("big"));
    QCOMPARE(control<QLabel>(e, "lblfrequency")->text(), QStringLiteral("[50]"));
}

// The slider stores only when it moves, so showing rewrites a frequency text only when the
// previous vehicle left the slider at another value.
void IdeWindowTest::frequency()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QScrollBar *bar = control<QScrollBar>(e, "hfrequency");
    // 91 reads "07": after a vehicle of another frequency the slider moves and stores "7".
    showVehicle(e, 91);
    QCOMPARE(e->model().CarDefs[91][C::Frequency], QStringLiteral("7"));
    QCOMPARE(control<QLabel>(e, "lblfrequency")->text(), QStringLiteral("[7]"));
    // After one of the same frequency it keeps its text.
    e->model().CarDefs[91][C::Frequency] = QStringLiteral("07");
    // Vehicle 92 gets the same value 7, so showing 91 after it leaves the slider where it is.
    e->model().CarDefs[92][C::Frequency] = QStringLiteral("7");
    showVehicle(e, 92);
    showVehicle(e, 91);
    QCOMPARE(e->model().CarDefs[91][C::Frequency], QStringLiteral("07"));
    // Showing shows no hint; moving the slider stores and hints each time.
    QVERIFY(!f.status().startsWith(QStringLiteral("Help:")));
    // A direct setValue stores "40" and shows the hint, as a drag would.
    bar->setValue(40);
    QCOMPARE(e->model().CarDefs[91][C::Frequency], QStringLiteral("40"));
    QCOMPARE(f.status(), QStringLiteral("Help: Using '0' will disable the vehicle."));
    QCOMPARE(control<QLabel>(e, "lblfrequency")->text(), QStringLiteral("[40]"));
}

// On the editable lists only a choice from the list stores; typing, even an entry's exact text
// followed by Enter, changes nothing.
void IdeWindowTest::editableListsStoreOnlyChoices()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // Vehicle 90's handling id reads "RUNABOUT" in the file and is shown in the editable list's
    // line edit.
    QComboBox *handling = list(e, "cmbhandling");
    QVERIFY(handling->count() > 1);
    QCOMPARE(handling->currentText(), QStringLiteral("RUNABOUT"));
    const QString entry = handling->itemText(1);
    // Typing an entry's text and pressing Enter stores nothing.
    handling->lineEdit()->clear();
    QTest::keyClicks(handling->lineEdit(), entry);
    QTest::keyClick(handling->lineEdit(), Qt::Key_Return);
    QCOMPARE(e->model().CarDefs[90][C::HandlingId], QStringLiteral("RUNABOUT"));
    chooseEntry(handling, 1);
    QCOMPARE(e->model().CarDefs[90][C::HandlingId], entry);

    QComboBox *wheels = list(e, "cmbwheels");
    QCOMPARE(wheels->currentText(), QStringLiteral("160"));
    // A digit typed into the line edit is stored nowhere; choosing entry 5 afterwards stores that
    // entry's text, "165".
    QTest::keyClicks(wheels->lineEdit(), QStringLiteral("9"));
    QCOMPARE(e->model().CarDefs[90][C::Wheels], QStringLiteral("160"));
    chooseEntry(wheels, 5);
    QCOMPARE(e->model().CarDefs[90][C::Wheels], QStringLiteral("165"));

    // Ped 4's animation starts as "man", and entry 2 of the animation list is "gang1".
    e->ShowFrame(QStringLiteral("ped"));
    showPed(e, 4);
    QComboBox *anim = list(e, "cmbpedanim");
    QCOMPARE(anim->currentText(), QStringLiteral("man"));
    anim->lineEdit()->clear();
    QTest::keyClicks(anim->lineEdit(), QStringLiteral("woman"));
    QTest::keyClick(anim->lineEdit(), Qt::Key_Return);
    QCOMPARE(e->model().PedDefs[4][P::Animation], QStringLiteral("man"));
    chooseEntry(anim, 2);
    QCOMPARE(e->model().PedDefs[4][P::Animation], QStringLiteral("gang1"));
    // The ped types list is sorted; a type not in it is shown as read.
    showPed(e, 8);
    QCOMPARE(list(e, "cmbpedtypes")->currentText(), QStringLiteral("STAT_STREET_GIRL"));
}

// Each row names the panel, the record, the editable list and the field index it feeds; ids of 90
// and above are vehicles, the rest peds.
void IdeWindowTest::typedTextIsNoChoice_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("field");
    QTest::newRow("handling id") << QStringLiteral("vehicle") << 91 << QStringLiteral("cmbhandling") << int(C::HandlingId);
    QTest::newRow("wheel type") << QStringLiteral("vehicle") << 91 << QStringLiteral("cmbwheels") << int(C::Wheels);
    QTest::newRow("ped type") << QStringLiteral("ped") << 4 << QStringLiteral("cmbpedtypes") << int(P::PedType);
    QTest::newRow("animation") << QStringLiteral("ped") << 4 << QStringLiteral("cmbpedanim") << int(P::Animation);
}

// Types the last entry's exact text into the list's line edit, leaves by a click and then by Tab,
// saves, and checks that both the model and the file kept the old value.
void IdeWindowTest::typedTextIsNoChoice()
{
    QFETCH(QString, frame);
    QFETCH(int, id);
    QFETCH(QString, combo);
    QFETCH(int, field);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // The main window is activated and awaited so that clicks and Tab really move keyboard focus;
    // losing focus is the moment the list could take the text for a choice.
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    e->ShowFrame(frame);
    if (id >= 90)
        showVehicle(e, id);
    else
        showPed(e, id);
    // One reference serves both kinds, chosen by the same id >= 90 rule as the data rows.
    DefTable &table = id >= 90 ? e->model().CarDefs : e->model().PedDefs;
    const QString before = table[id][static_cast<std::size_t>(field)];
    QComboBox *box = list(e, qPrintable(combo));
    QVERIFY(box->count() > 2);
    // The last entry, checked to differ from the stored value, so storing it by mistake would
    // show.
    const QString entry = box->itemText(box->count() - 1);
    QVERIFY(entry != before);
    // Typed to equal an entry, then the focus moves on by a click and by Tab:
    // the list must not take the text for a choice.
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    // The old text is selected first, so the typed entry text replaces it.
    QTest::keyClicks(box->lineEdit(), entry);
    QLineEdit *other = control<QLineEdit>(e, id >= 90 ? "txtmodelname" : "txtpedmodel");
    QTest::mouseClick(other, Qt::LeftButton);
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(table[id][static_cast<std::size_t>(field)], before);
    box->lineEdit()->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    QTRY_VERIFY(!box->lineEdit()->hasFocus());
    QCOMPARE(table[id][static_cast<std::size_t>(field)], before);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveide")));
    // The game reads the field as it was.
    const QString section = id >= 90 ? QStringLiteral("cars") : QStringLiteral("peds");
    bool found = false;
    // readIde gives each record as section, id and then the fields, so field n sits at value n +
    // 2.
    for (const QStringList &record : game::readIde(TestEnv::readFile(gameIdePath(f)))) {
        if (record.value(0) == section && record.value(1) == QString::number(id)) {
            QCOMPARE(record.value(field + 2), before);
            found = true;
        }
    }
    QVERIFY(found);
    // A choice from the list still stores.
    chooseEntry(box, box->count() - 1);
    QCOMPARE(table[id][static_cast<std::size_t>(field)], entry);
}

// Vehicle 127, whose frequency is 1 in the test file, is driven from the keyboard: Right adds 1 to
// reach 2, PageUp adds 5 to reach 7, End jumps to the maximum 100.
void IdeWindowTest::frequencyFromTheKeyboard()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    showVehicle(e, 127);
    QScrollBar *bar = control<QScrollBar>(e, "hfrequency");
    // The bar is the Tab stop after the class list and before the level box.
    list(e, "cmbvehicleclass")->setFocus(Qt::TabFocusReason);
    // Tab from the class list must land on the frequency bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(e->model().CarDefs[127][C::Frequency], QStringLiteral("2"));
    QTest::keyClick(bar, Qt::Key_PageUp);
    QCOMPARE(e->model().CarDefs[127][C::Frequency], QStringLiteral("7"));
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(e->model().CarDefs[127][C::Frequency], QStringLiteral("100"));
    QCOMPARE(control<QLabel>(e, "lblfrequency")->text(), QStringLiteral("[100]"));
    QTest::keyClick(bar, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(e, "txtlevel"));
}

// Switching from a smaller panel to the wheel panel grows the window; the margin it uncovers must
// be painted in the window background, as read back from a screen grab of the main window.
void IdeWindowTest::panelSwitchPaintsTheMargin()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    const QColor background = e->palette().color(QPalette::Window);
    // What the screen shows (the backing store), not a fresh rendering.
    const auto shown = [&](const QPoint &inEditor) {
        QCoreApplication::processEvents();
        const QImage screen = f.main->screen()->grabWindow(f.main->winId()).toImage();
        // The grab covers the whole main window, so the editor point is mapped into main window
        // coordinates first.
        return QColor(screen.pixel(e->mapTo(f.main.get(), inEditor)));
    };
    // The weapon, cutscene and misc panels are all narrower and shorter than the wheel panel, so
    // each switch grows the window both ways.
    for (const char *from : {"weapon", "cutscene", "misc"}) {
        e->ShowFrame(QLatin1String(from));
        // The bottom-right corner, 3 pixels in, is checked with the smaller panel shown;
        // QTRY_COMPARE waits for the repaint.
        QTRY_COMPARE(shown(QPoint(e->width() - 3, e->height() - 3)), background);
        e->ShowFrame(QStringLiteral("wheel"));
        // The margins right of and below the taller, wider panel.
        const QWidget *panel = control<QGroupBox>(e, "frmwheel");
        QTRY_COMPARE(shown(QPoint(e->width() - 3, e->height() - 3)), background);
        QTRY_COMPARE(shown(QPoint(panel->geometry().right() + 4, e->height() / 2)), background);
        QTRY_COMPARE(shown(QPoint(e->width() / 2, panel->geometry().bottom() + 4)), background);
    }
}

void IdeWindowTest::saveKeepsWhatTheGameReads()
{
    // Lines the tables do not hold, an indented definition, blank-separated
    // fields and a short ped line: an edit changes only what it edits.
    MainFixture f;
    // Sections and layouts the tables do not rewrite, plus values showing must not touch: vehicle
    // 91's frequency "1e1" and ped 5 with only four fields.
    const QByteArray input = "objs\n"
                             "  170 phone phonetx 1 30 0\n"
                             "190, car_door, parts, 1, 10, 0\n"
                             "end\n"
                             "tobj\n"
                             "171, clock, clocktx, 1, 30, 0, 6, 20\n"
                             "end\n"
                             "cars\n"
                             "90\trunabout\trunabout\tcar\tRUNABOUT\trunabout\tpoorfamily\t10\t7\t0\t160\t0.7\n"
                             "91, sprinter, sprinter, car, SPRINTER, sprinter, richfamily, 1e1, 7, 0, 161, 0.75\n"
                             "end\n"
                             "peds\n"
                             "5, cop, cop, COP\n"
                             "end\n"
                             "2dfx\n"
                             "90, 0.0, 0.0, 1.0, 255, 255, 255, 0, 1\n";
    TestEnv::writeFile(gameIdePath(f), input);
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // Showing 91, then 90, then ped 5 with nothing typed must store nothing for them; only vehicle
    // 90's level is typed.
    showVehicle(e, 91);
    showVehicle(e, 90);
    retype(control<QLineEdit>(e, "txtlevel"), QStringLiteral("3"));
    e->ShowFrame(QStringLiteral("ped"));
    showPed(e, 5);
    e->ShowFrame(QStringLiteral("weapon"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveide")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // The expected reading is the input's own reading with vehicle 90's level, at record index 9
    // (section, id, then level as field 7), set to the typed "3".
    game::Reading expected = game::readIde(input);
    for (QStringList &record : expected) {
        if (record.value(0) == QStringLiteral("cars") && record.value(1) == QStringLiteral("90"))
            record[9] = QStringLiteral("3");
    }
    const game::Reading now = game::readIde(TestEnv::readFile(gameIdePath(f)));
    // compare returns an empty text when both readings match, otherwise a description that is
    // printed on failure.
    QVERIFY2(game::compare(expected, now).isEmpty(), qPrintable(game::compare(expected, now)));
}

// Each text box writes only its own field: a copy of the record taken before each retype must
// differ from the result in that one field alone.
void IdeWindowTest::textBoxesStoreTyping()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    showVehicle(e, 127);
    const struct {
        const char *box;
        int field;
    } boxes[] = {{"txtmodelname", C::ModelName}, {"txttxdname", C::TxdName}, {"txtlevel", C::Level},
                 {"txtrules", C::Rules},         {"txtwheelscale", C::WheelScale}};
    for (const auto &b : boxes) {
        const Definition before = e->model().CarDefs[127];
        retype(control<QLineEdit>(e, b.box), QStringLiteral("typed"));
        Definition expected = before;
        expected[static_cast<std::size_t>(b.field)] = QStringLiteral("typed");
        QCOMPARE(e->model().CarDefs[127], expected);
    }
    e->ShowFrame(QStringLiteral("ped"));
    showPed(e, 1);
    // The box named for the model stores into ModelId while ModelName keeps "cop"; box names and
    // field names do not pair up by name.
    retype(control<QLineEdit>(e, "txtpedmodel"), QStringLiteral("copper"));
    QCOMPARE(e->model().PedDefs[1][P::ModelId], QStringLiteral("copper"));
    QCOMPARE(e->model().PedDefs[1][P::ModelName], QStringLiteral("cop"));
    retype(control<QLineEdit>(e, "txtpedtxd"), QStringLiteral("coptex"));
    QCOMPARE(e->model().PedDefs[1][P::TxdName], QStringLiteral("coptex"));
}

// Each keystroke in the game name box stores at once and relabels the list entry; clearing it
// shows the hint that the record will be dropped from the save, and typing shows the other hint.
void IdeWindowTest::gameNameRelabelsAndHints()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    showVehicle(e, 95);
    QLineEdit *name = control<QLineEdit>(e, "txtgamename");
    name->clear();
    // Entry 5 is vehicle 95, labelled with its number alone while the name is empty.
    QCOMPARE(list(e, "cmbvehicles")->itemText(5), QStringLiteral("095"));
    QCOMPARE(f.status(),
             QStringLiteral("Help: If you leave this blank the vehicle will not be included when the file is saved."));
    QVERIFY(e->model().CarDefs[95][C::GameName].isEmpty());
    QTest::keyClicks(name, QStringLiteral("dinghy"));
    QCOMPARE(f.status(),
             QStringLiteral("Help: This is not the name of the vehicle, it relates to a value in a different file."));
    QCOMPARE(list(e, "cmbvehicles")->itemText(5), QStringLiteral("095 [dinghy]"));
    QCOMPARE(e->model().CarDefs[95][C::GameName], QStringLiteral("dinghy"));
}

// Per panel: the frame word, the IdeKind as int, a record id, its key box, the file section the
// record is saved in and the word the hint uses.
void IdeWindowTest::clearedKeyFieldWarns_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("keyBox");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("word");
    QTest::newRow("vehicle game name") << "vehicle" << int(IdeKind::Car) << 95 << "txtgamename" << "cars" << "vehicle";
    QTest::newRow("ped model name") << "ped" << int(IdeKind::Ped) << 1 << "txtpedname" << "peds" << "ped";
    QTest::newRow("wheel name") << "wheel" << int(IdeKind::Wheel) << 161 << "txtwheelname" << "objs" << "wheel";
    QTest::newRow("weapon name") << "weapon" << int(IdeKind::Weapon) << 172 << "txtweaponname" << "objs" << "weapon";
    QTest::newRow("misc name") << "misc" << int(IdeKind::Misc) << 198 << "txtmiscname" << "objs" << "misc object";
    QTest::newRow("cut-scene name") << "cutscene" << int(IdeKind::Cutscene) << 185 << "txtcutscene" << "hier"
                                    << "cut scene object";
}

void IdeWindowTest::clearedKeyFieldWarns()
{
    // Each panel warns when its key field is cleared, as the save then leaves
    // the record out of the file.
    QFETCH(QString, frame);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QString, keyBox);
    QFETCH(QString, section);
    QFETCH(QString, word);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    e->ShowFrame(frame);
    IdePanel *panel = e->panel(static_cast<IdeKind>(kind));
    // The index is the id minus the first id of the panel's table, from defTableInfo; for the
    // vehicle row, 95 - 90 = 5.
    panel->idList()->setCurrentIndex(id - defTableInfo(panel->kind()).first);
    QLineEdit *key = control<QLineEdit>(e, qPrintable(keyBox));
    QVERIFY(!key->text().isEmpty());
    key->clear();
    QCOMPARE(f.status(), QStringLiteral("Help: If you leave this blank the %1 will not be included when the file is "
                                        "saved.")
                             .arg(word));
    // Saves everything and reads the file back: it must hold records, yet none of this section
    // with this id.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    const game::Reading written = game::readIde(TestEnv::readFile(gameIdePath(f)));
    QVERIFY(!written.isEmpty());
    QVERIFY(std::none_of(written.begin(), written.end(), [&](const QStringList &r) {
        return r.value(0) == section && r.value(1) == QString::number(id);
    }));
}

// Giving each list the focus for a Tab reason puts its own hint in the status bar.
void IdeWindowTest::focusHints()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    const struct {
        const char *control;
        const char *hint;
    } hints[] = {
        {"cmbvehicletype", "Help: Using an invalid vehicle type will stop the game from loading."},
        {"cmbhandling", "Help: This relates to the values in the 'handling.cfg' file."},
        {"cmbvehicleclass", "Help: Use 'ignore' to disable vehicles. Changes should be done with caution."},
    };
    for (const auto &h : hints) {
        // The focus is put on the level box first, so the next line is a real focus gain for the
        // list.
        control<QLineEdit>(e, "txtlevel")->setFocus();
        list(e, h.control)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(f.status(), QLatin1String(h.hint));
    }
}

// Masks are hex texts; the seven boxes show bits 0 to 6, Poor first, and higher bits are ignored:
// "C1" is 11000001 in binary, so Poor and Taxi; "8001" and "10003" keep only their low bits; "5g"
// is read as 5 up to the first non-digit, bits 0 and 2.
void IdeWindowTest::pedMaskDisplay_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("bits"); // Poor first
    QTest::newRow("all") << QStringLiteral("7F") << QStringLiteral("1111111");
    QTest::newRow("lower case") << QStringLiteral("7f") << QStringLiteral("1111111");
    QTest::newRow("poor and rich") << QStringLiteral("3") << QStringLiteral("1100000");
    QTest::newRow("taxi") << QStringLiteral("40") << QStringLiteral("0000001");
    QTest::newRow("leading zero") << QStringLiteral("07") << QStringLiteral("1110000");
    QTest::newRow("empty") << QString() << QStringLiteral("0000000");
    QTest::newRow("above seven bits") << QStringLiteral("80") << QStringLiteral("0000000");
    QTest::newRow("high and low") << QStringLiteral("C1") << QStringLiteral("1000001");
    QTest::newRow("four digits") << QStringLiteral("8001") << QStringLiteral("1000000");
    QTest::newRow("five digits") << QStringLiteral("10003") << QStringLiteral("1100000");
    QTest::newRow("no digits") << QStringLiteral("zz") << QStringLiteral("0000000");
    // The game takes a sign and a "0x" prefix.
    QTest::newRow("0x") << QStringLiteral("0x3f") << QStringLiteral("1111110");
    QTest::newRow("0X") << QStringLiteral("0X3F") << QStringLiteral("1111110");
    QTest::newRow("plus") << QStringLiteral("+3f") << QStringLiteral("1111110");
    QTest::newRow("minus") << QStringLiteral("-1") << QStringLiteral("1111111");
    QTest::newRow("digits, then more") << QStringLiteral("5g") << QStringLiteral("1010000");
}

// Ped 0 (mask 7F, all ticked) and ped 1 (mask 55, every other box) come first in turn, so the
// boxes start from two different states.
void IdeWindowTest::pedMaskDisplay()
{
    QFETCH(QString, mask);
    QFETCH(QString, bits);
    MainFixture f;
    writeGameData(f, QStringLiteral("default.ide"),
                  inSection("peds", {QStringLiteral("0, null, null, PLAYER, STAT_PLAYER, player, 7F"),
                                     QStringLiteral("1, cop, cop, cop, STAT_COP, man, 55"),
                                     QStringLiteral("2, medic, medic, medic, STAT_MEDIC, man, %1").arg(mask)}));
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // Shown after peds of other patterns, so that boxes change; showing never
    // changes the mask.
    for (const int from : {0, 1}) {
        showPed(e, from);
        showPed(e, 2);
        QCOMPARE(tickedBits(e), bits);
        // The mask text stays exactly as read, lower-case "7f" and the "0x" prefix included.
        QCOMPARE(e->model().PedDefs[2][P::VehicleMask], mask);
    }
}

// One click stores the mask as upper-case hex with no prefix or sign, keeping bits the boxes do
// not show: "10000" with Rich (bit 1) on becomes "10002", "+3f" with Big (bit 5) off becomes "1F",
// and "-1" with Poor off becomes "FFFFFFFE", all 32 bits but bit 0.
void IdeWindowTest::pedBoxesChangeOnlyTheirBit_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("stored");
    QTest::newRow("big on poor") << QStringLiteral("1") << 5 << QStringLiteral("21");
    QTest::newRow("poor on 80") << QStringLiteral("80") << 0 << QStringLiteral("81");
    QTest::newRow("taxi off") << QStringLiteral("7F") << 6 << QStringLiteral("3F");
    QTest::newRow("poor on empty") << QString() << 0 << QStringLiteral("1");
    QTest::newRow("rich on five digits") << QStringLiteral("10000") << 1 << QStringLiteral("10002");
    QTest::newRow("taxi on 0x3f") << QStringLiteral("0x3f") << 6 << QStringLiteral("7F");
    QTest::newRow("big off +3f") << QStringLiteral("+3f") << 5 << QStringLiteral("1F");
    QTest::newRow("poor on 0X80") << QStringLiteral("0X80") << 0 << QStringLiteral("81");
    QTest::newRow("poor off -1") << QStringLiteral("-1") << 0 << QStringLiteral("FFFFFFFE");
}

// Each row writes a single ped, 3, clicks the box at the bit's index and compares the stored mask.
void IdeWindowTest::pedBoxesChangeOnlyTheirBit()
{
    QFETCH(QString, mask);
    QFETCH(int, bit);
    QFETCH(QString, stored);
    MainFixture f;
    writeGameData(f, QStringLiteral("default.ide"),
                  inSection("peds", {QStringLiteral("3, a, a, a, STAT_COP, man, %1").arg(mask)}));
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    e->ShowFrame(QStringLiteral("ped"));
    showPed(e, 3);
    // The click goes through the mouse, as a user's tick does.
    QTest::mouseClick(pedBoxes(e)[bit], Qt::LeftButton);
    QCOMPARE(e->model().PedDefs[3][P::VehicleMask], stored);
}

void IdeWindowTest::pedMaskSurvivesLookAndSave()
{
    // Show > Ped Editor, pick ped 25 coming from ped 0 (every box ticked),
    // Ctrl+S: the game reads the mask it read before.
    MainFixture f;
    // CRLF lines; ped 25's mask has a "0x" prefix and ped 26's a plus sign, both read by the game
    // as 63.
    const QByteArray input = "peds\r\n"
                             "0, null, null, PLAYER, STAT_PLAYER, player, 7F\r\n"
                             "25, taxi_d, taxi_d, taxi_d, STAT_TAXI_DRIVER, man, 0x3f\r\n"
                             "26, bus_d, bus_d, bus_d, STAT_CIVMALE, man, +3f\r\n"
                             "end\r\n";
    TestEnv::writeFile(gameIdePath(f), input);
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuideped")));
    // Ped 0 ticks every box; ped 25's 0x3f then leaves only Taxi off, so every other box stays as
    // it was.
    showPed(e, 0);
    QCOMPARE(tickedBits(e), QStringLiteral("1111111"));
    showPed(e, 25);
    QCOMPARE(tickedBits(e), QStringLiteral("1111110"));
    showPed(e, 26);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall"))); // Ctrl+S
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));
    const QByteArray written = TestEnv::readFile(gameIdePath(f));
    const QString difference = game::compare(game::readIde(input), game::readIde(written));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The saved line keeps ped 25's mask text as read and follows it with its value in decimal,
    // 0x3f being 63.
    QVERIFY(written.contains("man,\t\t0x3f\t# 63 \r\n"));
}

void IdeWindowTest::pedNames()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    e->ShowFrame(QStringLiteral("ped"));
    // The ped display relabels by the model name; a ped without one shows its number and the hint.
    showPed(e, 1);
    QCOMPARE(list(e, "cmbpeds")->itemText(1), QStringLiteral("01 [cop]"));
    // ModelName is cleared in the model, behind the controls; showing ped 12 then labels it by
    // number only and shows the hint.
    e->model().PedDefs[12][P::ModelName].clear();
    showPed(e, 12);
    QCOMPARE(list(e, "cmbpeds")->itemText(12), QStringLiteral("12"));
    QCOMPARE(f.status(), QStringLiteral("Help: If you leave this blank the ped will not be included when the file is saved."));
    // Showing leaves the two names as they were; typing changes the one typed into.
    QCOMPARE(e->model().PedDefs[12][P::ModelId], QStringLiteral("hooker1"));
    showPed(e, 10);
    // The name box feeds ModelName; ModelId, read as "gang01", stays, and the list label follows
    // ModelName.
    retype(control<QLineEdit>(e, "txtpedname"), QStringLiteral("gang02"));
    QCOMPARE(e->model().PedDefs[10][P::ModelName], QStringLiteral("gang02"));
    QCOMPARE(e->model().PedDefs[10][P::ModelId], QStringLiteral("gang01"));
    QCOMPARE(list(e, "cmbpeds")->itemText(10), QStringLiteral("10 [gang02]"));
}

// The weapon, wheel, cutscene and misc panels store their boxes, relabel when a name changes and
// hint when a key name is cleared, as the vehicle and ped panels do.
void IdeWindowTest::smallPanels()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    e->ShowFrame(QStringLiteral("weapon"));
    // The weapon list starts at 170, so entry 2 is weapon 172; the wheel list starts at 160, so
    // entry 1 is wheel 161 and entry 5 is wheel 165.
    list(e, "cmbweapons")->setCurrentIndex(2);
    QLineEdit *name = control<QLineEdit>(e, "txtweaponname");
    QCOMPARE(name->text(), QStringLiteral("gun_c"));
    // Clearing the name drops the bracketed label and shows the hint; typing again stores into the
    // weapon record and relabels.
    name->clear();
    QCOMPARE(list(e, "cmbweapons")->itemText(2), QStringLiteral("172"));
    QCOMPARE(f.status(), QStringLiteral("Help: If you leave this blank the weapon will not be included when the file is saved."));
    QTest::keyClicks(name, QStringLiteral("pistol"));
    QCOMPARE(list(e, "cmbweapons")->itemText(2), QStringLiteral("172 [pistol]"));
    QCOMPARE(e->model().WeaponDefs[172][WeaponDef::Name], QStringLiteral("pistol"));

    e->ShowFrame(QStringLiteral("wheel"));
    list(e, "cmbwheellist")->setCurrentIndex(1);
    const Definition before = e->model().WheelDefs[161];
    retype(control<QLineEdit>(e, "txtwheel3"), QStringLiteral("25"));
    Definition expected = before;
    expected[WheelDef::Data3] = QStringLiteral("25");
    QCOMPARE(e->model().WheelDefs[161], expected);
    // A wheel without a name, chosen after one with a name, shows the hint.
    list(e, "cmbwheellist")->setCurrentIndex(5);
    QCOMPARE(list(e, "cmbwheellist")->itemText(5), QStringLiteral("165"));
    QCOMPARE(f.status(), QStringLiteral("Help: If you leave this blank the wheel will not be included when the file is saved."));

    e->ShowFrame(QStringLiteral("cutscene"));
    // The cutscene panel holds exactly two line edits, the name box and the data box.
    QCOMPARE(e->findChild<QGroupBox *>(QStringLiteral("frmcutscene"))->findChildren<QLineEdit *>().size(), 2);
    retype(control<QLineEdit>(e, "txtcsdata"), QStringLiteral("csnew"));
    QCOMPARE(e->model().CutsceneDefs[185][CutsceneDef::Data], QStringLiteral("csnew"));
    control<QLineEdit>(e, "txtcutscene")->clear();
    QCOMPARE(f.status(), QStringLiteral("Help: If you leave this blank the cut scene object will not be included when the file is saved."));
    e->ShowFrame(QStringLiteral("misc"));
    control<QLineEdit>(e, "txtmiscname")->clear();
    QCOMPARE(f.status(), QStringLiteral("Help: If you leave this blank the misc object will not be included when the file is saved."));
    retype(control<QLineEdit>(e, "txtmisc4"), QStringLiteral("9"));
    QCOMPARE(e->model().MiscDefs[198][MiscDef::Data4], QStringLiteral("9"));
}

void IdeWindowTest::nothingStoredWithoutRecord()
{
    // Before a file was read no entry is chosen: the controls store nothing.
    MainFixture f(false);
    // The editor is built directly rather than through openIde, so no file is read and the vehicle
    // list has no current entry.
    const auto window = std::make_unique<frmideeditor>();
    frmideeditor *e = window.get();
    QCOMPARE(list(e, "cmbvehicles")->currentIndex(), -1);
    control<QLineEdit>(e, "txtgamename")->setText(QStringLiteral("ghost"));
    control<QScrollBar>(e, "hfrequency")->setValue(30);
    control<QLineEdit>(e, "txtpedname")->setText(QStringLiteral("ghost"));
    control<QCheckBox>(e, "chkpedbig")->setChecked(true);
    control<QLineEdit>(e, "txtweaponname")->setText(QStringLiteral("ghost"));
    // Every table of every kind must still hold only empty records, whatever the controls were set
    // to.
    for (const IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                               IdeKind::Misc}) {
        const DefTable &t = e->model().table(kind);
        for (int id = t.info().first; id <= t.info().last; ++id)
            QCOMPARE(t[id], Definition());
    }
    // The first vehicle entry keeps its bare number, so the typed game name did not relabel it
    // either.
    QCOMPARE(list(e, "cmbvehicles")->itemText(0), QStringLiteral("090"));
}

// The handling list and the ped types list are filled from handling.cfg and pedstats.dat in the
// game folder.
void IdeWindowTest::idListsOfOtherFiles()
{
    MainFixture f;
    writeGameData(f, QStringLiteral("handling.cfg"),
                  {QStringLiteral("; comment line with blanks"), QStringLiteral("ZEBRA 1 2 3"), QStringLiteral("ALONE"),
                   QStringLiteral(" LEADING 1 2"), QStringLiteral("TABBED\t1\t2"), QStringLiteral("ZEBRA 4 5 6"),
                   QString(), QStringLiteral("APPLE 1"), QStringLiteral("VT\v1 2"), QStringLiteral(";the end"),
                   QStringLiteral("AFTER 1 2")});
    // Fields parted as the game parts them: in pedstats.dat a form feed or
    // vertical tab separates and leading control bytes are skipped.
    writeGameData(f, QStringLiteral("pedstats.dat"),
                  {QStringLiteral("# the stats"), QStringLiteral("STAT_PLAYER 1.0 2.0"), QStringLiteral("STAT_COP 3.0"),
                   QStringLiteral("STAT_LONE"), QStringLiteral("\fSTAT_FF\f1.0"), QStringLiteral("\v# a comment"),
                   QStringLiteral("STAT_VT\v2.0")});
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // As the expected list shows, the first field of each line is taken and the list is sorted
    // with duplicates kept; the one-field line "ALONE" and the empty line are left out, and a
    // leading blank is skipped.
    QStringList handling;
    for (int i = 0; i < list(e, "cmbhandling")->count(); ++i)
        handling << list(e, "cmbhandling")->itemText(i);
    // handling.cfg parts its fields at blanks and tabs only, and ends at ";the end".
    QCOMPARE(handling, (QStringList{QStringLiteral("APPLE"), QStringLiteral("LEADING"), QStringLiteral("TABBED"),
                                    QStringLiteral("VT\v1"), QStringLiteral("ZEBRA"), QStringLiteral("ZEBRA")}));
    // The ped types come out sorted; the one-field line "STAT_LONE" and the comment after a
    // vertical tab are left out, while "STAT_FF" and "STAT_VT" are cut at the form feed and
    // vertical tab.
    QStringList types;
    for (int i = 0; i < list(e, "cmbpedtypes")->count(); ++i)
        types << list(e, "cmbpedtypes")->itemText(i);
    QCOMPARE(types, (QStringList{QStringLiteral("STAT_COP"), QStringLiteral("STAT_FF"), QStringLiteral("STAT_PLAYER"),
                                 QStringLiteral("STAT_VT")}));
    // The shown vehicle's handling id stays its own text.
    QCOMPARE(list(e, "cmbhandling")->currentText(), QStringLiteral("RUNABOUT"));
}

// Files that fail to load: none at all, a line that starts with no id, an id glued to the name,
// and a section opened before the previous one ended. The message column is a part the status must
// contain.
void IdeWindowTest::loadFailures_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("default.ide");
    QTest::newRow("bad id") << QByteArray("objs\r\n160, w, g\r\nwheel, x, y\r\n")
                            << QStringLiteral("line 3: the line starts with no id: 'wheel' is not a whole number");
    QTest::newRow("glued id") << QByteArray("objs\r\n160, w, g\r\n164wheel_alloy, generic, 1, 20, 0\r\nend\r\n")
                              << QStringLiteral("line 3: the line starts with no id: '164wheel_alloy' is not a whole "
                                                "number (a blank or comma must follow the id 164).");
    QTest::newRow("section without end")
        << QByteArray("cars\r\n90, a, b, car, A, first\r\npeds\r\n5, cop, cop, COP, STAT_COP, man, 7F\r\nend\r\n")
        << QStringLiteral("line 3: this line opens the peds section, but the cars section opened on line 1 has no "
                          "'end' line before it.");
}

// A failed load must leave no editor behind: the flag off, the editor gone, no dialog shown, no
// MDI subwindow left, and the open item enabled again.
void IdeWindowTest::loadFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    MainFixture f;
    // Removed first, so the row with no file really has none.
    QFile::remove(gameIdePath(f));
    if (!file.isEmpty())
        TestEnv::writeFile(gameIdePath(f), file);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnudie")));
    QVERIFY(!shared().IdeEditorOpen);
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")) && f.status().contains(message), qPrintable(f.status()));
    QTRY_VERIFY(editorGone(f));
    QVERIFY(f.dialogs.seen.isEmpty());
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    test::openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(action(f.main.get(), QStringLiteral("mnudie"))->isEnabled());
}

// Saving writes exactly the text the model's fileText produces, converted with toLatin1, and a
// reopened editor reads back the same records.
void IdeWindowTest::saveWritesTheLayout()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    showVehicle(e, 127);
    retype(control<QLineEdit>(e, "txtlevel"), QStringLiteral("3"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveide")));
    // The status names the full path of the written file.
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for '%1'.").arg(gameIdePath(f)));
    QString expected, error;
    QVERIFY(e->model().fileText(versionNumber(), tq::clock::dateTimeText(), expected, error));
    const QByteArray written = TestEnv::readFile(gameIdePath(f));
    QCOMPARE(written, expected.toLatin1());
    QVERIFY(written.contains("\r\n127,\tbus,\t\tbus,\t\tcar,\tBUS,\t\tbus,\t\tworker,\t\t1,\t3,\t0,\t161,\t0.7\r\n"));

    // Reopened, the editor shows the same records.
    const IdeModel before = e->model();
    // The level was changed, so closing asks first; No closes without saving again.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing default.ide editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    QTRY_VERIFY(editorGone(f));
    frmideeditor *again = openIde(f);
    QVERIFY(again);
    for (const IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                               IdeKind::Misc}) {
        const DefTable &a = before.table(kind);
        const DefTable &b = again->model().table(kind);
        // Only ids that exist in the saved model are compared.
        for (int id = a.info().first; id <= a.info().last; ++id) {
            if (a.exists(id))
                QCOMPARE(b[id], a[id]);
        }
    }
}

// Each row types into one box of vehicle 127 and names what the error status must contain.
void IdeWindowTest::saveRefusedKeepsFile_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty rules") << QStringLiteral("txtrules") << QString() << QStringLiteral("RULES");
    // Typed numbers the game cannot read; its reading would stop there.
    QTest::newRow("level word") << QStringLiteral("txtlevel") << QStringLiteral("abc")
                                << QStringLiteral("LEVEL (Level) holds 'abc', which the game reads as no whole number");
    QTest::newRow("wheel scale") << QStringLiteral("txtwheelscale") << QStringLiteral("0,7x")
                                 << QStringLiteral("WHEEL SCALE");
}

// A refused save writes nothing: the file's bytes must match those read before the edit.
void IdeWindowTest::saveRefusedKeepsFile()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameIdePath(f));
    showVehicle(e, 127);
    retype(control<QLineEdit>(e, qPrintable(box)), typed);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveide")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")) && f.status().contains(QStringLiteral("vehicle 127"))
                 && f.status().contains(named),
             qPrintable(f.status()));
    QCOMPARE(TestEnv::readFile(gameIdePath(f)), before);
}

// With the data folder gone, answering Yes to the close question tries to save, fails, and keeps
// the editor open with an error naming default.ide.
void IdeWindowTest::saveFailureKeepsWindowOnYes()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    // The data folder is gone: nothing can be written there.
    QVERIFY(QDir(f.env.gameFile(QStringLiteral("data"))).removeRecursively());
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing default.ide editor?"), Answer::Yes);
    QVERIFY(!e->closeWindow());
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")) && f.status().contains(QStringLiteral("default.ide")),
             qPrintable(f.status()));
    QVERIFY(shared().IdeEditorOpen);
    QVERIFY(f.main->editor(EditorKind::Ide));
}

// The root-save item writes default.ide into the game's root folder with the generated-by header,
// and leaves the data folder's file unchanged.
void IdeWindowTest::saveToRoot()
{
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameIdePath(f));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustride")));
    const QString root = f.env.rootDir() + QStringLiteral("default.ide");
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for '%1'.").arg(root));
    QVERIFY(TestEnv::readFile(root).startsWith("# Default.IDE file Generated By Tarnquill "));
    QCOMPARE(TestEnv::readFile(gameIdePath(f)), before);
}

// The Answer is stored as int in the data table and cast back in the test.
void IdeWindowTest::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(Answer::Yes);
    QTest::newRow("no") << int(Answer::No);
    QTest::newRow("cancel") << int(Answer::Cancel);
}

// Changing vehicle 90's level to 5 makes closing ask a Yes/No/Cancel question titled "Prompt" with
// the exclamation icon.
void IdeWindowTest::closeQuestion()
{
    QFETCH(int, answer);
    MainFixture f;
    frmideeditor *e = openIde(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameIdePath(f));
    retype(control<QLineEdit>(e, "txtlevel"), QStringLiteral("5"));
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing default.ide editor?"), Answer(answer));
    // closeWindow returns whether the window closes, which depends on the answer given.
    const bool closed = e->closeWindow();
    QVERIFY(f.dialogs.allAnswered());
    const auto &asked = f.dialogs.seen.last();
    QCOMPARE(asked.title, QStringLiteral("Prompt"));
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
    QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
    const QByteArray after = TestEnv::readFile(gameIdePath(f));
    // Cancel keeps the window, the unsaved edit and the file as it was.
    if (Answer(answer) == Answer::Cancel) {
        QVERIFY(!closed);
        QVERIFY(shared().IdeEditorOpen);
        QCOMPARE(e->model().CarDefs[90][C::Level], QStringLiteral("5"));
        QCOMPARE(after, before);
        return;
    }
    QVERIFY(closed);
    QVERIFY(!shared().IdeEditorOpen);
    QTRY_VERIFY(editorGone(f));
    if (Answer(answer) == Answer::No) {
        QCOMPARE(after, before);
        // Save All no longer touches it (its item is off now, as File shows it).
        QVERIFY(!f.main->item("mnusaveall")->isEnabled());
        // Calls Save All's handler directly, past the disabled item, to show it no longer writes
        // the closed editor's file.
        f.main->mnusaveall_Click();
        QCOMPARE(TestEnv::readFile(gameIdePath(f)), before);
    } else {
        // Yes saves before closing: vehicle 90's line now holds level 5.
        QVERIFY(after.contains("\r\n90,\trunabout,\trunabout,\tcar,\tRUNABOUT,\trunabout,\tpoorfamily,\t10,\t5,\t0,\t160,\t0.7\r\n"));
    }
}

// Two ways of opening the editor: a start-up switch and the Shift+F3 shortcut.
void IdeWindowTest::shortcutAndSwitch()
{
    {
        // The fixture is given "/defaultideeditor", and the editor must already be open with the
        // file read.
        MainFixture f(true, QStringLiteral("/defaultideeditor"));
        auto *e = f.main->editorAs<frmideeditor>(EditorKind::Ide);
        QVERIFY(e);
        QVERIFY(shared().IdeEditorOpen);
        QCOMPARE(list(e, "cmbvehicles")->itemText(0), QStringLiteral("090 [runabout]"));
    }
    {
        MainFixture f;
        QCOMPARE(action(f.main.get(), QStringLiteral("mnudie"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        // The key goes to the main window; QTRY_VERIFY waits for the editor to appear.
        QTest::keyClick(f.main.get(), Qt::Key_F3, Qt::ShiftModifier);
        QTRY_VERIFY(f.main->editor(EditorKind::Ide));
        QVERIFY(shared().IdeEditorOpen);
        // Save All writes it too.
        QFile::remove(gameIdePath(f));
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
        QVERIFY(QFile::exists(gameIdePath(f)));
    }
}

QTEST_MAIN(IdeWindowTest)
#include "tst_idewindow.moc"
