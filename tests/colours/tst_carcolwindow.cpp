// The colour editor's window: opening, the colour frame with its scroll bars
// and previews, Add Colour and Save Colour, the car pairs, saving, the close
// question and the failed load.
#include "carcoltest.h"

#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include "colourentry.h"

#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// True once the main window holds no car colour editor. Callers poll it with QTRY_VERIFY rather
// than checking once, so the window may go away after later events are processed.
bool editorGone(MainFixture &f)
{
    return f.main->editor(EditorKind::CarCol) == nullptr;
}

// The application palette's Button colour. The pair previews are expected to show this when they
// have no colour to show: no pair is selected, or a pair number has no colour.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Selects a row of the named combo box as a user would, so the editor's change handlers run.
// Choosing the row that is already current emits no change signal, so nothing is refreshed.
void choose(QObject *e, const char *list, int index)
{
    control<QComboBox>(e, list)->setCurrentIndex(index);
}

// Fails the test, naming the button, when the button is disabled, because clicking a disabled
// QPushButton does nothing and the check after it would pass or fail for the wrong reason. Where a
// click may rightly land on a disabled button, the tests call click() on the button itself.
void click(QObject *e, const char *name)
{
    QPushButton *b = control<QPushButton>(e, name);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}
} // namespace

// One slot per behaviour of the editor window. Each slot ending in _data supplies rows for the
// slot of the same name without the suffix, and QTest runs that slot once per row. Each run builds
// its own MainFixture, so no state is shared between runs.
class CarColWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void valuesOutOfRangeShownAsRead();
    void valuesAsTheGameReadsThem_data();
    void valuesAsTheGameReadsThem();
    void typingKeepsTheValueBefore_data();
    void typingKeepsTheValueBefore();
    void takenValueLeavesNoRefusal_data();
    void takenValueLeavesNoRefusal();
    void saveColourAfterNameOrRadio_data();
    void saveColourAfterNameOrRadio();
    void saveColourKeepsValuesAsRead_data();
    void saveColourKeepsValuesAsRead();
    void scrollBarsAndValueBoxes_data();
    void scrollBarsAndValueBoxes();
    void saveColourEnabling();
    void addColour();
    void addColourRefusals_data();
    void addColourRefusals();
    void saveColour();
    void usageReport();
    void carPairs();
    void addAndRemovePairs();
    void removeAll();
    void valueBoxesStoreWhatTheyShow_data();
    void valueBoxesStoreWhatTheyShow();
    void buttonKeysBeforeMenus();
    void fileWithoutColoursOrCars();
    void saveAndReopen();
    void closeQuestion_data();
    void closeQuestion();
    void loadFailures_data();
    void loadFailures();
    void radioList_data();
    void radioList();
    void shortcutAndSwitch();
};

// Opens the editor on the game folder's own carcols.dat, with no writeCarcols call. It checks the
// title, the shared open flag, the status line and the first colour and car shown.
void CarColWindowTest::opening()
{
    MainFixture f;
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QCOMPARE(e->windowTitle(), QStringLiteral("Car Colour Editor"));
    QVERIFY(shared().CarColEditorOpen);
    QCOMPARE(f.status(), QStringLiteral("Info: Loaded Car Colour Editor."));
    // While the editor is open, the menu item that opens it is disabled.
    QVERIFY(!f.main->item("mnucce")->isEnabled());

    // The game folder's carcols.dat: colour 0 and car 0 are shown.
    const CarcolsModel &m = e->model();
    // The default file holds 112 colours. The selector and both pair colour lists are all filled
    // from the model's colourList.
    QCOMPARE(m.colourcount, 112);
    QCOMPARE(control<QComboBox>(e, "cmbcolours")->count(), 112);
    QCOMPARE(items(control<QComboBox>(e, "cmbcolone")), m.colourList);
    QCOMPARE(items(control<QComboBox>(e, "cmbcoltwo")), m.colourList);
    QCOMPARE(control<QComboBox>(e, "cmbcolours")->currentIndex(), 0);
    QCOMPARE(control<QComboBox>(e, "cmbcarlist")->currentText(), QStringLiteral("landstal"));
    QCOMPARE(control<QLineEdit>(e, "txtcolour")->text(), QStringLiteral("black"));
    QCOMPARE(control<QComboBox>(e, "txtradio")->currentText(), QStringLiteral("Head Radio"));
    QCOMPARE(sliders(e), QStringLiteral("0,0,0"));
    QCOMPARE(valueBoxes(e), QStringLiteral("0,0,0"));
    QCOMPARE(pictureOf(e, "picpreview"), QColor(0, 0, 0));
    // Only showing a colour never enables Save Colour. It is enabled only by a change the user
    // makes.
    QVERIFY(!control<QPushButton>(e, "cmdedit")->isEnabled());
    QCOMPARE(pictureOf(e, "picone"), QColor(0, 0, 0));
    QCOMPARE(pictureOf(e, "pictwo"), QColor(0, 0, 0));
    // The pair list holds one entry per colour pair of car 0, the car shown first.
    QCOMPARE(control<QComboBox>(e, "cmbremovecolours")->count(), m.pairs(0).size());
    // Choosing another colour shows it.
    choose(e, "cmbcolours", 1);
    QCOMPARE(sliders(e), QStringLiteral("245,245,245"));
    QCOMPARE(pictureOf(e, "picpreview"), QColor(245, 245, 245));
    QCOMPARE(control<QLineEdit>(e, "txtcolour")->text(), QStringLiteral("white"));
    QCOMPARE(control<QComboBox>(e, "txtradio")->currentText(), QStringLiteral("Double Clef FM"));
}

void CarColWindowTest::valuesOutOfRangeShownAsRead()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // The game reads 300 and stops at "abc": the boxes show that, the scroll
    // bars what they can hold.
    choose(e, "cmbcolours", 4);
    QCOMPARE(sliders(e), QStringLiteral("255,0,0"));
    QCOMPARE(valueBoxes(e), QStringLiteral("300,,"));
    QVERIFY(!control<QPushButton>(e, "cmdedit")->isEnabled());
    // entryText joins the stored R,G,B text, the name and the radio text with '-'. The R,G,B text
    // is kept exactly as read, not as shown.
    QCOMPARE(entryText(e->model().ColourTable[4]), QStringLiteral("300,abc,12.6-odd-Police"));
    choose(e, "cmbcolone", 4);
    QCOMPARE(pictureOf(e, "picone"), QColor(255, 0, 0));
    // Looking at it changed nothing in the file.
    QVERIFY(e->SaveFile(false));
    QVERIFY(TestEnv::readFile(gameCarcolsPath(f)).contains("300,abc,12.6\t\t\t# 4 odd\t\t\t\tPolice\r\n"));
}

void CarColWindowTest::valuesAsTheGameReadsThem_data()
{
    QTest::addColumn<QString>("rgb");    // the R,G,B text of colour 0's line
    QTest::addColumn<QString>("boxes");  // the value boxes once it is shown
    QTest::addColumn<QString>("bars");   // the scroll bars
    QTest::addColumn<QString>("action"); // a scroll bar nudged and Save Colour, or Add Colour
    QTest::addColumn<QString>("stored"); // the R,G,B text then stored; "" when refused

    // Blanks separate the values as commas do. Nudging the blue bar one step turns 161 into 162,
    // and the stored text is rewritten with commas.
    QTest::newRow("blanks") << "42 119 161" << "42,119,161" << "42,119,161" << "rgbslide2" << "42,119,162";
    QTest::newRow("control characters") << "42\f119\v161" << "42,119,161" << "42,119,161" << "rgbslide2"
                                        << "42,119,162";
    // "+42" and "042" are both read as 42. A single step on red gives 43, stored as plain
    // "43,42,7".
    QTest::newRow("sign and zeros") << "+42,042,7" << "42,42,7" << "42,42,7" << "rgbslide0" << "43,42,7";
    // A value outside the scroll bars' range is kept as read, not as the bar shows it.
    QTest::newRow("above 255") << "300,20,30" << "300,20,30" << "255,20,30" << "rgbslide1" << "300,21,30";
    QTest::newRow("below 0") << "-5,20,30" << "-5,20,30" << "0,20,30" << "rgbslide1" << "-5,21,30";
    // The game reads 12 from "12.5": a copy of the colour is written whole.
    QTest::newRow("fraction after blue") << "20,30,12.5" << "20,30,12" << "20,30,12" << "add" << "20,30,12";
    // "9.5" gives 9 and ends the reading: there is no Green or Blue to keep.
    QTest::newRow("fraction stops the reading") << "9.5,1,2" << "9,," << "9,0,0" << "rgbslide0" << "";
    // So does a control character that is no white space.
    QTest::newRow("control character stops the reading") << "42\x01" "119,161" << "42,," << "42,0,0" << "rgbslide0" << "";
}

// Writes a two-colour file whose colour 0 takes the row's R,G,B text, then opens it. It checks
// what is shown, applies the row's action, saves, and compares the game's reading of the file
// before and after.
void CarColWindowTest::valuesAsTheGameReadsThem()
{
    QFETCH(QString, rgb);
    QFETCH(QString, boxes);
    QFETCH(QString, bars);
    QFETCH(QString, action);
    QFETCH(QString, stored);

    MainFixture f;
    writeCarcols(f, {"col", rgb + "\t# 0 teal\tK-Jah", "1,1,1\t# 1 grey\tK-Jah", "end", "car", "banshee, 0,1", "end"});
    // The game's reading of the file as written. After saving, it is the reference for what must
    // not change.
    const game::Reading before = game::readCarcols(TestEnv::readFile(gameCarcolsPath(f)));
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QCOMPARE(valueBoxes(e), boxes);
    QCOMPARE(sliders(e), bars);
    // The preview shows the bars' values, not the boxes'. For "above 255" that is 255,20,30.
    const QStringList shown = bars.split(u',');
    QCOMPARE(pictureOf(e, "picpreview"), QColor(shown[0].toInt(), shown[1].toInt(), shown[2].toInt()));
    // The colour whose stored text is checked. It is 0 when a bar was nudged and Save Colour
    // pressed. It is 2 for Add Colour, since the copy is appended after colours 0 and 1.
    int changed = 0;
    if (action == QLatin1String("add")) {
        retype(control<QLineEdit>(e, "txtcolour"), QStringLiteral("teal copy"));
        click(e, "cmdadd");
        changed = 2;
    } else {
        // A single-step action moves the bar by one, as a click on its arrow does, before Save
        // Colour.
        control<QScrollBar>(e, qPrintable(action))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        click(e, "cmdedit");
    }
    // Taken before SaveFile, because saving puts its own message on the status line.
    const QString status = f.status();
    QVERIFY(e->SaveFile(false));
    const game::Reading after = game::readCarcols(TestEnv::readFile(gameCarcolsPath(f)));
    // An empty "stored" means Save Colour was refused. Green is named with an empty value because
    // the reading stopped before it. Both the model and the file keep the colour exactly as it
    // was.
    if (stored.isEmpty()) {
        QCOMPARE(status, QStringLiteral("Error: The Green value must be a whole number from 0 to 255, not '': "
                                        "correct it or move its scroll bar."));
        QCOMPARE(e->model().ColourTable[0].rgb, rgb);
        QCOMPARE(game::compare(before, after), QString());
        return;
    }
    QCOMPARE(e->model().ColourTable[static_cast<std::size_t>(changed)].rgb, stored);
    // The game reads what was stored, and every other colour as before.
    QCOMPARE(after.at(changed), QStringList{"colour"} + stored.split(u','));
    // Colour 1 must read as before. For Add Colour, colour 0, the one copied, must too.
    QCOMPARE(after.at(1), before.at(1));
    if (changed == 2)
        QCOMPARE(after.at(0), before.at(0));
}

// Each text is a whole number outside 0 to 255 or not a whole number, so typing it must be
// refused.
void CarColWindowTest::typingKeepsTheValueBefore_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("256") << "256";
    QTest::newRow("300") << "300";
    QTest::newRow("999") << "999";
    QTest::newRow("fraction") << "12.5";
    QTest::newRow("minus") << "-1";
}

void CarColWindowTest::typingKeepsTheValueBefore()
{
    QFETCH(QString, typed);

    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // The main window must be shown and active before the box can take keyboard focus. Otherwise
    // setFocus would not give it focus and the typing would go nowhere.
    f.main->show();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    choose(e, "cmbcolours", 2); // 200,20,30
    QLineEdit *red = control<QLineEdit>(e, "txtrgb0");
    red->setFocus();
    QTRY_VERIFY(red->hasFocus());
    retype(red, typed);
    // The scroll bar keeps the value from before the typing, not a part of it.
    QCOMPARE(control<QScrollBar>(e, "rgbslide0")->value(), 200);
    // The refusal quotes the whole typed text, for example '12.5', not the last part that was
    // accepted.
    const QString refused = QStringLiteral("Error: The Red value must be a whole number from 0 to 255: '") + typed
                            + QStringLiteral("' was not taken.");
    QCOMPARE(f.status(), refused);
    // Leaving the box shows that value again; saving stores it.
    control<QLineEdit>(e, "txtcolour")->setFocus();
    QTRY_COMPARE(red->text(), QStringLiteral("200"));
    QCOMPARE(f.status(), refused);
    // A name change enables Save Colour. The stored Red is the bar's 200, not the refused text.
    retype(control<QLineEdit>(e, "txtcolour"), QStringLiteral("scarlet"));
    click(e, "cmdedit");
    QCOMPARE(entryText(e->model().ColourTable[2]), QStringLiteral("200,20,30-scarlet-Lips 106"));
}

// Each row gives the final text typed, the value the bar then holds, the status expected and the
// log lines added by the typing.
void CarColWindowTest::takenValueLeavesNoRefusal_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("status"); // "" when the status line stays as it was
    QTest::addColumn<QStringList>("logged");

    // The sign alone is refused; with the digit the value is taken, and the
    // refusal gives way to it, once.
    const QString refusedPlus = QStringLiteral("Error: The Red value must be a whole number from 0 to 255: '+' was not taken.");
    const QString taken = QStringLiteral("Info: The typed Red value was taken.");
    QTest::newRow("+5") << "+5" << 5 << taken << QStringList{refusedPlus, taken};
    QTest::newRow("+25") << "+25" << 25 << taken << QStringList{refusedPlus, taken};
    QTest::newRow("-0") << "-0" << 0 << taken
                        << QStringList{"Error: The Red value must be a whole number from 0 to 255: '-' was not taken.",
                                       taken};
    // Nothing refused: typing shows no status.
    QTest::newRow("12") << "12" << 12 << "" << QStringList{};
}

void CarColWindowTest::takenValueLeavesNoRefusal()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, status);
    QFETCH(QStringList, logged);

    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // Opens the log window through its menu action so the messages written while typing can be
    // read from txtlog.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog")));
    QPlainTextEdit *log = f.main->findChild<QPlainTextEdit *>(QStringLiteral("txtlog"));
    QVERIFY(log);
    // Keeps only log lines that start with '[' and drops everything up to and including the first
    // "] ". What remains is the message text as it appeared on the status line.
    const auto logLines = [&] {
        QStringList lines;
        for (const QString &line : log->toPlainText().split(u'\n')) {
            if (line.startsWith(u'['))
                lines << line.mid(line.indexOf(QStringLiteral("] ")) + 2);
        }
        return lines;
    };
    choose(e, "cmbcolours", 2); // 200,20,30
    const QString before = f.status();
    // Only lines logged after this count are compared, so earlier messages such as the load
    // message do not count.
    const qsizetype loggedBefore = logLines().size();
    QLineEdit *red = control<QLineEdit>(e, "txtrgb0");
    retype(red, typed);
    QCOMPARE(control<QScrollBar>(e, "rgbslide0")->value(), value);
    QCOMPARE(f.status(), status.isEmpty() ? before : status);
    QCOMPARE(logLines().mid(loggedBefore), logged);
    // Typing on shows no more statuses.
    QTest::keyClick(red, Qt::Key_0);
    QCOMPARE(control<QScrollBar>(e, "rgbslide0")->value(), value * 10);
    QCOMPARE(f.status(), status.isEmpty() ? before : status);
    QCOMPARE(logLines().size(), loggedBefore + logged.size());
}

void CarColWindowTest::saveColourAfterNameOrRadio_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("control"); // what is changed: Details or Radio
    QTest::addColumn<QString>("entry");   // stored by Save Colour

    const QString noRadio = QStringLiteral("10,20,30\t\t\t# 0 navy\t\t\t");
    const QString blanks = QStringLiteral("10,20,30 # 0 navy Rise FM");
    QTest::newRow("no radio, new name") << noRadio << "txtcolour" << "10,20,30-midnight-";
    QTest::newRow("no radio, new radio") << noRadio << "txtradio" << "10,20,30-navy-Flash FM";
    QTest::newRow("blanks for tabs, new name") << blanks << "txtcolour" << "10,20,30-midnight-";
    QTest::newRow("blanks for tabs, new radio") << blanks << "txtradio" << "10,20,30-navy Rise FM-Flash FM";
}

void CarColWindowTest::saveColourAfterNameOrRadio()
{
    QFETCH(QString, line);
    QFETCH(QString, control);
    QFETCH(QString, entry);

    MainFixture f;
    writeCarcols(f, {"col", line, "end", "car", "banshee, 0,0", "end"});
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // Written out in full because the local QString named control hides the helper function of the
    // same name.
    QPushButton *save = tq::test::control<QPushButton>(e, "cmdedit");
    QVERIFY(!save->isEnabled());
    // A line whose radio part is empty, or where spaces stand in for the tabs, shows an empty
    // radio box. With spaces, "navy Rise FM" is read entirely as the name.
    QCOMPARE(tq::test::control<QComboBox>(e, "txtradio")->currentText(), QString());
    if (control == QLatin1String("txtcolour"))
        retype(tq::test::control<QLineEdit>(e, "txtcolour"), QStringLiteral("midnight"));
    else
        tq::test::control<QComboBox>(e, "txtradio")->setEditText(QStringLiteral("Flash FM"));
    QVERIFY(save->isEnabled());
    save->click();
    QCOMPARE(entryText(e->model().ColourTable[0]), entry);
    // The colour selector's row shows the model's name after saving, so renames reach the list.
    QCOMPARE(tq::test::control<QComboBox>(e, "cmbcolours")->itemText(0), e->model().ColourTable[0].name);
}

void CarColWindowTest::saveColourKeepsValuesAsRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("status"); // "" when saved

    // Only the name or the radio text changed: the values the game reads stay.
    QTest::newRow("renamed") << "name" << "300,abc,12.6-odder-Police" << "";
    QTest::newRow("radio changed") << "radio" << "300,abc,12.6-odd-Rise FM" << "";
    // A value typed: the game reads no Green and no Blue to keep.
    QTest::newRow("value typed") << "box" << "300,abc,12.6-odd-Police"
                                 << "Error: The Green value must be a whole number from 0 to 255, not '': correct it or "
                                    "move its scroll bar.";
    // Green and Blue set: Red keeps the 300 the game reads, not the bar's 255.
    QTest::newRow("scroll bar moved") << "slider" << "300,7,13-odder-Police" << "";
}

void CarColWindowTest::saveColourKeepsValuesAsRead()
{
    QFETCH(QString, change);
    QFETCH(QString, entry);
    QFETCH(QString, status);

    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    choose(e, "cmbcolours", 4); // 300,abc,12.6 shown as 255,0,13
    if (change == QLatin1String("radio"))
        control<QComboBox>(e, "txtradio")->setEditText(QStringLiteral("Rise FM"));
    else
        retype(control<QLineEdit>(e, "txtcolour"), QStringLiteral("odder"));
    // Typing into Red makes Save Colour read all three boxes. Green is empty, so it is refused and
    // the entry stays as read.
    if (change == QLatin1String("box"))
        retype(control<QLineEdit>(e, "txtrgb0"), QStringLiteral("255"));
    // Both empty values now come from the bars: 7 and 13. Red keeps the box's 300.
    if (change == QLatin1String("slider")) {
        control<QScrollBar>(e, "rgbslide1")->setValue(7);
        control<QScrollBar>(e, "rgbslide2")->setValue(13);
    }
    click(e, "cmdedit");
    QCOMPARE(entryText(e->model().ColourTable[4]), entry);
    if (!status.isEmpty())
        QCOMPARE(f.status(), status);
    QVERIFY(e->SaveFile(false));
    // After saving, a digit typed into Green leaves the save message in place. Clearing the box
    // and pressing Save Colour brings the Green refusal back. The next digit then replaces that
    // refusal with the taken message.
    if (change == QLatin1String("box")) {
        // A value typed into the refused box leaves no refusal behind, and
        // none replaces a later status.
        QLineEdit *green = control<QLineEdit>(e, "txtrgb1");
        QTest::keyClick(green, Qt::Key_7);
        QVERIFY(f.status().startsWith(QStringLiteral("Info: File save complete for ")));
        QTest::keyClick(green, Qt::Key_Backspace);
        click(e, "cmdedit");
        QCOMPARE(f.status(), status);
        QTest::keyClick(green, Qt::Key_7);
        QCOMPARE(f.status(), QStringLiteral("Info: The typed Green value was taken."));
    }
    // The R,G,B text is the part of the entry before its first '-'.
    const QString rgb = entry.left(entry.indexOf(u'-'));
    // In the writer's layout, R,G,B text shorter than eight characters is followed by four tabs
    // and longer text by three. For example, "300,7,13" has eight characters, so it takes three
    // tabs before "# 4 ".
    QVERIFY(TestEnv::readFile(gameCarcolsPath(f)).contains("\r\n" + rgb.toLatin1() + (rgb.size() < 8 ? "\t\t\t\t# 4 " : "\t\t\t# 4 ")));
}

void CarColWindowTest::scrollBarsAndValueBoxes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // A whole number from 0 to 255 moves the bar. Anything else, including an empty box, leaves it
    // at the 200 that colour 2 holds.
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("300") << "300" << 200;
    QTest::newRow("abc") << "abc" << 200;
    QTest::newRow("nothing") << "" << 200;
    QTest::newRow("-5") << "-5" << 200;
}

void CarColWindowTest::scrollBarsAndValueBoxes()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    choose(e, "cmbcolours", 2); // 200,20,30
    QLineEdit *box = control<QLineEdit>(e, "txtrgb0");
    // setText changes the box without typing. The box keeps that text unchanged even where the bar
    // does not follow it.
    box->setText(typed);
    QCOMPARE(control<QScrollBar>(e, "rgbslide0")->value(), value);
    QCOMPARE(pictureOf(e, "picpreview"), QColor(value, 20, 30));
    QCOMPARE(box->text(), typed);

    // Moving a scroll bar writes its value into the box and the preview.
    QScrollBar *blue = control<QScrollBar>(e, "rgbslide2");
    // A page step adds 50, so Blue goes from 30 to 80. The box and the preview follow at once, and
    // Save Colour is enabled.
    QCOMPARE(blue->pageStep(), 50);
    QCOMPARE(blue->maximum(), 255);
    blue->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(control<QLineEdit>(e, "txtrgb2")->text(), QStringLiteral("80"));
    QCOMPARE(pictureOf(e, "picpreview"), QColor(value, 20, 80));
    QVERIFY(control<QPushButton>(e, "cmdedit")->isEnabled());
    // Nothing is stored until Save Colour.
    QCOMPARE(entryText(e->model().ColourTable[2]), QStringLiteral("200,20,30-red-Lips 106"));
}

// Checks when Save Colour is enabled: a moved bar or a changed radio text enables it, an empty
// name disables it, and showing another colour resets it.
void CarColWindowTest::saveColourEnabling()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QPushButton *save = control<QPushButton>(e, "cmdedit");
    QVERIFY(!save->isEnabled());
    control<QScrollBar>(e, "rgbslide1")->setValue(99);
    QVERIFY(save->isEnabled());
    retype(control<QLineEdit>(e, "txtcolour"), QString());
    // With no name, the button is disabled even though a bar was moved. Typing a name back enables
    // it again.
    QVERIFY(!save->isEnabled());
    retype(control<QLineEdit>(e, "txtcolour"), QStringLiteral("coal"));
    QVERIFY(save->isEnabled());
    // A colour may have no radio text: clearing it is a change like any other.
    control<QComboBox>(e, "txtradio")->setEditText(QString());
    QVERIFY(save->isEnabled());
    // Showing a colour disables it again, though the scroll bars moved.
    choose(e, "cmbcolours", 1);
    QVERIFY(!save->isEnabled());
    // Colour 3 has no radio text: the box shows it empty.
    choose(e, "cmbcolours", 3);
    QCOMPARE(control<QComboBox>(e, "txtradio")->currentText(), QString());
    QVERIFY(!save->isEnabled());
}

void CarColWindowTest::addColour()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // The bar values become the new colour's values, so 12,34,56 is stored.
    control<QScrollBar>(e, "rgbslide0")->setValue(12);
    control<QScrollBar>(e, "rgbslide1")->setValue(34);
    control<QScrollBar>(e, "rgbslide2")->setValue(56);
    // Only upper and lower case differ from "black": a new name.
    retype(control<QLineEdit>(e, "txtcolour"), QStringLiteral("Black"));
    control<QComboBox>(e, "txtradio")->setEditText(QStringLiteral("Flash-back FM"));
    click(e, "cmdadd");
    QCOMPARE(f.status(), QStringLiteral("Info: The new colour 'Black' has been added."));
    // The new colour takes the first free slot, 5, after the five read colours 0 to 4.
    QCOMPARE(entryText(e->model().ColourTable[5]), QStringLiteral("12,34,56-Black-Flash-back FM"));
    QCOMPARE(e->model().colourcount, 5); // an added colour is not counted
    // All three colour lists gain the name at the same index, and the selector moves to it. With
    // nothing changed since, Save Colour is disabled.
    for (const char *list : {"cmbcolours", "cmbcolone", "cmbcoltwo"})
        QCOMPARE(control<QComboBox>(e, list)->itemText(5), QStringLiteral("Black"));
    QCOMPARE(control<QComboBox>(e, "cmbcolours")->currentIndex(), 5);
    QVERIFY(!control<QPushButton>(e, "cmdedit")->isEnabled());

    QVERIFY(e->SaveFile(false));
    // The saved line carries its slot number, 5. "12,34,56" has eight characters, so three tabs
    // follow it.
    QVERIFY(TestEnv::readFile(gameCarcolsPath(f)).contains("\r\n12,34,56\t\t\t# 5 Black\t\t\tFlash-back FM\r\n"));
}

void CarColWindowTest::addColourRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("status");

    // "red" is already colour 2. The other rows break the rules for names and radio text.
    QTest::newRow("duplicate") << "red" << "r"
                               << "Error: This colour name already exists. Try adding a number to the end of the details.";
    QTest::newRow("empty name") << "" << "r" << "Error: A colour needs a name: type it into Details";
    QTest::newRow("tab in name") << "dark\tred" << "r" << "Error: A colour's name cannot contain a tab";
    QTest::newRow("tab before radio") << "wine" << "\tRise FM" << "Error: A colour's radio text cannot begin with a tab";
    QTest::newRow("not single-byte") << QString::fromUtf8("wine \u2605") << "r"
                                     << QString::fromUtf8("Error: A colour's name cannot contain the character '\u2605'");
}

void CarColWindowTest::addColourRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, radio);
    QFETCH(QString, status);

    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    control<QLineEdit>(e, "txtcolour")->setText(name);
    control<QComboBox>(e, "txtradio")->setEditText(radio);
    click(e, "cmdadd");
    // Only the start of the status is compared, so each row need not spell out the rest of the
    // message.
    QVERIFY2(f.status().startsWith(status), qPrintable(f.status()));
    // Nothing was added: the selector still holds five colours, and slot 5 is still empty.
    QCOMPARE(control<QComboBox>(e, "cmbcolours")->count(), 5);
    QVERIFY(e->model().ColourTable[5].isEmpty());

    // Save Colour refuses the same names (a duplicate only of another colour),
    // also when a moved scroll bar enabled it without a name.
    control<QLineEdit>(e, "txtcolour")->setText(name);
    control<QComboBox>(e, "txtradio")->setEditText(radio);
    // Moving a bar enables Save Colour, which must then refuse the same text while editing colour
    // 0.
    control<QScrollBar>(e, "rgbslide0")->setValue(1);
    click(e, "cmdedit");
    // Colour 0 is unchanged after the refusal.
    QCOMPARE(entryText(e->model().ColourTable[0]), QStringLiteral("0,0,0-black-Head Radio"));
    // Saving colour 0 as "red" clashes with colour 2. That refusal has its own wording, unlike Add
    // Colour's.
    if (name != QLatin1String("red"))
        QVERIFY2(f.status().startsWith(status), qPrintable(f.status()));
    else
        QCOMPARE(f.status(), QStringLiteral("Error: The colour 'red' already exists. Use a different name and try again."));
}

void CarColWindowTest::saveColour()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // Car 1 is chosen first so that its pairs, which use colour 2, are on show when colour 2 is
    // renamed.
    choose(e, "cmbcarlist", 1); // idaho: (2,2) (1,2) (2,2)
    choose(e, "cmbcolours", 2);
    // Under its own name.
    control<QScrollBar>(e, "rgbslide1")->setValue(40);
    click(e, "cmdedit");
    QCOMPARE(entryText(e->model().ColourTable[2]), QStringLiteral("200,40,30-red-Lips 106"));
    // Renamed: every list and the pairs shown follow.
    retype(control<QLineEdit>(e, "txtcolour"), QStringLiteral("crimson"));
    // Radio row 3 of the default radio list is "Rise FM", as the comment on the call names it.
    control<QComboBox>(e, "txtradio")->setCurrentIndex(3); // Rise FM
    click(e, "cmdedit");
    QCOMPARE(entryText(e->model().ColourTable[2]), QStringLiteral("200,40,30-crimson-Rise FM"));
    for (const char *list : {"cmbcolours", "cmbcolone", "cmbcoltwo"})
        QCOMPARE(control<QComboBox>(e, list)->itemText(2), QStringLiteral("crimson"));
    // The pair list is rebuilt with the new name. For example, "red, red" becomes "crimson,
    // crimson".
    QCOMPARE(items(control<QComboBox>(e, "cmbremovecolours")),
             (QStringList{"crimson, crimson", "white, crimson", "crimson, crimson"}));
    QCOMPARE(pictureOf(e, "piccolone"), QColor(200, 40, 30));
    // Pairs hold colour numbers, so renaming leaves the car's combination text unchanged.
    QCOMPARE(e->model().CarCombinations[1], QStringLiteral("2,2,1,2,2,2,"));
}

void CarColWindowTest::usageReport()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    choose(e, "cmbcolours", 2);
    // The answer Ok is prepared for a message with this text. allAnswered then confirms that each
    // prepared message was shown.
    f.dialogs.expectMessage(QStringLiteral("can't be removed"), Answer::Ok);
    click(e, "cmdremovecolour");
    QVERIFY(f.dialogs.allAnswered());
    const auto &asked = f.dialogs.seen.last();
    QCOMPARE(asked.title, QStringLiteral("Error"));
    QCOMPARE(asked.icon, MsgIcon::Information);
    // banshee once; idaho 5 times (both colours of a pair count); pony's unpaired 2 does not.
    QCOMPARE(asked.text, QStringLiteral("This colour can't be removed, it is being used by the following vehicles:  \r\n"
                                        "\r\nBanshee [1 Times]\r\nIdaho [5 Times]\r\n\r\nTotal of 6 times."));
    // A colour no car uses: nothing is removed, and the status says why.
    choose(e, "cmbcolours", 3);
    click(e, "cmdremovecolour");
    // The colour count is still 5. A colour no car uses is not removed either.
    QCOMPARE(e->model().listedColours(), 5);
    QCOMPARE(f.status(), QStringLiteral("Error: No car uses the colour 'navy', but it was not removed: every colour "
                                        "after it would take another number, and the cars would show other colours."));
}

void CarColWindowTest::carPairs()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QComboBox *pairs = control<QComboBox>(e, "cmbremovecolours");
    // Car 0's combinations "0,1,2,1," give two pairs, shown by name. The first pair is selected
    // and shown in the two pair previews.
    QCOMPARE(items(pairs), (QStringList{"black, white", "red, white"}));
    QCOMPARE(pairs->currentIndex(), 0);
    QCOMPARE(pictureOf(e, "piccolone"), QColor(0, 0, 0));
    QCOMPARE(pictureOf(e, "piccoltwo"), QColor(245, 245, 245));
    pairs->setCurrentIndex(1);
    QCOMPARE(pictureOf(e, "piccolone"), QColor(200, 20, 30));
    // A number without a colour shows no name; the unpaired last number nothing.
    choose(e, "cmbcarlist", 2);
    // Pony's "7,1,2," gives one pair. Number 7 has no colour, so its name is blank and its preview
    // is the button face. The unpaired 2 is not listed.
    QCOMPARE(items(pairs), QStringList{", white"});
    QCOMPARE(pictureOf(e, "piccolone"), buttonFace());
    // A car without pairs: nothing to remove.
    choose(e, "cmbcarlist", 3);
    QCOMPARE(pairs->count(), 0);
    QVERIFY(!control<QPushButton>(e, "cmdremove")->isEnabled());
    QVERIFY(!control<QPushButton>(e, "cmdremoveall")->isEnabled());
    QCOMPARE(pictureOf(e, "piccolone"), buttonFace());
    QCOMPARE(pictureOf(e, "piccoltwo"), buttonFace());
}

void CarColWindowTest::addAndRemovePairs()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QComboBox *pairs = control<QComboBox>(e, "cmbremovecolours");
    // A car read without pairs gets its first pair.
    choose(e, "cmbcarlist", 3);
    // Navy (3) and white (1) are shown in the previews before being added.
    choose(e, "cmbcolone", 3);
    choose(e, "cmbcoltwo", 1);
    QCOMPARE(pictureOf(e, "picone"), QColor(10, 20, 30));
    QCOMPARE(pictureOf(e, "pictwo"), QColor(245, 245, 245));
    click(e, "cmbaddcolour");
    // Adding the same pair twice keeps both, as "3,1,3,1,".
    click(e, "cmbaddcolour");
    QCOMPARE(items(pairs), (QStringList{"navy, white", "navy, white"}));
    QCOMPARE(e->model().CarCombinations[3], QStringLiteral("3,1,3,1,"));
    QVERIFY(control<QPushButton>(e, "cmdremove")->isEnabled());

    // Remove Selected takes the selected pair by its place, not the first equal one.
    choose(e, "cmbcarlist", 1); // (2,2) (1,2) (2,2)
    // Pairs 0 and 2 of idaho are both (2,2). Removing row 2 must drop the last one, giving
    // "2,2,1,2,", and the selection returns to row 0.
    pairs->setCurrentIndex(2);
    click(e, "cmdremove");
    QCOMPARE(e->model().CarCombinations[1], QStringLiteral("2,2,1,2,"));
    QCOMPARE(pairs->currentIndex(), 0);
    pairs->setCurrentIndex(0);
    click(e, "cmdremove");
    QCOMPARE(e->model().CarCombinations[1], QStringLiteral("1,2,"));
    QCOMPARE(items(pairs), QStringList{"white, red"});
    // Removing the last pair empties the text and disables both remove buttons.
    click(e, "cmdremove");
    QCOMPARE(e->model().CarCombinations[1], QString());
    QVERIFY(!control<QPushButton>(e, "cmdremove")->isEnabled());
    QVERIFY(!control<QPushButton>(e, "cmdremoveall")->isEnabled());
    QCOMPARE(pictureOf(e, "piccolone"), buttonFace());

    // The unpaired last number stays until the slot is rebuilt.
    choose(e, "cmbcarlist", 2);
    QCOMPARE(e->model().CarCombinations[2], QStringLiteral("7,1,2,"));
    // Removing pony's only pair also drops the trailing unpaired 2, leaving the text empty.
    click(e, "cmdremove");
    QCOMPARE(e->model().CarCombinations[2], QString());
    // A&dd puts the new pair where the game reads it: an unpaired number goes first.
    e->model().CarCombinations[2] = QStringLiteral("7,1,2,");
    choose(e, "cmbcarlist", 0);
    choose(e, "cmbcarlist", 2);
    // The pair lists still hold navy and white from before. The new pair (3,1) follows (7,1), and
    // the unpaired 2 is dropped with a status saying so.
    click(e, "cmbaddcolour");
    QCOMPARE(e->model().CarCombinations[2], QStringLiteral("7,1,3,1,"));
    QCOMPARE(f.status(), QStringLiteral("Info: The unpaired colour number '2' of 'pony', which the game does not read, "
                                        "was removed before the new pair."));
    click(e, "cmdremoveall");

    QVERIFY(e->SaveFile(false));
    const QByteArray saved = TestEnv::readFile(gameCarcolsPath(f));
    // In the saved car section, banshee keeps its pairs, idaho and pony are written with none, and
    // bus has its two added pairs.
    QVERIFY(saved.contains("\r\ncar\r\nbanshee, 0,1, 2,1\r\nidaho, \r\npony, \r\nbus, 3,1, 3,1\r\n\r\nend\r\n"));
}

void CarColWindowTest::valueBoxesStoreWhatTheyShow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "" when Save Colour is refused
    QTest::addColumn<QString>("shown");  // the box once typing ended

    // A text that is no whole number from 0 to 255 leaves the value from
    // before the typing.
    QTest::newRow("300") << "300" << "" << "200";
    QTest::newRow("1000") << "1000" << "" << "200";
    QTest::newRow("abc") << "abc" << "" << "200";
    QTest::newRow("12.7") << "12.7" << "" << "200";
    QTest::newRow("12") << "12" << "12,20,30" << "12";
    QTest::newRow("012") << "012" << "12,20,30" << "12";
}

void CarColWindowTest::valueBoxesStoreWhatTheyShow()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    choose(e, "cmbcolours", 2); // 200,20,30
    QLineEdit *red = control<QLineEdit>(e, "txtrgb0");
    retype(red, typed);
    // Setting the value Green already holds emits no change, so Save Colour keeps its state. The
    // next line forces it on so the click reaches the value check.
    control<QScrollBar>(e, "rgbslide1")->setValue(20); // no move: Save Colour stays as it was
    control<QPushButton>(e, "cmdedit")->setEnabled(true);
    click(e, "cmdedit");
    if (stored.isEmpty()) {
        QCOMPARE(f.status(), QStringLiteral("Error: The Red value must be a whole number from 0 to 255, not '") + typed
                                 + QStringLiteral("': correct it or move its scroll bar."));
        QCOMPARE(e->model().ColourTable[2].rgb, QStringLiteral("200,20,30"));
    } else {
        QCOMPARE(e->model().ColourTable[2].rgb, stored);
    }
    // Typing ends: the box shows the value its scroll bar holds, and that is saved.
    QTest::keyClick(red, Qt::Key_Return);
    QCOMPARE(red->text(), shown);
    QCOMPARE(control<QScrollBar>(e, "rgbslide0")->value(), shown.toInt());
    click(e, "cmdedit");
    QCOMPARE(e->model().ColourTable[2].rgb, shown + QStringLiteral(",20,30"));
}

void CarColWindowTest::buttonKeysBeforeMenus()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    f.main->show();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    // Focus must be in the editor for its Alt shortcuts to reach its buttons and not the main
    // window's menus.
    QComboBox *cars = control<QComboBox>(e, "cmbcarlist");
    cars->setFocus();
    QTRY_VERIFY(cars->hasFocus());
    choose(e, "cmbcarlist", 1); // (2,2) (1,2) (2,2)
    // Alt+E: "R&emove Selected", not the Editor menu.
    QTest::keyClick(cars, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(e->model().CarCombinations[1], QStringLiteral("1,2,2,2,"));
    QVERIFY(!QApplication::activePopupWidget());
    // Alt+M: "Re&move All", not the Manual Edit menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(e->model().CarCombinations[1], QString());
    QVERIFY(!QApplication::activePopupWidget());
    // With nothing to remove the keys do nothing at all.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(e->model().CarCombinations[0], QStringLiteral("0,1,2,1,"));
}

void CarColWindowTest::removeAll()
{
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // Remove All empties car 0's combinations and the pair list, disables both remove buttons, and
    // leaves both pair previews at the button face.
    click(e, "cmdremoveall");
    QCOMPARE(e->model().CarCombinations[0], QString());
    QCOMPARE(control<QComboBox>(e, "cmbremovecolours")->count(), 0);
    QVERIFY(!control<QPushButton>(e, "cmdremove")->isEnabled());
    QVERIFY(!control<QPushButton>(e, "cmdremoveall")->isEnabled());
    QCOMPARE(pictureOf(e, "piccolone"), buttonFace());
    QCOMPARE(pictureOf(e, "piccoltwo"), buttonFace());
}

void CarColWindowTest::fileWithoutColoursOrCars()
{
    MainFixture f;
    // The file has a comment and empty col and car sections, so no colour and no car is listed.
    writeCarcols(f, {QStringLiteral("# nothing yet"), QStringLiteral("col"), QStringLiteral("end"),
                     QStringLiteral("car"), QStringLiteral("end")});
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QCOMPARE(control<QComboBox>(e, "cmbcolours")->count(), 0);
    QCOMPARE(control<QComboBox>(e, "cmbcarlist")->count(), 0);
    // Every control acts on nothing.
    control<QScrollBar>(e, "rgbslide0")->setValue(9);
    control<QLineEdit>(e, "txtcolour")->setText(QStringLiteral("x"));
    control<QComboBox>(e, "txtradio")->setEditText(QStringLiteral("y"));
    click(e, "cmdedit");
    control<QPushButton>(e, "cmdadd")->click();
    QVERIFY(f.status().startsWith(QStringLiteral("Error: ")));
    control<QPushButton>(e, "cmbaddcolour")->click();
    control<QPushButton>(e, "cmdremovecolour")->click();
    // No colour was listed, stored or removed, and Add Colour reported an error.
    QCOMPARE(e->model().listedColours(), 0);
    QVERIFY(e->model().ColourTable[0].isEmpty() && e->model().ColourTable[1].isEmpty());
    QVERIFY(e->SaveFile(false));
    // The saved bytes show the writer's layout for empty sections: the comment line, then blank
    // lines before "col", between "col" and "end", and inside the car section.
    QCOMPARE(TestEnv::readFile(gameCarcolsPath(f)),
             QByteArray("# nothing yet\r\n\r\n\r\n\r\ncol\r\n\r\n\r\n\r\nend\r\ncar\r\n\r\nend\r\n"));
}

void CarColWindowTest::saveAndReopen()
{
    MainFixture f;
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    // A copy of the model as first read, compared with the model after saving and reopening.
    const CarcolsModel before = e->model();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarcols")));
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for '") + gameCarcolsPath(f) + QStringLiteral("'."));
    const QByteArray first = TestEnv::readFile(gameCarcolsPath(f));
    // A second save of the same model writes exactly the same bytes.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarcols")));
    QCOMPARE(TestEnv::readFile(gameCarcolsPath(f)), first);
    // Written in the writer's layout: all comments at the top, colours renumbered.
    QVERIFY(first.startsWith("#\r\n# carcols.dat of the Tarnquill tests: invented colours and cars\r\n#\r\n"
                             "# a comment inside the colour section\r\n# the cars and their pairs\r\n"
                             "# a comment inside the car section\r\n\r\n\r\n\r\ncol\r\n0,0,0\t\t\t\t# 0 black\t\t\tHead Radio\r\n"));
    QVERIFY(first.contains("\r\nlinerun, 4,1, 13,1\r\nperen, 4,1, 13,1\r\nsentinel, 7,1, 2\r\npatriot, \r\n"));
    // This action writes the same bytes to carcols.dat in the fixture's root folder.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustrcarcols")));
    QCOMPARE(TestEnv::readFile(f.env.rootDir() + QStringLiteral("carcols.dat")), first);

    // Reopened, it shows the same tables.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car colour editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    QTRY_VERIFY(editorGone(f));
    e = openCarcols(f);
    QVERIFY(e);
    QCOMPARE(e->model().ColourTable, before.ColourTable);
    QCOMPARE(e->model().colourList, before.colourList);
    QCOMPARE(e->model().CarNames, before.CarNames);
    // Each car's pairs are compared element by element on their two colour numbers.
    for (int car = 0; car < before.carcount; ++car) {
        const QList<ColourPair> a = e->model().pairs(car), b = before.pairs(car);
        QCOMPARE(a.size(), b.size());
        for (qsizetype k = 0; k < a.size(); ++k)
            QVERIFY(a[k].first == b[k].first && a[k].second == b[k].second);
    }
}

void CarColWindowTest::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << int(Answer::Cancel);
    QTest::newRow("No") << int(Answer::No);
    QTest::newRow("Yes") << int(Answer::Yes);
}

void CarColWindowTest::closeQuestion()
{
    QFETCH(int, answer);
    MainFixture f;
    writeCarcols(f, kSmallCarcols);
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    const QByteArray before = TestEnv::readFile(gameCarcolsPath(f));
    // Remove All is a change, so closing must ask whether to save.
    click(e, "cmdremoveall");

    f.dialogs.expectMessage(QStringLiteral("Save changes before closing car colour editor?"), Answer(answer));
    const bool closed = e->closeWindow();
    QVERIFY(f.dialogs.allAnswered());
    const auto &asked = f.dialogs.seen.last();
    QCOMPARE(asked.title, QStringLiteral("Prompt"));
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
    QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
    // Cancel keeps the editor open and the file untouched. No closes it without writing. Yes
    // closes it and writes banshee with no pairs.
    if (Answer(answer) == Answer::Cancel) {
        QVERIFY(!closed);
        QVERIFY(shared().CarColEditorOpen);
        QCOMPARE(TestEnv::readFile(gameCarcolsPath(f)), before);
        return;
    }
    QVERIFY(closed);
    QVERIFY(!shared().CarColEditorOpen);
    QTRY_VERIFY(editorGone(f));
    const QByteArray after = TestEnv::readFile(gameCarcolsPath(f));
    if (Answer(answer) == Answer::No)
        QCOMPARE(after, before);
    else
        QVERIFY(after.contains("\r\ncar\r\nbanshee, \r\n"));
}

void CarColWindowTest::loadFailures_data()
{
    QTest::addColumn<QStringList>("lines"); // empty: no file at all
    QTest::addColumn<QString>("status");

    // The missing-file row deletes the game's carcols.dat and expects the reader's message to
    // contain "No such file".
    QTest::newRow("missing file") << QStringList() << "No such file";
    QStringList cars{"car"};
    // Writes kSlots + 1 cars after the "car" line, one more than the editor holds. Car n sits on
    // line n + 1, so the last car is the one the message names.
    for (int i = 0; i <= CarcolsModel::kSlots; ++i)
        cars << QStringLiteral("car%1, 1,2").arg(i);
    QTest::newRow("too many cars") << cars << "line 1003 holds car 1002, and the editor holds at most 1001 cars";
}

void CarColWindowTest::loadFailures()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, status);

    MainFixture f;
    if (lines.isEmpty())
        QVERIFY(QFile::remove(gameCarcolsPath(f)));
    else
        writeCarcols(f, lines);
    // Opening the editor on an unreadable file must close it again at once, leaving the error on
    // the status line.
    triggerAction(f.main.get(), QStringLiteral("mnucce"));
    // Closed without the save question (any question would fail the test).
    QTRY_VERIFY(editorGone(f));
    QVERIFY(!shared().CarColEditorOpen);
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot read '") + gameCarcolsPath(f)), qPrintable(f.status()));
    QVERIFY2(f.status().contains(status), qPrintable(f.status()));
    // No MDI subwindow remains after the failed load.
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    // After the failure, the Editor menu offers the car colour editor again, and the Save menu no
    // longer offers saving carcols.dat.
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(f.main->item("mnucce")->isEnabled());
    openMenu(f.main.get(), QStringLiteral("mnusave"));
    QVERIFY(!f.main->item("mnusavecarcols")->isEnabled());
}

void CarColWindowTest::radioList_data()
{
    QTest::addColumn<QString>("value"); // "<none>": no key
    QTest::addColumn<QStringList>("items");

    // The radio key's value is split at commas. A final comma adds no empty item, but an empty
    // text between two commas does.
    QTest::newRow("two words") << "Rise FM,Lips 106" << QStringList{"Rise FM", "Lips 106"};
    QTest::newRow("final comma") << "Rise FM,Lips 106," << QStringList{"Rise FM", "Lips 106"};
    QTest::newRow("two commas") << "Rise FM,,Lips 106" << QStringList{"Rise FM", "", "Lips 106"};
    // Without the key, the radio box holds a single empty item.
    QTest::newRow("missing") << "<none>" << QStringList{""};
}

void CarColWindowTest::radioList()
{
    QFETCH(QString, value);
    QFETCH(QStringList, items);

    MainFixture f;
    QString ini = fromFileBytes(TestEnv::readFile(f.env.programDir() + QStringLiteral("info.ini")));
    // The key is searched for after a newline, so it must not be on the file's first line, which
    // at > 0 confirms.
    const qsizetype at = ini.indexOf(QStringLiteral("\nradio="));
    QVERIFY(at > 0);
    const qsizetype end = ini.indexOf(u'\n', at + 1);
    // Replaces the whole "radio=" line up to its newline. For the "missing" row, it renames the
    // key to "nothing" so no radio key is left.
    ini.replace(at + 1, end - at - 1, value == QLatin1String("<none>") ? QStringLiteral("nothing=") : QStringLiteral("radio=") + value);
    TestEnv::writeFile(f.env.programDir() + QStringLiteral("info.ini"), toFileBytes(ini));
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QCOMPARE(tq::test::items(control<QComboBox>(e, "txtradio")), items);
}

void CarColWindowTest::shortcutAndSwitch()
{
    {
        // The first fixture is destroyed at the end of this block, before the second is built, so
        // only one main window exists at a time.
        MainFixture f;
        QCOMPARE(f.main->item("mnucce")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    }
    // Built with the "-carcoleditor" argument, the main window opens the car colour editor at
    // start, showing colour 0, "black".
    MainFixture f(true, QStringLiteral("-carcoleditor"));
    QVERIFY(f.main->editorAs<frmcarcoleditor>(EditorKind::CarCol));
    QVERIFY(shared().CarColEditorOpen);
    QCOMPARE(control<QLineEdit>(f.main->editor(EditorKind::CarCol), "txtcolour")->text(), QStringLiteral("black"));
}

// QTEST_MAIN supplies main(). The .moc include is needed because this file declares the Q_OBJECT
// class itself.
QTEST_MAIN(CarColWindowTest)
#include "tst_carcolwindow.moc"
