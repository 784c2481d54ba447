// The handling editor window: opening, pages, showing and editing a car,
// renaming, ABS, loading failures, saving and the close question.
#include "carstatstest.h"
#include "support/filesizelimit.h"

#include "handling/frmcarcomments.h"
#include "handling/model/handlingrecord.h"
#include "platform/twips.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = HandlingRecord::Field;

namespace {
// The field controls and the field each one shows.
const QList<QPair<const char *, int>> kTextBoxes = {
    {"txtmass", F::Mass},
    {"txtdimx", F::DimX},
    {"txtdimy", F::DimY},
    {"txtdimz", F::DimZ},
    {"txtmassx", F::CenterMassX},
    {"txtmassy", F::CenterMassY},
    {"txtmassz", F::CenterMassZ},
    {"txtsubmerged", F::PercentSubmerged},
    {"txtmultiplier", F::TractionMultiplier},
    {"txtloss", F::TractionLoss},
    {"txtbias", F::TractionBias},
    {"txtvelocity", F::Velocity},
    {"txtacceleration", F::Acceleration},
    {"txtdeceleration", F::Deceleration},
    {"txtbrakebias", F::BrakeBias},
    {"txtsteeringlock", F::SteeringLock},
    {"txtsuspforce", F::SuspensionForce},
    {"txtsuspdamp", F::SuspensionDamping},
    {"txtseatoffset", F::SeatOffset},
    {"txtcolmultiplier", F::CollisionMultiplier},
    {"txtmoney", F::MonetaryValue},
    {"txtsuspupper", F::SuspensionUpper},
    {"txtsusplower", F::SuspensionLower},
    {"txtsuspbias", F::SuspensionBias},
};

// Counts the car lines of the fixture's handling file, so that tests which open the stock fixture
// can check the car list without hard-coding a count. Every line that is not empty and does not
// start with ';' counts as one car.
int fixtureCarCount()
{
    int n = 0;
    // The fixture is read as Latin-1, which turns each byte into one character, so the count does
    // not depend on how the bytes would decode as UTF-8.
    const QString text = QString::fromLatin1(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/handling.cfg"))));
    // "\r\n" comes first in the alternation, so a CRLF pair is one break, not two. Files with
    // CRLF, LF or lone CR endings all split the same way.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        // Empty pieces, such as the one after a final line break, and comment lines starting with
        // ';' are not counted.
        if (!line.isEmpty() && !line.startsWith(u';'))
            ++n;
    }
    return n;
}

// Types into a text box as the user would, replacing its text.
void retype(QLineEdit *box, const QString &text)
{
    // Select-all plus Backspace clears the box through a key event rather than setText. The
    // editor's change handling then runs for the emptied box before the new text arrives one key
    // at a time. An empty text leaves the box empty, which the renaming tests rely on for the
    // NONAME case.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Returns the MDI frame that wraps an editor. It is null when the widget's parent is not a
// QMdiSubWindow, which the callers check before using its size or flags.
QMdiSubWindow *subOf(QWidget *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

// True once the main window no longer reports a car stats editor. Callers poll it with
// QTRY_VERIFY, because the window may still be registered until the event loop has run after a
// close or a failed load.
bool editorGone(MainFixture &f)
{
    return f.main->editor(EditorKind::CarStats) == nullptr;
}
} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills a row table for the slot
// of the same name, which then runs once per row and reads its columns with QFETCH. Each test
// builds its own MainFixture, so no state is carried from one test to the next.
class CarStatsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void opening();
    void layout();
    void pageSelector_data();
    void pageSelector();
    void tallerPageIsPainted_data();
    void tallerPageIsPainted();
    void showsAndStoresFields();
    void renaming();
    void abs_data();
    void abs();
    void absClicks();
    void unknownListWordsAreKept();
    void fileWithoutCars();
    void noGameFolder();
    void closeQuestion_data();
    void closeQuestion();
    void yesWithFailedSaveKeepsWindow();
    void loadFailures_data();
    void loadFailures();
    void saveItems_data();
    void saveItems();
    void saveFailures_data();
    void saveFailures();
    void noNumberFromTheFileSaves();
    void wholeNumbersTyped_data();
    void wholeNumbersTyped();
    void renamedToAnotherCarsName_data();
    void renamedToAnotherCarsName();
    void lookingKeepsWhatTheGameReads();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void shortcutAndSwitch();
    void commandsWaitForTheLoad_data();
    void commandsWaitForTheLoad();
};

// Opens the editor on the stock fixture and checks its first state: the Engine page is shown, the
// sorted page list is filled, the first car is loaded, the comment window is up and the frame
// cannot be resized.
void CarStatsWindowTest::opening()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QVERIFY(shared().CarStatsEditorOpen);
    QCOMPARE(e->windowTitle(), QStringLiteral("Car Stats Editor"));
    QVERIFY(control<QGroupBox>(e, "frameengine")->isVisible());
    for (const char *other : {"framedesign", "frameflags", "framesuspension", "framebrakes", "frametraction"})
        QVERIFY2(!control<QGroupBox>(e, other)->isVisible(), other);
    // The client size is given in twips and converted here as well, so the check follows
    // twipsToPixels rather than a pixel count fixed for one screen.
    QCOMPARE(e->size(), QSize(twipsToPixels(5085), twipsToPixels(5185)));

    auto *cmbeditor = control<QComboBox>(e, "cmbeditor");
    QCOMPARE(cmbeditor->currentText(), QStringLiteral("Engine"));
    QStringList items;
    for (int i = 0; i < cmbeditor->count(); ++i)
        items << cmbeditor->itemText(i);
    QCOMPARE(items, QStringList({"Brakes", "Design", "Engine", "Flags", "Suspension", "Traction"}));
    QCOMPARE(f.status(), QStringLiteral("Info: Showing the 'Engine' editor."));

    // The first car of the file is shown, the comment window beside it.
    auto *cmbcars = control<QComboBox>(e, "cmbcars");
    // The list holds one entry per car line of the fixture, and LastCar is the zero-based index of
    // the last one. With n cars it is n - 1.
    QCOMPARE(cmbcars->count(), fixtureCarCount());
    QCOMPARE(cmbcars->currentIndex(), 0);
    QCOMPARE(control<QLineEdit>(e, "txtidentifier")->text(), cmbcars->itemText(0));
    QCOMPARE(e->model().LastCar, fixtureCarCount() - 1);
    QVERIFY(e->comments());
    QVERIFY(e->comments()->isVisible());

    // Fixed border: the frame keeps the client size and offers no maximize.
    QMdiSubWindow *sub = subOf(e);
    QVERIFY(sub);
    // A minimum size equal to the maximum size is what keeps the MDI frame from being dragged
    // larger or smaller.
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The window background must be this exact grey. tallerPageIsPainted checks the same colour on
    // screen.
    QCOMPARE(e->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// Checks where the editor's controls sit and how they look, all measured in twips converted to
// pixels, so the layout can be compared against fixed numbers.
void CarStatsWindowTest::layout()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Each edge and extent is converted on its own, so any rounding in twipsToPixels is applied to
    // each of the four numbers separately.
    const auto twips = [](int l, int t, int w, int h) {
        return QRect(twipsToPixels(l), twipsToPixels(t), twipsToPixels(w), twipsToPixels(h));
    };
    QCOMPARE(control<QGroupBox>(e, "frameeditor")->geometry(), twips(120, 120, 4845, 1065));
    QCOMPARE(control<QGroupBox>(e, "frameeditor")->title(), QStringLiteral("Editor"));
    // Every page sits at the same place, 120 by 1320 twips and 4845 wide. Only the height differs
    // from page to page, so one row per page is enough.
    const struct {
        const char *frame;
        const char *caption;
        int height;
    } pages[] = {{"frameengine", "Engine Editor", 3705},     {"framedesign", "Design Editor", 2625},
                 {"frameflags", "Flag Editor", 3495},         {"framesuspension", "Suspension Editor", 1905},
                 {"framebrakes", "Brakes Editor", 1545},      {"frametraction", "Traction Editor", 1545}};
    for (const auto &p : pages) {
        auto *page = control<QGroupBox>(e, p.frame);
        // The page heights line up with the client heights in pageSelector: each client is its
        // page height plus 1480 twips. For the Engine page, 3705 + 1480 gives the 5185 checked in
        // opening. That is 1320 above the page and 160 below it.
        QCOMPARE(page->geometry(), twips(120, 1320, 4845, p.height));
        QCOMPARE(page->title(), QLatin1String(p.caption));
        QVERIFY(page->font().bold());
        QCOMPARE(page->font().pointSizeF(), 8.25);
    }
    for (const auto &[name, field] : kTextBoxes) {
        auto *box = control<QLineEdit>(e, name);
        QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(box->font().pointSizeF(), 8.25);
        QVERIFY(!box->font().bold());
    }
    for (const char *name : {"cmbcars", "cmbeditor", "cmbdrivetype", "cmbenginetype", "cmbfrontlights",
                             "cmbrearlights"})
        QVERIFY2(!control<QComboBox>(e, name)->isEditable(), name);
    // Gears is the only editable list, because a gear count can be typed as well as picked. The
    // other lists accept only their items.
    QVERIFY(control<QComboBox>(e, "cmbgears")->isEditable());
    QCOMPARE(control<QComboBox>(e, "cmbgears")->count(), 5);
    QCOMPARE(control<QComboBox>(e, "cmbrearlights")->itemText(3), QStringLiteral("Tall"));
    auto *lblrename = control<QLabel>(e, "lblrename");
    QCOMPARE(lblrename->text(), QStringLiteral("Rename:"));
    QCOMPARE(lblrename->font().pointSizeF(), 6.75);
    auto *chkabs = control<QCheckBox>(e, "chkabs");
    QCOMPARE(chkabs->text(), QStringLiteral("Enabled"));
    // The ABS box is tri-state so that it can show the greyed value 2 read from a file. absClicks
    // shows that a click never produces that state.
    QVERIFY(chkabs->isTristate());
}

// One row per page other than Engine, which is shown at opening. clientHeight is the client height
// in twips the window should take for that page.
void CarStatsWindowTest::pageSelector_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("clientHeight");
    QTest::newRow("Brakes") << "Brakes" << "framebrakes" << 3025;
    QTest::newRow("Design") << "Design" << "framedesign" << 4105;
    QTest::newRow("Flags") << "Flags" << "frameflags" << 4975;
    QTest::newRow("Suspension") << "Suspension" << "framesuspension" << 3385;
    QTest::newRow("Traction") << "Traction" << "frametraction" << 3025;
}

// Switches to a page through the selector and checks three things: only that page's frame is
// visible, the window takes that page's height, and the MDI frame follows by the same amount.
void CarStatsWindowTest::pageSelector()
{
    QFETCH(QString, item);
    QFETCH(QString, frame);
    QFETCH(int, clientHeight);
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QSize outerBefore = subOf(e)->size();
    auto *cmbeditor = control<QComboBox>(e, "cmbeditor");
    // Choosing the item through setCurrentIndex fires the same handling as a user's pick, which
    // shows the page and writes the status line.
    cmbeditor->setCurrentIndex(cmbeditor->findText(item));

    // Every group box named frame... other than frameeditor is a page. Exactly one of them, the
    // chosen one, may be visible.
    for (QGroupBox *page : e->findChildren<QGroupBox *>()) {
        if (page->objectName().startsWith(QStringLiteral("frame")) && page->objectName() != QStringLiteral("frameeditor"))
            QCOMPARE(page->isVisible(), page->objectName() == frame);
    }
    // The outer frame is expected at its old size minus the Engine client, 5085 by 5185 twips,
    // plus the new client. For Brakes, the frame loses the pixels between 5185 and 3025 twips in
    // height and keeps its width.
    const QSize client(twipsToPixels(5085), twipsToPixels(clientHeight));
    QCOMPARE(e->size(), client);
    // The frame around the client area changes by as much as the client.
    QCOMPARE(subOf(e)->size(), outerBefore - QSize(twipsToPixels(5085), twipsToPixels(5185)) + client);
    QCOMPARE(f.status(), QStringLiteral("Info: Showing the '%1' editor.").arg(item));
    QCOMPARE(cmbeditor->currentText(), item);

    // ShowFrame from code moves the selector to its page.
    e->ShowFrame(control<QGroupBox>(e, "frameengine"));
    QCOMPARE(cmbeditor->currentText(), QStringLiteral("Engine"));
    QCOMPARE(e->size(), QSize(twipsToPixels(5085), twipsToPixels(5185)));
    // ShowingFrame is false once ShowFrame has returned, so no later change of the selector is
    // taken as part of a page switch still under way.
    QVERIFY(!e->ShowingFrame);
}

// Each car is shown on each page, so every control writes back what it shows. The saved file is
// then compared with the original as the game would read it, and also byte by byte after the ';the
// end' line.
void CarStatsWindowTest::lookingKeepsWhatTheGameReads()
{
    // A hand-edited file: looking at every car on every page and saving
    // leaves everything the game reads as it was.
    MainFixture f;
    writeHandling(f, {QStringLiteral("; edited by hand"),
                      QStringLiteral("  ") + carLine(QStringLiteral("kuruma"), {{F::ABS, QStringLiteral("1.0")}}),
                      QStringLiteral(" \t "),
                      carColumns(QStringLiteral("BUS~2")).join(QStringLiteral(" \t ")),
                      carLine(QStringLiteral("WIDE"), {{F::Mass, QStringLiteral("123456789012.5")},
                                                       {F::Flags, QStringLiteral("a0f1")}}),
                      // Whole-number fields the game reads only in part: ABS 0
                      // (shown after ODD's clear box), 4 gears, money 1.
                      carLine(QStringLiteral("HALF"), {{F::ABS, QStringLiteral("0.6")},
                                                       {F::Gears, QStringLiteral("4.5")},
                                                       {F::MonetaryValue, QStringLiteral("1e5")},
                                                       {F::PercentSubmerged, QStringLiteral("75.9")}}),
                      carLine(QStringLiteral("ODD"), {{F::DriveType, QStringLiteral("x")},
                                                      {F::FrontLights, QStringLiteral("9")},
                                                      {F::ABS, QStringLiteral("7")},
                                                      {F::Flags, QStringLiteral("20")}}),
                      QStringLiteral(";"), QStringLiteral(";the end"), carLine(QStringLiteral("HIDDEN"))});
    // The bytes before opening are kept, so the comparison after saving does not depend on how the
    // editor writes the file.
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *selector = control<QComboBox>(e, "cmbeditor");
    auto *cars = control<QComboBox>(e, "cmbcars");
    // Five cars, not six: the line after ';the end' is not read as a car, while comment and
    // whitespace-only lines before it are skipped.
    QCOMPARE(cars->count(), 5);
    // Selecting a page after every car has been shown would miss page-specific writes, so the car
    // loop runs inside the page loop.
    for (int page = 0; page < selector->count(); ++page) {
        selector->setCurrentIndex(page);
        // The cars are walked from the last to the first. Each car is shown on each page and left
        // again, and every page pass ends back on car 0.
        for (int car = cars->count() - 1; car >= 0; --car)
            cars->setCurrentIndex(car);
    }
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray after = TestEnv::readFile(gameHandlingPath(f));
    // game::compare gives an empty string when both readings match. Any other text describes a
    // difference, and QCOMPARE prints it on failure.
    QCOMPARE(game::compare(game::readHandling(before), game::readHandling(after)), QString());
    // The tail after ';the end' must come back unchanged with CRLF endings, including the HIDDEN
    // car line the editor never listed.
    QVERIFY(after.endsWith(";the end\r\n" + carLine(QStringLiteral("HIDDEN")).toLatin1() + "\r\n"));
}

// Each row moves from a shorter page to a taller one, so the window grows and a margin appears
// below the new page.
void CarStatsWindowTest::tallerPageIsPainted_data()
{
    QTest::addColumn<QString>("shorter");
    QTest::addColumn<QString>("taller");
    QTest::newRow("Brakes then Engine") << "Brakes" << "Engine";
    QTest::newRow("Traction then Design") << "Traction" << "Design";
}

// The window is first shown on a shorter page. The test then switches to a taller one and reads
// pixels from the screen, so it needs a real, exposed window rather than only widget state.
void CarStatsWindowTest::tallerPageIsPainted()
{
    // The margin below a taller page is painted at once in the window's grey,
    // as the screen shows it.
    QFETCH(QString, shorter);
    QFETCH(QString, taller);
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    auto *selector = control<QComboBox>(e, "cmbeditor");
    // f.onScreen reads the colour at a point of the editor as it appears on the screen, so the
    // check covers the painted result and not only the palette.
    const auto onScreen = [&](QPoint at) { return f.onScreen(e, at); };
    const QColor grey(224, 224, 224);
    selector->setCurrentIndex(selector->findText(shorter));
    // The point three pixels above the bottom edge is inside the bottom margin. Checking it on the
    // shorter page first shows the test reads the grey before the switch.
    QTRY_COMPARE(onScreen(QPoint(e->width() / 2, e->height() - 3)), grey);
    selector->setCurrentIndex(selector->findText(taller));
    // Page frames are named "frame" plus the lower-cased item text, so "Design" finds framedesign.
    QGroupBox *page = e->findChild<QGroupBox *>(QStringLiteral("frame") + taller.toLower());
    QVERIFY(page && page->isVisible());
    // Below the page, in the margin that was not there before.
    QTRY_COMPARE(onScreen(QPoint(e->width() / 2, e->height() - 3)), grey);
    // Three pixels below the taller page's frame lies in the margin that only appears after the
    // window has grown.
    QTRY_COMPARE(onScreen(QPoint(3, page->geometry().bottom() + 3)), grey);
}

// Two cars: ALPHA with carLine's defaults and BETA with chosen values. This checks that each
// control shows its field and writes an edit straight into the shown car, leaving the other car
// untouched.
void CarStatsWindowTest::showsAndStoresFields()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("ALPHA")),
                      carLine(QStringLiteral("BETA"), {{F::Mass, "2500.5"},
                                                       {F::Gears, "4"},
                                                       {F::DriveType, "4"},
                                                       {F::EngineType, "E"},
                                                       {F::SuspensionBias, "0.77"},
                                                       {F::FrontLights, "2"},
                                                       {F::RearLights, "1"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *cmbcars = control<QComboBox>(e, "cmbcars");
    QCOMPARE(cmbcars->count(), 2);
    // These are the texts for ALPHA's default drive type and rear lights, shown before any car is
    // picked.
    QCOMPARE(control<QComboBox>(e, "cmbdrivetype")->currentText(), QStringLiteral("Rear Wheels"));
    QCOMPARE(control<QComboBox>(e, "cmbrearlights")->currentText(), QStringLiteral("Tall"));

    // Picking BETA fills every control from car 1. File codes are mapped to words: drive type 4
    // shows All Wheels, engine E shows Electric, front lights 2 show Big and rear lights 1 show
    // Small.
    cmbcars->setCurrentIndex(1);
    const HandlingRecord &beta = e->model().car(1);
    for (const auto &[name, field] : kTextBoxes)
        QVERIFY2(control<QLineEdit>(e, name)->text() == beta[field], name);
    QCOMPARE(control<QLineEdit>(e, "txtmass")->text(), QStringLiteral("2500.5"));
    QCOMPARE(control<QLineEdit>(e, "txtsuspbias")->text(), QStringLiteral("0.77"));
    QCOMPARE(control<QComboBox>(e, "cmbgears")->currentText(), QStringLiteral("4"));
    QCOMPARE(control<QComboBox>(e, "cmbdrivetype")->currentText(), QStringLiteral("All Wheels"));
    QCOMPARE(control<QComboBox>(e, "cmbenginetype")->currentText(), QStringLiteral("Electric"));
    QCOMPARE(control<QComboBox>(e, "cmbfrontlights")->currentText(), QStringLiteral("Big"));
    QCOMPARE(control<QComboBox>(e, "cmbrearlights")->currentText(), QStringLiteral("Small"));

    // Edits go into the shown car at once, exactly as typed.
    const HandlingRecord alphaBefore = e->model().car(0);
    retype(control<QLineEdit>(e, "txtmass"), QStringLiteral("heavy"));
    QCOMPARE(e->model().car(1)[F::Mass], QStringLiteral("heavy"));
    retype(control<QLineEdit>(e, "txtsuspbias"), QStringLiteral(" 0.5"));
    QCOMPARE(e->model().car(1)[F::SuspensionBias], QStringLiteral(" 0.5"));
    auto *gears = control<QComboBox>(e, "cmbgears");
    retype(gears->lineEdit(), QStringLiteral("6"));
    QCOMPARE(e->model().car(1)[F::Gears], QStringLiteral("6"));
    // Picking item 1 from the gears list stores that item's text, "2". A typed value such as "6"
    // is stored as typed.
    gears->setCurrentIndex(1);
    QCOMPARE(e->model().car(1)[F::Gears], QStringLiteral("2"));
    // The lists store the chosen item's word, such as "Front Wheels" or "Big", not a file code.
    control<QComboBox>(e, "cmbdrivetype")->setCurrentIndex(0);
    QCOMPARE(e->model().car(1)[F::DriveType], QStringLiteral("Front Wheels"));
    control<QComboBox>(e, "cmbrearlights")->setCurrentIndex(2);
    QCOMPARE(e->model().car(1)[F::RearLights], QStringLiteral("Big"));
    // All those edits went into car 1 only, because car 0's whole record still equals the copy
    // taken before them.
    QCOMPARE(e->model().car(0), alphaBefore);

    // Showing the first car again shows its own texts.
    cmbcars->setCurrentIndex(0);
    QCOMPARE(control<QLineEdit>(e, "txtmass")->text(), QStringLiteral("1700.0"));
    QCOMPARE(control<QComboBox>(e, "cmbgears")->currentText(), QStringLiteral("5"));
    QCOMPARE(e->model().car(0), alphaBefore);
}

// Three names: one in lower case, an ordinary one, and one of 16 letters, longer than can be
// typed. Together they show that names read from the file are shown and kept as read while typed
// names are reshaped.
void CarStatsWindowTest::renaming()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("kuruma")), carLine(QStringLiteral("SENTINEL")),
                      carLine(QStringLiteral("ABCDEFGHIJKLMNOP"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *box = control<QLineEdit>(e, "txtidentifier");
    auto *cmbcars = control<QComboBox>(e, "cmbcars");

    // A lower-case name from the file is shown and kept as read: looking at a
    // car changes nothing the game reads. Only a typed name is upper-cased.
    QCOMPARE(box->text(), QStringLiteral("kuruma"));
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("kuruma"));
    QCOMPARE(cmbcars->itemText(0), QStringLiteral("kuruma"));
    // Moving away and back does not upper-case the name, and the save below writes kuruma in lower
    // case after the line break.
    cmbcars->setCurrentIndex(1);
    cmbcars->setCurrentIndex(0);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY(TestEnv::readFile(gameHandlingPath(f)).contains("\r\nkuruma\t"));
    // The caret goes to the end of "kuruma". Typing one letter upper-cases the whole box, not only
    // the new letter.
    box->setCursorPosition(6);
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("KURUMAX"));
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("KURUMAX"));

    // An empty box names the car NONAME; the box stays empty.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    // The record gets NONAME while the box stays empty, so the user can go on typing a name from
    // an empty box.
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("NONAME"));
    QCOMPARE(cmbcars->itemText(0), QStringLiteral("NONAME"));
    QTest::keyClicks(box, QStringLiteral("a"));
    QCOMPARE(box->text(), QStringLiteral("A"));
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("A"));
    QCOMPARE(cmbcars->itemText(0), QStringLiteral("A"));

    // A letter typed in the middle: upper case, caret after it.
    retype(box, QStringLiteral("KURUMA"));
    // The caret is placed after "KU". The x goes in there, and the caret must stay right after it
    // at position 3 even though the text was upper-cased.
    box->setCursorPosition(2);
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("KUXRUMA"));
    QCOMPARE(box->cursorPosition(), 3);
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("KUXRUMA"));

    // At most 14 typed characters.
    retype(box, QStringLiteral("abcdefghijklmnopqrst"));
    // Twenty letters were typed and only the first fourteen stay, upper-cased, in both the box and
    // the car list.
    QCOMPARE(box->text(), QStringLiteral("ABCDEFGHIJKLMN"));
    QCOMPARE(cmbcars->itemText(0), QStringLiteral("ABCDEFGHIJKLMN"));

    // A longer name from the file is shown whole and kept.
    cmbcars->setCurrentIndex(2);
    // Sixteen letters read from the file are shown whole. The typing limit applies only to typing,
    // and car 0 keeps its own fourteen-letter name.
    QCOMPARE(box->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(e->model().car(2)[F::Name], QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(e->model().car(0)[F::Name], QStringLiteral("ABCDEFGHIJKLMN"));

    // While full names are shown, renaming stores nothing.
    e->FullNamesShown = true;
    // With FullNamesShown set, setText neither upper-cases the box nor changes the record's name.
    box->setText(QStringLiteral("lower"));
    QCOMPARE(box->text(), QStringLiteral("lower"));
    QCOMPARE(e->model().car(2)[F::Name], QStringLiteral("ABCDEFGHIJKLMNOP"));
}

// before is the first car's ABS, which sets the box's state before the second car is shown. abs is
// the second car's text, state is the box state for it, and stored is what car 1 then holds. When
// the state differs from before, the game's whole-number reading of abs is stored. When it
// matches, or abs is no number or out of range, the text is kept.
void CarStatsWindowTest::abs_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("abs");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("stored");
    // A box that goes from clear to ticked stores the new state's number.
    QTest::newRow("1 after clear") << "0" << "1" << int(Qt::Checked) << "1";
    QTest::newRow("0 after ticked") << "1" << "0" << int(Qt::Unchecked) << "0";
    QTest::newRow("2 greyed") << "0" << "2" << int(Qt::PartiallyChecked) << "2";
    // 1.0 reads as 1, so the state changes from clear to ticked and "1" replaces the text.
    QTest::newRow("1.0 after clear: box changes") << "0" << "1.0" << int(Qt::Checked) << "1";
    // The state stays ticked, so no change is stored and "1.0" stays as read.
    QTest::newRow("1.0 after ticked: kept") << "1" << "1.0" << int(Qt::Checked) << "1.0";
    // The box shows what the game reads, which is what a change of state stores.
    QTest::newRow("1.5 reads 1") << "0" << "1.5" << int(Qt::Checked) << "1";
    // 0.5 reads as 0, the same as the clear box shown before it, so nothing is stored and the
    // fraction is kept.
    QTest::newRow("0.5 reads 0") << "0" << "0.5" << int(Qt::Unchecked) << "0.5";
    QTest::newRow("0.6 reads 0") << "0" << "0.6" << int(Qt::Unchecked) << "0.6";
    // From ticked, 0.6 reads as 0 and clears the box. That change of state stores "0".
    QTest::newRow("0.6 after ticked reads 0") << "1" << "0.6" << int(Qt::Unchecked) << "0";
    QTest::newRow("2.9 reads 2") << "1" << "2.9" << int(Qt::PartiallyChecked) << "2";
    QTest::newRow("1e5 reads 1") << "0" << "1e5" << int(Qt::Checked) << "1";
    QTest::newRow("1e5 after ticked: kept") << "1" << "1e5" << int(Qt::Checked) << "1e5";
    // "yes" and "7" show as clear, yet they are kept although the state changed. A text the box
    // cannot stand for is never overwritten by showing it.
    QTest::newRow("not a number kept") << "1" << "yes" << int(Qt::Unchecked) << "yes";
    QTest::newRow("out of range kept") << "1" << "7" << int(Qt::Unchecked) << "7";
}

// Writes two cars, shows the second after the first, and checks the box state and what both
// records hold.
void CarStatsWindowTest::abs()
{
    QFETCH(QString, before);
    QFETCH(QString, abs);
    QFETCH(int, state);
    QFETCH(QString, stored);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("FIRST"), {{F::ABS, before}}), carLine(QStringLiteral("SECOND"), {{F::ABS, abs}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // Showing car 1 after car 0 is what gives the box its earlier state from the before column.
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    QCOMPARE(int(control<QCheckBox>(e, "chkabs")->checkState()), state);
    QCOMPARE(e->model().car(1)[F::ABS], stored);
    // Car 0's text must stay as written, so showing the next car never writes into the car just
    // left.
    QCOMPARE(e->model().car(0)[F::ABS], before);
}

// Clicks the ABS box as a user would and checks what each click stores, including a click on a
// greyed box.
void CarStatsWindowTest::absClicks()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("TICKED"), {{F::ABS, "1"}}), carLine(QStringLiteral("GREY"), {{F::ABS, "2"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    auto *chkabs = control<QCheckBox>(e, "chkabs");
    QCOMPARE(chkabs->checkState(), Qt::Checked);
    // A click on a ticked box stores "0", and a second click stores "1". The tri-state box skips
    // its greyed state for user clicks.
    chkabs->click();
    QCOMPARE(e->model().car(0)[F::ABS], QStringLiteral("0"));
    chkabs->click();
    QCOMPARE(e->model().car(0)[F::ABS], QStringLiteral("1"));
    // The user never makes the greyed state; a greyed box is ticked by a click.
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    QCOMPARE(chkabs->checkState(), Qt::PartiallyChecked);
    chkabs->click();
    QCOMPARE(chkabs->checkState(), Qt::Checked);
    QCOMPARE(e->model().car(1)[F::ABS], QStringLiteral("1"));
}

// ODD holds a drive type and front lights that no list item stands for. The lists show no item,
// and the texts must survive a save unchanged.
void CarStatsWindowTest::unknownListWordsAreKept()
{
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("KNOWN")),
                      carLine(QStringLiteral("ODD"), {{F::DriveType, "f"}, {F::FrontLights, "9"}})});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    // Index -1 means no item is selected. The list does not fall back to its first item, which
    // would write a word into the record.
    QCOMPARE(control<QComboBox>(e, "cmbdrivetype")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(e, "cmbfrontlights")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(e, "cmbenginetype")->currentText(), QStringLiteral("Petrol"));
    const HandlingRecord odd = e->model().car(1);
    QCOMPARE(odd[F::DriveType], QStringLiteral("f"));
    QCOMPARE(odd[F::FrontLights], QStringLiteral("9"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray text = TestEnv::readFile(gameHandlingPath(f));
    // mid(4) drops "ODD" and the one character after it from carLine's text. The saved line must
    // then be ODD, three tabs, the same columns, a trailing tab and CRLF.
    QVERIFY(text.contains("\r\nODD\t\t\t" + carLine(QStringLiteral("ODD"), {{F::DriveType, "f"}, {F::FrontLights, "9"}})
                                                .toLatin1()
                                                .mid(4)
                          + "\t\r\n"));
}

// A file with only a comment line opens with no car. Every control's edit must then go nowhere,
// while saving still works and keeps the comment.
void CarStatsWindowTest::fileWithoutCars()
{
    MainFixture f;
    writeHandling(f, {QStringLiteral("; nothing but a comment")});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    QVERIFY(shared().CarStatsEditorOpen);
    QCOMPARE(control<QComboBox>(e, "cmbcars")->count(), 0);
    // With no car, the shown slot and LastCar are both -1.
    QCOMPARE(e->shownSlot(), -1);
    QCOMPARE(e->model().LastCar, -1);
    QCOMPARE(control<QLabel>(e, "lblflags")->text(), QStringLiteral("Flag Value:"));
    // Edits without a car go nowhere.
    QTest::keyClicks(control<QLineEdit>(e, "txtmass"), QStringLiteral("12"));
    QTest::keyClicks(control<QLineEdit>(e, "txtidentifier"), QStringLiteral("x"));
    control<QCheckBox>(e, "chkflag3")->click();
    control<QCheckBox>(e, "chkabs")->click();
    // Calling the car list's click handler directly with nothing in the list must not pick a slot
    // or load a car.
    e->cmbcars_Click();
    // None of the kHandlingSlots records was put in use by the typing, the ticks or the click
    // above.
    for (int slot = 0; slot < kHandlingSlots; ++slot)
        QVERIFY(!e->model().car(slot).inUse());
    // The comment window holds the file's comment line, and the save below writes it back.
    QCOMPARE(e->comments()->commentText(), QStringLiteral("; nothing but a comment"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY(f.status().startsWith(QStringLiteral("Info: File save complete for ")));
}

// Uses a fixture without a game folder and opens the editor directly through openEditor, since the
// menu route is blocked.
void CarStatsWindowTest::noGameFolder()
{
    // Opened without a game folder (the Editor menu is disabled then, but the
    // opener can still be reached): a failed load, as for a missing file.
    MainFixture f(false);
    f.main->openEditor(EditorKind::CarStats);
    QCOMPARE(f.status(), QStringLiteral("Error: Please set your GTA3 directory first."));
    QVERIFY(!shared().CarStatsEditorOpen);
    // The failure is reported on the status line only. No message box is shown, so no answer is
    // queued for the dialog stub.
    QVERIFY(f.dialogs.seen.isEmpty());
    QTRY_VERIFY(editorGone(f));
    QTRY_VERIFY(f.main->mdiArea()->subWindowList().isEmpty());
    // Both shared flags are cleared, so neither the editor nor the comment window is counted as
    // open after the failed load.
    QVERIFY(!shared().CarCommentsMayClose);
}

// One row per answer to the close question. The answer is kept as an int so that QFETCH can carry
// it as a column.
void CarStatsWindowTest::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << int(Answer::Cancel);
    QTest::newRow("No") << int(Answer::No);
    QTest::newRow("Yes") << int(Answer::Yes);
}

// Makes an edit in the car and in the comment window, closes with the queued answer, then checks
// the question's wording and what became of the window and the file.
void CarStatsWindowTest::closeQuestion()
{
    QFETCH(int, answer);
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    retype(control<QLineEdit>(e, "txtmass"), QStringLiteral("1234.5"));
    e->comments()->setCommentText(QStringLiteral("; edited before closing"));

    // The dialog stub must see this exact text and replies with the row's answer. allAnswered then
    // proves the question was asked.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer(answer));
    // closeWindow returns whether the window really closed. Cancel and a failed save return false.
    const bool closed = e->closeWindow();
    QVERIFY(f.dialogs.allAnswered());
    const auto &asked = f.dialogs.seen.last();
    QCOMPARE(asked.text, QStringLiteral("Save changes before closing car stat editor?"));
    QCOMPARE(asked.title, QStringLiteral("Prompt"));
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
    QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(asked.defaultButton, Answer::Yes);

    const QByteArray after = TestEnv::readFile(gameHandlingPath(f));
    // Cancel must leave the editor registered, its comments open, the typed mass still in the
    // record, and the file untouched.
    if (Answer(answer) == Answer::Cancel) {
        QVERIFY(!closed);
        QVERIFY(f.main->editor(EditorKind::CarStats));
        QVERIFY(shared().CarStatsEditorOpen);
        QVERIFY(e->comments());
        QCOMPARE(e->model().car(0)[F::Mass], QStringLiteral("1234.5"));
        QCOMPARE(after, before);
        return;
    }
    QVERIFY(closed);
    QVERIFY(!shared().CarStatsEditorOpen);
    QVERIFY(!shared().CarCommentsMayClose);
    QTRY_VERIFY(editorGone(f));
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    // No closes without writing. Yes writes both the typed mass and the comment text before
    // closing.
    if (Answer(answer) == Answer::No) {
        QCOMPARE(after, before);
    } else {
        QVERIFY(after.contains("\t1234.5\t"));
        // Written while the comment window still held its text.
        QVERIFY(after.contains("\r\n; edited before closing\r\n"));
        QVERIFY(f.status().startsWith(QStringLiteral("Info: File save complete for ")));
    }
}

// Turns the handling file into a folder so the save behind Yes fails. The window must then stay
// open with an error naming the file.
void CarStatsWindowTest::yesWithFailedSaveKeepsWindow()
{
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    // The file's place is taken by a folder: nothing can be written there.
    QVERIFY(QFile::remove(gameHandlingPath(f)));
    QVERIFY(QDir().mkdir(gameHandlingPath(f)));
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car stat editor?"), Answer::Yes);
    // A failed save turns Yes into a refusal to close, so the typed work is not lost with the
    // window.
    QVERIFY(!e->closeWindow());
    QVERIFY(f.main->editor(EditorKind::CarStats));
    QVERIFY(shared().CarStatsEditorOpen);
    QVERIFY(e->comments());
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(QStringLiteral("handling.cfg")), qPrintable(f.status()));
}

// lines is written as the handling file, and statusPart must appear in the error. An empty list
// stands for a missing file.
void CarStatsWindowTest::loadFailures_data()
{
    QTest::addColumn<QStringList>("lines"); // empty: no file at all
    QTest::addColumn<QString>("statusPart");
    QStringList full;
    for (int i = 0; i < 202; ++i)
        full << carLine(QStringLiteral("CAR%1").arg(i));
    QStringList shortLine = carColumns(QStringLiteral("SHORT"));
    shortLine.removeLast();
    QTest::newRow("missing file") << QStringList() << "handling.cfg";
    QTest::newRow("202nd car") << full << "line 202";
    QTest::newRow("31 columns") << QStringList({carLine(QStringLiteral("GOOD")), shortLine.join(u'\t')}) << "line 2";
    QTest::newRow("columns glued by ~") << QStringList({QStringLiteral(" \t "), carColumns(QStringLiteral("TILDE")).join(u'~')})
                                        << "line 2 has 1 of the 32 columns";
}

// Loads a broken file or none through the Editor menu item. The editor must close itself without
// asking anything and free the menu item for another try.
void CarStatsWindowTest::loadFailures()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, statusPart);
    MainFixture f;
    // Removing the file, rather than writing an empty one, is what produces the "missing file"
    // case.
    if (lines.isEmpty())
        QVERIFY(QFile::remove(gameHandlingPath(f)));
    else
        writeHandling(f, lines);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucse")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(statusPart), qPrintable(f.status()));
    QVERIFY(!shared().CarStatsEditorOpen);
    QVERIFY(!shared().CarCommentsMayClose);
    QTRY_VERIFY(editorGone(f));
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    // Closed without the save question.
    QVERIFY(f.dialogs.seen.isEmpty());
    // After a failed load the item is enabled again, so the editor can be opened once the file is
    // fixed.
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(action(f.main.get(), QStringLiteral("mnucse"))->isEnabled());
}

// Runs one row for Save, which writes the game folder's file, and one for Save To Root, which
// writes a file of the same name in the root folder.
void CarStatsWindowTest::saveItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("root");
    QTest::newRow("Save") << "mnusavecarstats" << false;
    QTest::newRow("Save To Root") << "mnustrcarstats" << true;
}

// Types a mass, saves through the row's menu item, and checks the status line, the written text
// and that the other target is left alone.
void CarStatsWindowTest::saveItems()
{
    QFETCH(QString, item);
    QFETCH(bool, root);
    MainFixture f;
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QString gamePath = gameHandlingPath(f);
    // The root path is the root folder plus the file name.
    const QString rootPath = f.env.rootDir() + QStringLiteral("handling.cfg");
    const QByteArray gameBefore = TestEnv::readFile(gamePath);
    retype(control<QLineEdit>(e, "txtmass"), QStringLiteral("999.9"));

    QVERIFY(triggerAction(f.main.get(), item));
    const QString target = root ? rootPath : gamePath;
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for '%1'.").arg(target));
    const QByteArray written = TestEnv::readFile(target);
    // A saved file starts with a generated comment line and ends with the two comment lines of the
    // fixture's end, with CRLF.
    QVERIFY(written.startsWith("; Generated By Tarnquill V1.2 On "));
    QVERIFY(written.contains("\t999.9\t"));
    QVERIFY(written.endsWith(";\r\n;the end\r\n"));
    // Save To Root must not touch the game's file, and a plain Save must not create the root one.
    if (root)
        QCOMPARE(TestEnv::readFile(gamePath), gameBefore);
    else
        QVERIFY(!QFile::exists(rootPath));
}

// Each row blocks a save in one way. "game" or "root" puts a folder where that file goes. Any
// other text is typed into Mass and refused before anything is written.
void CarStatsWindowTest::saveFailures_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("blocked"); // "game", "root", or the text typed into Mass (the table is refused)
    QTest::addColumn<QString>("statusPart");
    QTest::newRow("game file is a folder") << "mnusavecarstats" << "game" << "handling.cfg";
    QTest::newRow("root file is a folder") << "mnustrcarstats" << "root" << "handling.cfg";
    // An empty field is refused with the car's name, its 1-based number and the field named both
    // ways.
    QTest::newRow("empty field refused") << "mnusavecarstats" << "" << "car 'ALPHA' #1, MASS (Mass) is empty";
    // A typed value the game cannot read as a number is refused by name.
    QTest::newRow("letters typed into a number") << "mnusavecarstats" << "abc"
                                                 << "car 'ALPHA' #1, MASS (Mass) holds 'abc', which is no number the game reads";
    // Only the start of a long value is shown in the message, cut short with "...".
    QTest::newRow("300 digits typed") << "mnustrcarstats" << QString(300, u'7')
                                      << "car 'ALPHA' #1, MASS (Mass) holds '77777777777777777777...'";
}

// Writes one car, blocks the save as the row says, and checks that only an error is reported.
void CarStatsWindowTest::saveFailures()
{
    QFETCH(QString, item);
    QFETCH(QString, blocked);
    QFETCH(QString, statusPart);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("ALPHA"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    // Replacing the game's file with a folder makes the write itself fail. For the root case, the
    // folder is made where the root file would go.
    if (blocked == QStringLiteral("game")) {
        QVERIFY(QFile::remove(gameHandlingPath(f)));
        QVERIFY(QDir().mkdir(gameHandlingPath(f)));
    } else if (blocked == QStringLiteral("root")) {
        QVERIFY(QDir().mkdir(f.env.rootDir() + QStringLiteral("handling.cfg")));
    } else {
        retype(control<QLineEdit>(e, "txtmass"), blocked);
    }
    QVERIFY(triggerAction(f.main.get(), item));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: ")), qPrintable(f.status()));
    QVERIFY2(f.status().contains(statusPart), qPrintable(f.status()));
    QVERIFY(!f.status().contains(QStringLiteral("File save complete")));
    // A refused value must leave both files as they were. For the folder rows the target cannot be
    // read back as a file, so the check is skipped.
    if (blocked != QStringLiteral("game") && blocked != QStringLiteral("root")) {
        QCOMPARE(TestEnv::readFile(gameHandlingPath(f)), before);
        QVERIFY(!QFile::exists(f.env.rootDir() + QStringLiteral("handling.cfg")));
    }
}

// Mass reads "heavy" in the file. It is not refused when saving even though typed letters are,
// while velocity is typed and both cars are shown.
void CarStatsWindowTest::noNumberFromTheFileSaves()
{
    // A value read from the file stays as read, number or not, while the
    // player edits other fields and cars.
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("ALPHA"), {{F::Mass, QStringLiteral("heavy")}}), carLine(QStringLiteral("BETA"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    retype(control<QLineEdit>(e, "txtvelocity"), QStringLiteral("180.5"));
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(0);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const QByteArray written = TestEnv::readFile(gameHandlingPath(f));
    // Mass is the first column after the name, and three tabs separate it from the name in the
    // saved line.
    QVERIFY(written.contains("ALPHA\t\t\theavy\t"));
    QVERIFY(written.contains("\t180.5\t"));
}

// Each row types a value into a whole-number field of car 2. refusal is the error part expected,
// or empty when the value may be saved.
void CarStatsWindowTest::wholeNumbersTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // "" when the save goes through
    QTest::newRow("exponent in money") << "txtmoney" << "1e5"
                                       << "car 'BETA' #2, MONEY (MonetaryValue) holds '1e5', which is no whole number "
                                          "the game reads as written (it reads 1)";
    // 2147483648 is one past 2147483647, the value the last row saves.
    QTest::newRow("past the game's largest") << "txtmoney" << "2147483648"
                                             << "car 'BETA' #2, MONEY (MonetaryValue) holds '2147483648'";
    QTest::newRow("fraction in submerged") << "txtsubmerged" << "75.5"
                                           << "car 'BETA' #2, SUBM. (PercentSubmerged) holds '75.5'";
    QTest::newRow("fraction in gears") << "cmbgears" << "4.5" << "car 'BETA' #2, GEARS (Gears) holds '4.5'";
    // 2147483647 is the largest 32-bit signed integer, and it is saved as typed.
    QTest::newRow("the game's largest money") << "txtmoney" << "2147483647" << "";
    QTest::newRow("six gears") << "cmbgears" << "6" << "";
}

// ALPHA holds 1e4 in MonetaryValue from the file, and BETA gets the typed value. A refusal must
// leave the file as it was. A save must keep ALPHA's 1e4 and write the typed text.
void CarStatsWindowTest::wholeNumbersTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("ALPHA"), {{F::MonetaryValue, QStringLiteral("1e4")}}),
                      carLine(QStringLiteral("BETA"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(1);
    QWidget *box = e->findChild<QWidget *>(field);
    QVERIFY(box);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        retype(combo->lineEdit(), typed);
    else
        retype(qobject_cast<QLineEdit *>(box), typed);
    // Each control name maps to its field, so the record is checked to hold exactly what was
    // typed, before any save checks it.
    QCOMPARE(e->model().car(1)[field == u"cmbgears" ? F::Gears : field == u"txtmoney" ? F::MonetaryValue
                                                                                          : F::PercentSubmerged],
             typed);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray after = TestEnv::readFile(gameHandlingPath(f));
    if (!refusal.isEmpty()) {
        QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot save '")), qPrintable(f.status()));
        QVERIFY2(f.status().contains(refusal), qPrintable(f.status()));
        // A refused save writes nothing, so the file matches the bytes read before the edit.
        QCOMPARE(after, before);
        return;
    }
    // The value read from the file (ALPHA's 1e4) is written as read.
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // Even though "1e5" is refused when typed into money, ALPHA's "1e4" read from the file is
    // written as read.
    QVERIFY(after.contains("\t1e4\t"));
    QVERIFY(after.contains('\t' + typed.toLatin1() + '\t'));
}

// car is the 0-based car to rename. Messages number cars from 1, so car 1 is #2.
void CarStatsWindowTest::renamedToAnotherCarsName_data()
{
    QTest::addColumn<int>("car");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // "" when the save goes through
    // The typed "alpha" becomes ALPHA, which car #1 already has.
    QTest::newRow("another car's name") << 1 << "alpha"
                                        << "car 'ALPHA' #2, NAME (Name) is also the name of car #1, and the game would "
                                           "read only the later of the two";
    // Car #1 renamed to TWIN clashes with car #3, the first of the two TWIN cars the file lists.
    QTest::newRow("a name listed twice") << 0 << "TWIN" << "car 'TWIN' #1, NAME (Name) is also the name of car #3";
    // An emptied box names car #2 NONAME, which car #5 already has.
    QTest::newRow("an empty box, as another NONAME") << 1 << "" << "car 'NONAME' #2, NAME (Name) is also the name of car #5";
    QTest::newRow("a name of its own") << 1 << "DELTA" << "";
    QTest::newRow("its own name again") << 1 << "BETA" << "";
    // The second TWIN passes through other names while being retyped, but it ends on the name it
    // was read with, so it is allowed.
    QTest::newRow("a name listed twice, typed back") << 3 << "TWIN" << "";
}

// The file holds two TWIN cars and a NONAME, so the clash check meets duplicates that come from
// the file itself.
void CarStatsWindowTest::renamedToAnotherCarsName()
{
    // The game reads the later of two cars of one name: a typed name another
    // car has is refused at save. A car the file lists twice is kept as read.
    QFETCH(int, car);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("ALPHA")), carLine(QStringLiteral("BETA")), carLine(QStringLiteral("TWIN")),
                      carLine(QStringLiteral("TWIN"), {{F::Mass, QStringLiteral("900.0")}}),
                      carLine(QStringLiteral("NONAME"))});
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    // A first save with no edits must go through. Duplicates read from the file are written back
    // unchanged.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    QCOMPARE(game::compare(game::readHandling(before), game::readHandling(TestEnv::readFile(gameHandlingPath(f)))),
             QString());

    // The row's car is renamed only after the first save, so a refusal compares against the file
    // that save wrote.
    control<QComboBox>(e, "cmbcars")->setCurrentIndex(car);
    retype(control<QLineEdit>(e, "txtidentifier"), typed);
    const QByteArray saved = TestEnv::readFile(gameHandlingPath(f));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    const QByteArray after = TestEnv::readFile(gameHandlingPath(f));
    if (!refusal.isEmpty()) {
        QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot save '")), qPrintable(f.status()));
        QVERIFY2(f.status().contains(refusal), qPrintable(f.status()));
        // The file must still be what the first save wrote.
        QCOMPARE(after, saved);
        return;
    }
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // Column 0 of the car's row, as the game reads it, is the name, so the typed name must be
    // there.
    QCOMPARE(game::readHandling(after).value(car).value(0), typed);
}

// Every command that writes a file gets a row. The placeholders stand for the sandbox folders and
// are replaced in the test.
void CarStatsWindowTest::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file"); // <game>, <root>, <program> stand for the sandbox folders
    QTest::newRow("Save") << "mnusavecarstats" << "<game>data/handling.cfg";
    QTest::newRow("Save To Root") << "mnustrcarstats" << "<root>handling.cfg";
    QTest::newRow("error report") << "mnuerrorreport" << "<program>error-report.txt";
    QTest::newRow("sorted list") << "mnulistvehiclemass" << "<program>tempfile.txt";
}

// Puts an old file in place, lets a command write it on a disk with room for only 16 bytes, and
// checks that the old file, the status line and the folder are exactly as before.
void CarStatsWindowTest::fullDiskKeepsOldFile()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    MainFixture f;
    writeHandling(f, {carLine(QStringLiteral("ALPHA")), carLine(QStringLiteral("BETA"))});
    QVERIFY(openCarStats(f));
    // The placeholders are replaced with the sandbox's game, root and program folders, giving a
    // full path.
    const QString path = QString(file)
                             .replace(QStringLiteral("<game>"), f.env.gameDir())
                             .replace(QStringLiteral("<root>"), f.env.rootDir())
                             .replace(QStringLiteral("<program>"), f.env.programDir());
    // A file is created when none exists, so that each row has old bytes that must survive.
    if (!QFile::exists(path))
        TestEnv::writeFile(path, "the player's own file\r\n");
    const QByteArray before = TestEnv::readFile(path);
    {
        // A disk with room for 16 bytes of a new file.
        FileSizeLimit limit(16);
        QVERIFY(limit.active());
        QVERIFY(triggerAction(f.main.get(), item));
    }
    // The write failed without replacing or cutting the old file.
    QCOMPARE(TestEnv::readFile(path), before);
    QCOMPARE(f.status(), QStringLiteral("Error: Cannot write '%1': File too large.").arg(path));
    QVERIFY(f.launcher.urls.isEmpty()); // nothing half-written is shown
    // Nor is the temporary file left beside it.
    const QFileInfo info(path);
    // Any file named like the target plus a suffix would be a write left over. The listing must be
    // empty.
    QCOMPARE(QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files), QStringList());
}

// Three fixtures in their own blocks: the /carstatseditor switch without a game folder, the switch
// with one, and the Shift+F2 shortcut.
void CarStatsWindowTest::shortcutAndSwitch()
{
    {
        // No game folder: the switch opens nothing and says why.
        MainFixture f(false, QStringLiteral("/carstatseditor"));
        QVERIFY(!f.main->editor(EditorKind::CarStats));
        QVERIFY(!shared().CarStatsEditorOpen);
        QVERIFY(f.main->mdiArea()->subWindowList().isEmpty());
        QCOMPARE(f.status(), QStringLiteral("Error: Please set your GTA3 directory first."));
    }
    {
        // With a game folder the switch opens the editor with its comments and the full fixture
        // car list.
        MainFixture f(true, QStringLiteral("/carstatseditor"));
        auto *e = f.main->editorAs<frmcarstatseditor>(EditorKind::CarStats);
        QVERIFY(e);
        QVERIFY(shared().CarStatsEditorOpen);
        QVERIFY(e->comments());
        QCOMPARE(control<QComboBox>(e, "cmbcars")->count(), fixtureCarCount());
    }
    {
        MainFixture f;
        // The shortcut is checked on the action first, then pressed on the active main window,
        // because QTest key presses only reach a window that has focus.
        QCOMPARE(action(f.main.get(), QStringLiteral("mnucse"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F2));
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        // QTRY_VERIFY waits while the editor is opened from the key event.
        QTest::keyClick(f.main.get(), Qt::Key_F2, Qt::ShiftModifier);
        QTRY_VERIFY(f.main->editor(EditorKind::CarStats));
        QVERIFY(shared().CarStatsEditorOpen);
    }
}

// Each row is a command run while the file is being read. statusPart is the status line expected
// just after it, and an empty part means no status is checked.
void CarStatsWindowTest::commandsWaitForTheLoad_data()
{
    // What arrives from the event pump while the reader is at its first line.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("statusPart");
    // Commands of the editor itself are refused with this text. Ctrl+S and Save All add the prefix
    // for a save that covered other files.
    const QString wait = QStringLiteral("Error: Please wait until 'handling.cfg' has been read.");
    const QString notSaved =
        QStringLiteral("Error: Not all files were saved: Please wait until 'handling.cfg' has been read.");
    QTest::newRow("Ctrl+S") << "ctrl+s" << notSaved;
    QTest::newRow("Save") << "mnusavecarstats" << wait;
    QTest::newRow("Save To Root") << "mnustrcarstats" << wait;
    QTest::newRow("Save All") << "mnusaveall" << notSaved;
    QTest::newRow("Options preset") << "mnuallfours" << wait;
    QTest::newRow("Options error report") << "mnuerrorreport" << wait;
    QTest::newRow("close box") << "close" << wait;
    QTest::newRow("Close All") << "mnucloseall" << wait;
    // A second opening while the first is reading starts no new read, and nothing is said about
    // it.
    QTest::newRow("opened again") << "mnucse" << "";
}

// Writes 20 cars and queues the row's command to run once the event loop turns. The reader lets
// events through as it reads, so the command arrives mid-load. Afterwards the whole file must be
// read and nothing written.
void CarStatsWindowTest::commandsWaitForTheLoad()
{
    QFETCH(QString, command);
    QFETCH(QString, statusPart);
    MainFixture f;
    // Twenty car lines give the reader enough lines to still be loading when the queued command
    // runs.
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << carLine(QStringLiteral("CAR%1").arg(i));
    writeHandling(f, lines);
    const QByteArray before = TestEnv::readFile(gameHandlingPath(f));
    const QString rootPath = f.env.rootDir() + QStringLiteral("handling.cfg");
    // Ctrl+S is sent as a key press, so the main window must be active before the load starts.
    if (command == QStringLiteral("ctrl+s")) {
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    }

    QString statusThen;
    bool ran = false;
    // The zero timer fires from inside the loading call below, the first time the reader lets
    // events through.
    QTimer::singleShot(0, f.main.get(), [&] {
        ran = true;
        auto *e = f.main->editor(EditorKind::CarStats);
        // The editor already exists and reports loading, so the command meets a half-read file.
        QVERIFY(e && e->isLoading());
        if (command == QStringLiteral("ctrl+s"))
            QTest::keyClick(f.main.get(), Qt::Key_S, Qt::ControlModifier);
        else if (command == QStringLiteral("close"))
            QVERIFY(!e->closeWindow());
        else if (command == QStringLiteral("mnucloseall"))
            QVERIFY(!f.main->mnucloseall_Click());
        else if (command == QStringLiteral("mnucse"))
            f.main->openEditor(EditorKind::CarStats); // no second read inside the first
        else
            triggerAction(f.main.get(), command);
        statusThen = f.status();
        QVERIFY(e->isLoading());
        // During the read the Editor item is disabled, so another opening cannot be chosen from
        // the menu.
        QVERIFY(!f.main->item("mnucse")->isEnabled()); // its Editor item meanwhile
    });
    // openCarStats returns only after the whole read, queued command included. ran proves the
    // command ran during that call.
    frmcarstatseditor *e = openCarStats(f);
    QVERIFY(ran);
    if (!statusPart.isEmpty())
        QCOMPARE(statusThen, statusPart);
    // Nothing was written, no question asked, and the whole file was read.
    QCOMPARE(TestEnv::readFile(gameHandlingPath(f)), before);
    QVERIFY(!QFile::exists(rootPath));
    QVERIFY(!QFile::exists(f.env.programDir() + QStringLiteral("error-report.txt")));
    QVERIFY(f.dialogs.seen.isEmpty());
    QVERIFY(e);
    QVERIFY(!e->isLoading());
    QVERIFY(shared().CarStatsEditorOpen);
    // LastCar 19 and a 20th car with carLine's default drive type show that the read went on to
    // the last line after the command.
    QCOMPARE(e->model().LastCar, 19);
    QCOMPARE(e->model().car(19)[F::DriveType], QStringLiteral("Rear Wheels"));
    QCOMPARE(control<QComboBox>(e, "cmbcars")->count(), 20);
    // Two MDI windows: the editor and its comments. The second opening did not add another editor.
    QCOMPARE(f.main->mdiArea()->subWindowList().size(), 2); // the editor and its comments
    // Once read, the same command works.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
}

// QTEST_MAIN supplies main, which builds the application object and runs every slot of the class.
// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CarStatsWindowTest)
#include "tst_carstatswindow.moc"
