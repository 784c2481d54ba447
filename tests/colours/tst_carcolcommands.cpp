// Options > "Car Colours Editor" on the real window: every item with its
// prompts, its checks and its message. The table rules are the model tests'.
#include "carcoltest.h"

#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include "colourentry.h"

#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {

// Item i of a run-time menu list (its objectName is the array's name).
QAction *listItem(MainFixture &f, const char *name, int i)
{
    // Walks every QAction child of the main window that has this objectName and returns the one
    // whose data() holds i. If none matches, qFail records the failure and nullptr comes back, so
    // callers must test the pointer before using it.
    for (QAction *a : f.main->findChildren<QAction *>(QLatin1String(name))) {
        if (a->data().toInt() == i)
            return a;
    }
    QTest::qFail("no such list item", __FILE__, __LINE__);
    return nullptr;
}

// Opens Options and then the named submenu first, as the user would, before looking up item i.
// Returns false when the item is missing or disabled, so the caller's QVERIFY fails instead of
// quietly triggering nothing.
bool triggerListItem(MainFixture &f, const char *menuName, const char *name, int i)
{
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    openMenu(f.main.get(), QLatin1String(menuName));
    QAction *a = listItem(f, name, i);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

// One opened editor per test. With small set, the game folder's carcols.dat is first replaced by
// kSmallCarcols; with false, the file is left as the fixture provides it. e stays nullptr when the
// menu item cannot be triggered, which is why every test checks it first.
struct Opened {
    MainFixture f;
    frmcarcoleditor *e = nullptr;
    explicit Opened(bool small = true)
    {
        if (small)
            writeCarcols(f, kSmallCarcols);
        e = openCarcols(f);
    }
    // Triggers a top-level action by its objectName and passes on triggerAction's result.
    bool run(const char *item) { return triggerAction(f.main.get(), QLatin1String(item)); }
    // Reads the text stored in the model's table, not what the sliders show. Tests use it to tell
    // a stored colour apart from one that is only displayed.
    QString rgb(int i) const { return e->model().ColourTable[static_cast<std::size_t>(i)].rgb; }
};

} // namespace

// Each slot opens its own MainFixture, so queued dialog answers, the status text and the file
// contents start fresh in every test.
class CarColCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void hexToRgb();
    void hexToRgbRefused_data();
    void hexToRgbRefused();
    void copyRgb();
    void darkerAndLighter();
    void setTo();
    void setActiveColour();
    void addOriginalColour();
    void addOriginalColourWithoutColours();
    void replace();
    void resetCar();
    void carListedTwice();
    void randomCommands();
};

// "#ff8000" is quoted back without its "#", and the hex pairs give the numbers: ff = 255, 80 =
// 128, 00 = 0. Answering Yes moves them onto the sliders and the preview and enables Save Colour.
void CarColCommandsTest::hexToRgb()
{
    Opened o;
    QVERIFY(o.e);
    o.f.dialogs.expectInput(QStringLiteral("Enter the HEX Value to convert below or press cancel."), QStringLiteral("#ff8000"));
    o.f.dialogs.expectMessage(QStringLiteral("The RGB values for 'ff8000' are:"), Answer::Yes);
    QVERIFY(o.run("mnuconvert"));
    // Every queued answer must have been used, so a dialog that never appeared fails here.
    QVERIFY(o.f.dialogs.allAnswered());
    // seen records the dialogs in the order they were shown: first the input box, then the
    // message.
    const auto &input = o.f.dialogs.seen.at(0);
    QCOMPARE(input.title, QStringLiteral("Converter"));
    QCOMPARE(input.defaultText, QStringLiteral("ABCDEF"));
    const auto &asked = o.f.dialogs.seen.at(1);
    QCOMPARE(asked.text, QStringLiteral("The RGB values for 'ff8000' are:\r\n\r\nR: 255\r\nG: 128\r\nB: 0\r\n\r\n"
                                        "Would you like to use these for the current colour?"));
    QCOMPARE(asked.title, QStringLiteral("Converter"));
    QCOMPARE(asked.icon, MsgIcon::Information);
    QCOMPARE(asked.buttons, MsgButtons::YesNo);
    QCOMPARE(sliders(o.e), QStringLiteral("255,128,0"));
    QCOMPARE(pictureOf(o.e, "picpreview"), QColor(255, 128, 0));
    QVERIFY(control<QPushButton>(o.e, "cmdedit")->isEnabled());
    QCOMPARE(o.rgb(0), QStringLiteral("0,0,0")); // stored only by Save Colour

    // No leaves the scroll bars as they are.
    o.f.dialogs.expectInput(QStringLiteral("HEX Value"), QStringLiteral("000000"));
    o.f.dialogs.expectMessage(QStringLiteral("The RGB values for '000000' are:"), Answer::No);
    QVERIFY(o.run("mnuconvert"));
    QCOMPARE(sliders(o.e), QStringLiteral("255,128,0"));
}

// Cancel (an empty answer), too few digits and a non-hex digit all end in the same error.
void CarColCommandsTest::hexToRgbRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancel") << "";
    QTest::newRow("four digits") << "FF80";
    QTest::newRow("not hex") << "FF80G0";
}

void CarColCommandsTest::hexToRgbRefused()
{
    QFETCH(QString, answer);
    Opened o;
    QVERIFY(o.e);
    o.f.dialogs.expectInput(QStringLiteral("HEX Value"), answer);
    QVERIFY(o.run("mnuconvert"));
    // The error text is the same for all three rows, including a cancelled box.
    QCOMPARE(o.f.status(), QStringLiteral("Error: All 6 characters must be between '0' and 'F'."));
    // The sliders still show colour 0's black, and Save Colour stays disabled.
    QCOMPARE(sliders(o.e), QStringLiteral("0,0,0"));
    QVERIFY(!control<QPushButton>(o.e, "cmdedit")->isEnabled());
}

// Colour 2 (red) is selected, so the first box offers "red" as its default.
void CarColCommandsTest::copyRgb()
{
    Opened o;
    QVERIFY(o.e);
    control<QComboBox>(o.e, "cmbcolours")->setCurrentIndex(2);
    // Cancel in either box: nothing, and no second box after the first.
    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to be modified:"), QString());
    QVERIFY(o.run("mnucopyrgb"));
    // Only one dialog was seen, which proves the second box never opened after the first was
    // cancelled.
    QCOMPARE(o.f.dialogs.seen.size(), 1);
    QCOMPARE(o.f.dialogs.seen.at(0).title, QStringLiteral("Copy RGB"));
    QCOMPARE(o.f.dialogs.seen.at(0).defaultText, QStringLiteral("red"));
    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to be modified:"), QStringLiteral("red"));
    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to get the RGB values from:"), QString());
    QVERIFY(o.run("mnucopyrgb"));
    // Cancelling the second box leaves red's stored values as they were.
    QCOMPARE(o.rgb(2), QStringLiteral("200,20,30"));

    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to be modified:"), QStringLiteral("red"));
    // The source is given as the number 1 and is taken as colour 1; the status names it by its
    // name, white.
    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to get the RGB values from:"), QStringLiteral("1"));
    QVERIFY(o.run("mnucopyrgb"));
    QCOMPARE(o.f.status(), QStringLiteral("Info: RGB values for 'red' have been changed to the values of 'white'."));
    QCOMPARE(o.rgb(2), QStringLiteral("245,245,245"));
    // Only the R,G,B text is copied; red keeps its own name and radio.
    QCOMPARE(entryText(o.e->model().ColourTable[2]), QStringLiteral("245,245,245-red-Lips 106"));
    QCOMPARE(sliders(o.e), QStringLiteral("245,245,245")); // shown again

    o.f.dialogs.expectInput(QStringLiteral("modified"), QStringLiteral("red"));
    o.f.dialogs.expectInput(QStringLiteral("get the RGB"), QStringLiteral("purple"));
    QVERIFY(o.run("mnucopyrgb"));
    // A name that is not in the table is refused with this error.
    QCOMPARE(o.f.status(),
             QStringLiteral("Error: One of the colours you entered does not exist. Correct the error and retry."));
}

// Colour 2 is 200,20,30 and colour 4 holds text that is not three values from 0 to 255.
void CarColCommandsTest::darkerAndLighter()
{
    Opened o;
    QVERIFY(o.e);
    control<QComboBox>(o.e, "cmbcolours")->setCurrentIndex(2); // 200,20,30
    o.f.dialogs.expectInput(QStringLiteral("Enter the amount to make the colours darker by (0-255)."), QString());
    QVERIFY(o.run("mnudarker"));
    QCOMPARE(o.f.dialogs.seen.last().title, QStringLiteral("Colour Darkener"));
    QCOMPARE(o.f.dialogs.seen.last().defaultText, QStringLiteral("50"));
    // Cancelling the amount box changes nothing.
    QCOMPARE(o.rgb(2), QStringLiteral("200,20,30"));

    o.f.dialogs.expectInput(QStringLiteral("darker by"), QStringLiteral("50"));
    QVERIFY(o.run("mnudarker"));
    QVERIFY2(o.f.status().startsWith(QStringLiteral("Info: Colours have been made darker by '50'; not changed, as the game "
                                                    "does not read three values from 0 to 255 from their R,G,B text: "
                                                    "'odd'")),
             qPrintable(o.f.status()));
    // Each value drops by 50 and stops at 0: 200 − 50 = 150, while 20 − 50 and 30 − 50 both become
    // 0.
    QCOMPARE(o.rgb(2), QStringLiteral("150,0,0"));
    QCOMPARE(sliders(o.e), QStringLiteral("150,0,0"));
    // Colour 4 is skipped and named in the status; its text stays as it was read.
    QCOMPARE(o.rgb(4), QStringLiteral("300,abc,12.6"));

    o.f.dialogs.expectInput(QStringLiteral("Enter the amount to make the colours lighter by (0-255)."), QStringLiteral("300"));
    QVERIFY(o.run("mnulighter"));
    QCOMPARE(o.f.dialogs.seen.last().title, QStringLiteral("Colour Lightener"));
    // An amount above 255 is refused before any colour changes.
    QCOMPARE(o.f.status(), QStringLiteral("Error: '300' is not an amount from 0 to 255; no colour was changed."));
    QCOMPARE(o.rgb(2), QStringLiteral("150,0,0"));
    o.f.dialogs.expectInput(QStringLiteral("lighter by"), QStringLiteral("120"));
    QVERIFY(o.run("mnulighter"));
    // Each value rises by 120 and stops at 255: 150 + 120 = 270 becomes 255, and 0 + 120 = 120.
    QCOMPARE(o.rgb(2), QStringLiteral("255,120,120"));
    QCOMPARE(pictureOf(o.e, "picpreview"), QColor(255, 120, 120));
}

// "1,2," has an empty third value, so it is refused with the format error.
void CarColCommandsTest::setTo()
{
    Opened o;
    QVERIFY(o.e);
    o.f.dialogs.expectInput(QStringLiteral("Enter the RGB value you want all colours to be."), QStringLiteral("1,2,"));
    QVERIFY(o.run("mnusetto"));
    const auto &asked = o.f.dialogs.seen.last();
    QCOMPARE(asked.title, QStringLiteral("Colour Change"));
    // The default is three random values from 0 to 254.
    const QStringList parts = asked.defaultText.split(u',');
    QCOMPARE(parts.size(), 3);
    for (const QString &p : parts)
        QVERIFY(p.toInt() >= 0 && p.toInt() <= 254);
    QCOMPARE(o.f.status(), QStringLiteral("Error: Specified data is not correct, format should be '12,34,56'."));
    // Colour 1 is unchanged, so the refused answer touched no colour.
    QCOMPARE(o.rgb(1), QStringLiteral("245,245,245"));

    o.f.dialogs.expectInput(QStringLiteral("all colours"), QString());
    // Cancelling the box also leaves every colour as it was.
    QVERIFY(o.run("mnusetto"));
    QCOMPARE(o.rgb(1), QStringLiteral("245,245,245"));

    o.f.dialogs.expectInput(QStringLiteral("all colours"), QStringLiteral("12,34,56"));
    QVERIFY(o.run("mnusetto"));
    QCOMPARE(o.f.status(), QStringLiteral("Info: All colours have been changed."));
    // The small file lists five colours, 0 to 4, and every one now holds the entered value.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(o.rgb(i), QStringLiteral("12,34,56"));
    QCOMPARE(sliders(o.e), QStringLiteral("12,34,56"));
}

void CarColCommandsTest::setActiveColour()
{
    Opened o;
    QVERIFY(o.e);
    // [colours] 2=HotPink - 255,20,147 of the shipped info.ini.
    QCOMPARE(listItem(o.f, "mnusetcolour", 2)->text(), QStringLiteral("HotPink"));
    // Setting the active colour moves only the sliders, the preview and Save Colour. The stored
    // entry for colour 0 is unchanged.
    QVERIFY(triggerListItem(o.f, "mnusetcol", "mnusetcolour", 2));
    QCOMPARE(sliders(o.e), QStringLiteral("255,20,147"));
    QCOMPARE(pictureOf(o.e, "picpreview"), QColor(255, 20, 147));
    QVERIFY(control<QPushButton>(o.e, "cmdedit")->isEnabled());
    QCOMPARE(o.rgb(0), QStringLiteral("0,0,0"));
    // Black on black still offers Save Colour.
    control<QComboBox>(o.e, "cmbcolours")->setCurrentIndex(1);
    control<QComboBox>(o.e, "cmbcolours")->setCurrentIndex(0);
    QVERIFY(!control<QPushButton>(o.e, "cmdedit")->isEnabled());
    QVERIFY(triggerListItem(o.f, "mnusetcol", "mnusetcolour", 0));
    QCOMPARE(sliders(o.e), QStringLiteral("0,0,0"));
    QVERIFY(control<QPushButton>(o.e, "cmdedit")->isEnabled());

    // More than three values leave "3,4" for blue: refused.
    shared().ColourValues[1] = QStringLiteral("1,2,3,4");
    QVERIFY(triggerListItem(o.f, "mnusetcol", "mnusetcolour", 1));
    QCOMPARE(o.f.status(), QStringLiteral("Error: The active colour needs three whole numbers from 0 to 255, not '1,2,3,4'."));
    // After the refusal the sliders keep the black set just before.
    QCOMPARE(sliders(o.e), QStringLiteral("0,0,0"));
}

void CarColCommandsTest::addOriginalColour()
{
    Opened o;
    QVERIFY(o.e);
    // Opening the submenu alone puts its help text in the status bar.
    openMenu(o.f.main.get(), QStringLiteral("mnuaddoriginal"));
    QCOMPARE(o.f.status(), QStringLiteral("Help: This is a list of colours used when GTA3 was being written but were "
                                          "removed for the final version."));
    // [original] 0=Pale Banshee - 1,1 - banshee.
    QCOMPARE(listItem(o.f, "mnuaddcol", 0)->text(), QStringLiteral("Pale Banshee"));
    // Bus is selected first, yet the command switches the car list to banshee, the car that the
    // original colour names.
    control<QComboBox>(o.e, "cmbcarlist")->setCurrentIndex(3);
    QVERIFY(triggerListItem(o.f, "mnuaddoriginal", "mnuaddcol", 0));
    QCOMPARE(o.f.status(), QStringLiteral("Info: Original colour combination added."));
    QCOMPARE(control<QComboBox>(o.e, "cmbcarlist")->currentText(), QStringLiteral("banshee"));
    // The pair 1,1 is appended to banshee's 0,1,2,1, giving 0,1,2,1,1,1. The new third pair is
    // selected, and its first colour, white, is shown.
    QCOMPARE(o.e->model().CarCombinations[0], QStringLiteral("0,1,2,1,1,1,"));
    QComboBox *pairs = control<QComboBox>(o.e, "cmbremovecolours");
    QCOMPARE(pairs->count(), 3);
    QCOMPARE(pairs->currentIndex(), 2);
    QCOMPARE(pairs->currentText(), QStringLiteral("white, white"));
    QCOMPARE(pictureOf(o.e, "piccolone"), QColor(245, 245, 245));

    // [original] 1 names cheetah, which this file lacks.
    QVERIFY(triggerListItem(o.f, "mnuaddoriginal", "mnuaddcol", 1));
    QCOMPARE(o.f.status(),
             QStringLiteral("Error: The car 'cheetah' is not in the car list, so its original colours cannot be added."));
    QCOMPARE(control<QComboBox>(o.e, "cmbcarlist")->currentText(), QStringLiteral("banshee"));
    QCOMPARE(o.e->model().CarCombinations[0], QStringLiteral("0,1,2,1,1,1,"));
}

void CarColCommandsTest::addOriginalColourWithoutColours()
{
    MainFixture f;
    // The file has no colours, and "banshee, " is read as the single comma checked at the end.
    writeCarcols(f, {"col", "end", "car", "banshee, ", "end"});
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QVERIFY(triggerListItem(f, "mnuaddoriginal", "mnuaddcol", 0)); // 1,1 for banshee
    QCOMPARE(f.status(),
             QStringLiteral("Error: carcols.dat lists no colours, so no original colour combination can be added."));
    QCOMPARE(e->model().CarCombinations[0], QStringLiteral(","));
}

// Idaho is selected; the first box offers black as its default.
void CarColCommandsTest::replace()
{
    Opened o;
    QVERIFY(o.e);
    control<QComboBox>(o.e, "cmbcarlist")->setCurrentIndex(1);
    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to replace:"), QStringLiteral("white"));
    o.f.dialogs.expectInput(QStringLiteral("Enter the colour to use instead:"), QString());
    QVERIFY(o.run("mnureplacecolour"));
    QCOMPARE(o.f.dialogs.seen.at(0).title, QStringLiteral("Replace Colour"));
    QCOMPARE(o.f.dialogs.seen.at(0).defaultText, QStringLiteral("black"));
    // Cancelling the second box leaves every car unchanged.
    QCOMPARE(o.e->model().CarCombinations[0], QStringLiteral("0,1,2,1,"));

    o.f.dialogs.expectInput(QStringLiteral("replace"), QStringLiteral("white"));
    o.f.dialogs.expectInput(QStringLiteral("instead"), QStringLiteral("navy"));
    QVERIFY(o.run("mnureplacecolour"));
    QCOMPARE(o.f.status(), QStringLiteral("Info: Colour has been replaced."));
    // White (1) becomes navy (3) in every car: banshee 0,1,2,1 becomes 0,3,2,3, idaho 2,2,1,2,2,2
    // becomes 2,2,3,2,2,2, and pony 7,1,2 becomes 7,3,2.
    QCOMPARE(o.e->model().CarCombinations[0], QStringLiteral("0,3,2,3,"));
    QCOMPARE(o.e->model().CarCombinations[1], QStringLiteral("2,2,3,2,2,2,"));
    QCOMPARE(o.e->model().CarCombinations[2], QStringLiteral("7,3,2,"));
    // The first car is shown.
    QCOMPARE(control<QComboBox>(o.e, "cmbcarlist")->currentIndex(), 0);
    QCOMPARE(items(control<QComboBox>(o.e, "cmbremovecolours")), (QStringList{"black, navy", "red, navy"}));

    // Names are matched with their case, so "Navy" is not found and nothing is replaced.
    o.f.dialogs.expectInput(QStringLiteral("replace"), QStringLiteral("Navy"));
    o.f.dialogs.expectInput(QStringLiteral("instead"), QStringLiteral("red"));
    QVERIFY(o.run("mnureplacecolour"));
    QCOMPARE(o.f.status(), QStringLiteral("Error: The colour 'Navy' does not exist."));
    QCOMPARE(o.e->model().CarCombinations[0], QStringLiteral("0,3,2,3,"));
}

void CarColCommandsTest::resetCar()
{
    Opened o;
    QVERIFY(o.e);
    // Remove All clears banshee's pairs; the reset then takes them back from carcols.backup in the
    // program folder.
    control<QPushButton>(o.e, "cmdremoveall")->click();
    QVERIFY(o.run("mnuresetcar"));
    QCOMPARE(o.f.status(), QStringLiteral("Info: The car 'banshee' has now been reset."));
    QCOMPARE(o.e->model().CarCombinations[0], QStringLiteral("0,1,2,1,"));
    QCOMPARE(control<QComboBox>(o.e, "cmbremovecolours")->count(), 2);

    // idaho is not in the backup copy.
    control<QComboBox>(o.e, "cmbcarlist")->setCurrentIndex(1);
    QVERIFY(o.run("mnuresetcar"));
    QCOMPARE(o.f.status(),
             QStringLiteral("Error: The car 'idaho' is not in 'carcols.backup'; its colours were not changed."));
    QCOMPARE(o.e->model().CarCombinations[1], QStringLiteral("2,2,1,2,2,2,"));

    // Without the backup copy.
    control<QComboBox>(o.e, "cmbcarlist")->setCurrentIndex(0);
    // Once the backup file is gone, reset reports the read error, and banshee keeps the empty text
    // that Remove All left.
    control<QPushButton>(o.e, "cmdremoveall")->click();
    QVERIFY(QFile::remove(o.f.env.programDir() + QStringLiteral("carcols.backup")));
    QVERIFY(o.run("mnuresetcar"));
    QVERIFY2(o.f.status().startsWith(QStringLiteral("Error: Cannot read '") + o.f.env.programDir()
                                     + QStringLiteral("carcols.backup'")),
             qPrintable(o.f.status()));
    QCOMPARE(o.e->model().CarCombinations[0], QString());
}

void CarColCommandsTest::carListedTwice()
{
    // The game keeps the later line of a name listed twice.
    MainFixture f;
    writeCarcols(f, {"col", "0,0,0\t# 0 black\tr", "9,9,9\t# 1 grey\tr", "200,0,0\t# 2 red\tr", "end", "car",
                     "banshee, 0,1", "idaho, 1,1", "banshee, 2,1", "end"});
    TestEnv::writeFile(f.env.programDir() + QStringLiteral("carcols.backup"),
                       "car\r\nbanshee, 0,0\r\nidaho, 1,1\r\nbanshee, 2,2\r\nend\r\n");
    frmcarcoleditor *e = openCarcols(f);
    QVERIFY(e);
    QComboBox *cars = control<QComboBox>(e, "cmbcarlist");
    // Cars named twice are labelled with their position, and the game's line is marked as the one
    // the game reads.
    QCOMPARE(items(cars), (QStringList{"banshee (1 of 2)", "idaho", "banshee (2 of 2, read by the game)"}));

    // Reset takes the backup line at the same place among the lines of the name.
    cars->setCurrentIndex(2);
    control<QPushButton>(e, "cmdremoveall")->click();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuresetcar")));
    QCOMPARE(f.status(), QStringLiteral("Info: The car 'banshee' has now been reset."));
    // The second banshee gets the second backup banshee line, 2,2, while the first keeps 0,1.
    QCOMPARE(e->model().CarCombinations[2], QStringLiteral("2,2,"));
    QCOMPARE(e->model().CarCombinations[0], QStringLiteral("0,1,"));
    cars->setCurrentIndex(0);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuresetcar")));
    // The first banshee then takes the first backup line, 0,0.
    QCOMPARE(e->model().CarCombinations[0], QStringLiteral("0,0,"));
    QCOMPARE(e->model().CarCombinations[2], QStringLiteral("2,2,"));

    // An original colour goes to the line the game reads.
    QVERIFY(triggerListItem(f, "mnuaddoriginal", "mnuaddcol", 0)); // 1,1 for banshee
    QCOMPARE(cars->currentIndex(), 2);
    QCOMPARE(e->model().CarCombinations[2], QStringLiteral("2,2,1,1,"));
    QCOMPARE(e->model().CarCombinations[0], QStringLiteral("0,0,"));
    QVERIFY(e->SaveFile(false));
    const game::Reading read = game::readCarcols(TestEnv::readFile(gameCarcolsPath(f)));
    // The written file, read as the game reads it, ends with the banshee line that now holds
    // 2,2,1,1, which is the line the game keeps.
    QCOMPARE(read.last(), (QStringList{"car", "banshee", "2", "2", "1", "1"}));

    // A backup that lists the name once gives no line for either entry.
    TestEnv::writeFile(f.env.programDir() + QStringLiteral("carcols.backup"), "car\r\nbanshee, 1,2\r\nend\r\n");
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuresetcar")));
    QCOMPARE(f.status(), QStringLiteral("Error: The car 'banshee' is listed twice in carcols.dat and once in "
                                        "'carcols.backup', so no backup line is known to belong to this one; its "
                                        "colours were not changed."));
    // After the refusal the game's banshee line keeps 2,2,1,1.
    QCOMPARE(e->model().CarCombinations[2], QStringLiteral("2,2,1,1,"));
}

void CarColCommandsTest::randomCommands()
{
    // The fixture's own carcols.dat is used here instead of kSmallCarcols.
    Opened o(false);
    QVERIFY(o.e);
    const CarcolsModel before = o.e->model();
    QVERIFY(o.run("mnurandomcarcols"));
    QCOMPARE(o.f.status(), QStringLiteral("Info: All cars now have a random set of colour combinations."));
    const CarcolsModel &m = o.e->model();
    // Every car gets exactly four pairs, each index inside the colour table.
    for (int car = 0; car < m.carcount; ++car) {
        const QList<ColourPair> pairs = m.pairs(car);
        QCOMPARE(pairs.size(), 4);
        for (const ColourPair &p : pairs) {
            QVERIFY(p.first.toInt() >= 0 && p.first.toInt() < m.colourcount);
            QVERIFY(p.second.toInt() >= 0 && p.second.toInt() < m.colourcount);
        }
    }
    // The pair list shown for the current car shows those four pairs.
    QCOMPARE(control<QComboBox>(o.e, "cmbremovecolours")->count(), 4);

    QVERIFY(o.run("mnurandomrgbs"));
    QCOMPARE(o.f.status(), QStringLiteral("Info: All RGB values for colours have been randomized."));
    int changed = 0;
    for (int i = 0; i < m.listedColours(); ++i) {
        int values[3];
        QVERIFY(rgbValues(o.rgb(i), values));
        // Random values reach 254 at most, the same range that Set To offers as its default.
        for (const int v : values)
            QVERIFY(v <= 254);
        QCOMPARE(m.ColourTable[i].name, before.ColourTable[i].name);
        QCOMPARE(m.ColourTable[i].radio, before.ColourTable[i].radio);
        changed += o.rgb(i) != before.ColourTable[i].rgb;
    }
    // A random value may equal the old one, so only more than half must differ; with 10 listed
    // colours, at least 6.
    QVERIFY(changed > m.listedColours() / 2);
    QCOMPARE(sliders(o.e), o.rgb(0));
    // Randomising touches only R,G,B, so the list of names stays the same.
    QCOMPARE(m.colourList, before.colourList);
}

// QTEST_MAIN makes the application object that the widgets need and runs the private slots in
// turn.
QTEST_MAIN(CarColCommandsTest)
#include "tst_carcolcommands.moc"
