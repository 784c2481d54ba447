// The ped stats editor's window: opening, showing a stat, the value boxes and
// their spinners, the flag boxes, saving, the close question and the failed load.
#include "pedstatstest.h"

#include "platform/model/clock.h"
#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <bit>

using namespace tq;
using namespace tq::test;
using F = PedStatRecord::Field;

namespace {
// The order of these names fixes each box's bit: index b stands for 1 << b, so chkpunch is 1,
// chkknee 2, chkkick 4, chkround 8, chknodive 16, chkoneknock 32, chkbags 64 and chkgunpanic 128.
const char *const kFlagNames[] = {"chkpunch",  "chkknee",     "chkkick", "chkround",
                                  "chknodive", "chkoneknock", "chkbags", "chkgunpanic"};

// The ticked flag boxes as a bit sum.
int ticked(frmpededitor *e)
{
    // The result runs from 0 to 255 and covers only the eight boxes; bits above 128 in a stored
    // Flags value never show up here.
    int sum = 0;
    // Each ticked box ORs in its own bit. For example, chkknee, chkkick and chkround ticked give 2
    // + 4 + 8 = 14.
    for (int b = 0; b < 8; ++b)
        sum |= control<QCheckBox>(e, kFlagNames[b])->isChecked() ? 1 << b : 0;
    return sum;
}

// Clicks a spinner's upper (or lower) arrow with the mouse.
void clickArrow(QScrollBar *bar, bool upper)
{
    // This fills in the same style option the scroll bar draws itself from, so the arrow rectangle
    // asked of the style matches the one on screen. Without the range, position and orientation
    // fields, the rectangle could land elsewhere.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // Upper picks the style's sub-line arrow and lower picks the add-line arrow. The tests below
    // expect an upper click to raise the box by one step, for example Fear from 40 to 50.
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    // The click lands on the centre of the arrow's rectangle, which is given in the bar's own
    // coordinates.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
}
} // namespace

// Each private slot is one Qt Test case, and each _data slot supplies the rows for the slot of the
// same name. init and cleanup run around every case.
class PedStatsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // The clock is pinned so that the save header, which savesAndReopens builds from
    // clock::dateTimeText(), is the same on every run.
    void init() { clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(13, 2, 3))); }
    // This hands setFixed a null QDateTime after every case, pairing with init.
    void cleanup() { clock::setFixed(QDateTime()); }

    void opens_data();
    void opens();
    void showsAStat();
    void valueBoxesStoreWhatIsTyped();
    void spinners();
    void spinnerFollowsTheShownStat_data();
    void spinnerFollowsTheShownStat();
    void showingChangesNothing();
    void flagBoxes_data();
    void flagBoxes();
    void typedAndComputedNumbersStayWhole();
    void savesAndReopens();
    void saveToRoot();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();
    void closeQuestion_data();
    void closeQuestion();
    void failedLoad_data();
    void failedLoad();
    void withoutStats();
    void withoutGameFolder();
    void tabOrder();
};

// The three rows open the editor through the mnupse menu action, through its shortcut, or through
// the /pedstateditor start switch given to the fixture.
void PedStatsWindowTest::opens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Editor menu") << "menu";
    QTest::newRow("Shift+F5") << "shortcut";
    QTest::newRow("switch") << "switch";
}

void PedStatsWindowTest::opens()
{
    QFETCH(QString, how);
    // Only the switch row passes the switch string. withoutGameFolder passes false as the first
    // argument and gets no game folder, so no editor opens from the switch there.
    MainFixture f(true, how == QStringLiteral("switch") ? QStringLiteral("/pedstateditor") : QString());
    if (how == QStringLiteral("menu")) {
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnupse")));
    } else if (how == QStringLiteral("shortcut")) {
        // The shortcut row checks which key is bound and then triggers the action directly, rather
        // than pressing the keys.
        QCOMPARE(action(f.main.get(), QStringLiteral("mnupse"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
        action(f.main.get(), QStringLiteral("mnupse"))->trigger();
    }
    // In the switch row nothing is triggered, so the editor must already exist once the fixture is
    // built.
    auto *e = f.main->editorAs<frmpededitor>(EditorKind::PedStats);
    QVERIFY(e);
    QVERIFY(shared().PedEditorOpen);
    QCOMPARE(e->windowTitle(), QStringLiteral("Pedestrian Editor"));
    // The fixture's file yields 34 stats. CurrentStat counts from 1, so list index 0 is stat 1.
    QCOMPARE(e->cmbpeds()->count(), 34);
    QCOMPARE(e->CurrentStat, 1);
    // The title drops the STAT_ prefix and appends the stat's number counting from 1.
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: PLAYER [1]"));
    QCOMPARE(control<QLineEdit>(e, "txthead")->text(), QStringLiteral("10.25"));
    // The comment window came with it; the editor stands in front.
    frmpedcomments *c = e->comments();
    QVERIFY(c);
    QVERIFY(c->isVisible());
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), subOf(e));
    // The switch row skips the status check.
    if (how != QStringLiteral("switch"))
        QCOMPARE(f.status(), QStringLiteral("Info: Loaded Pedestrian Stat Editor."));
    // While the editor is open, its menu item is off, so the menu cannot open a second editor, and
    // the save item is on.
    QVERIFY(!action(f.main.get(), QStringLiteral("mnupse"))->isEnabled());
    QVERIFY(action(f.main.get(), QStringLiteral("mnusavepedstats"))->isEnabled());
}

void PedStatsWindowTest::showsAStat()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // List index 4 is shown as CurrentStat 5, since the stat number is the index plus one.
    e->cmbpeds()->setCurrentIndex(4);
    QCOMPARE(e->CurrentStat, 5);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: GANG_MAFIA [5]"));
    // The list keeps the name as read, trailing blanks included, while the title drops both the
    // prefix and the padding.
    QCOMPARE(e->cmbpeds()->itemText(4), QStringLiteral("STAT_GANG_MAFIA     "));
    const std::pair<const char *, const char *> shown[] = {
        {"txtflee", "12.5"}, {"txthead", "8.0"},    {"txtfear", "45"},    {"txttemper", "65"},
        {"txtlaw", "20"},    {"txtsexiness", "85"}, {"txtattack", "0.5"}, {"txtdefence", "1.2"}};
    for (const auto &[box, text] : shown)
        QCOMPARE(control<QLineEdit>(e, box)->text(), QLatin1String(text));
    QCOMPARE(control<QScrollBar>(e, "vfear")->value(), 45);
    QCOMPARE(control<QScrollBar>(e, "vsexiness")->value(), 85);
    // 14 is knee 2 + kick 4 + round 8, matching the chkround check below.
    QCOMPARE(ticked(e), 14);
    QVERIFY(control<QCheckBox>(e, "chkround")->isChecked());
    QCOMPARE(control<QCheckBox>(e, "chkgunpanic")->text(), QStringLiteral("Gun Panic"));
}

void PedStatsWindowTest::valueBoxesStoreWhatIsTyped()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // List index 1 shows stat 2, which the model addresses as stat(2).
    e->cmbpeds()->setCurrentIndex(1);
    // Each box writes exactly one field of the shown stat.
    const std::pair<const char *, int> boxes[] = {
        {"txtflee", F::FleeDistance},     {"txthead", F::HeadingChangeRate}, {"txtfear", F::Fear},
        {"txttemper", F::Temper},         {"txtlaw", F::Lawfulness},         {"txtsexiness", F::Sexiness},
        {"txtattack", F::AttackStrength}, {"txtdefence", F::DefendWeakness}};
    // "1.5x" is neither a number nor a whole number, yet every box stores it verbatim. The boxes
    // do no checking; refusedSaveWritesNothing shows where the checks happen, at save time.
    for (const auto &[name, field] : boxes) {
        QLineEdit *box = control<QLineEdit>(e, name);
        // Clearing first makes keyClicks produce the whole text, not text appended to the old
        // value.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1.5x"));
        QCOMPARE(e->model().stat(2).value(field), QStringLiteral("1.5x"));
    }
    // Longer than the field: kept whole, as the box shows it.
    QLineEdit *fear = control<QLineEdit>(e, "txtfear");
    // setText, with no typing, still stores the value, so the model follows every text change and
    // not only key presses.
    fear->setText(QStringLiteral("12345"));
    QCOMPARE(e->model().stat(2)[F::Fear], QStringLiteral("12345"));
    QCOMPARE(fear->text(), QStringLiteral("12345"));
    fear->clear();
    QTest::keyClicks(fear, QStringLiteral("64.25"));
    QCOMPARE(fear->text(), QStringLiteral("64.25"));
    QCOMPARE(e->model().stat(2)[F::Fear], QStringLiteral("64.25"));
    // Another stat is untouched, and shows its own values.
    QCOMPARE(e->model().stat(3).value(F::Fear), QStringLiteral("10"));
    // Index 2 shows stat 3, and the box refreshes to that stat's value.
    e->cmbpeds()->setCurrentIndex(2);
    QCOMPARE(fear->text(), QStringLiteral("10"));
}

void PedStatsWindowTest::spinners()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    QLineEdit *fear = control<QLineEdit>(e, "txtfear");
    QScrollBar *vfear = control<QScrollBar>(e, "vfear");
    // The Fear spinner covers 0 to 100 in steps of 10.
    QCOMPARE(vfear->minimum(), 0);
    QCOMPARE(vfear->maximum(), 100);
    QCOMPARE(vfear->singleStep(), 10);

    // Text set in the box moves the spinner to match.
    fear->setText(QStringLiteral("40"));
    QCOMPARE(vfear->value(), 40);
    // One upper click adds a step, 40 to 50, and writes the new number to both the box and stat 1,
    // which is the stat shown at opening.
    clickArrow(vfear, true);
    QCOMPARE(fear->text(), QStringLiteral("50"));
    QCOMPARE(e->model().stat(1).value(F::Fear), QStringLiteral("50"));
    // Two lower clicks go 50 to 40 to 30.
    clickArrow(vfear, false);
    clickArrow(vfear, false);
    QCOMPARE(fear->text(), QStringLiteral("30"));

    // Not a whole number from 0 to 100: the spinner stays where it is.
    for (const char *text : {"12345", "abc", "-20", "", "101"}) {
        fear->setText(QLatin1String(text));
        QCOMPARE(vfear->value(), 30);
    }
    // A fraction moves it to the nearest whole number and is kept as typed.
    fear->setText(QStringLiteral("6.5"));
    QCOMPARE(vfear->value(), 6);
    QCOMPARE(fear->text(), QStringLiteral("6.5"));
    QCOMPARE(e->model().stat(1).value(F::Fear), QStringLiteral("6.5"));
    fear->setText(QStringLiteral("7.5"));
    QCOMPARE(vfear->value(), 8);

    // At the top the upper arrow changes nothing.
    fear->setText(QStringLiteral("100"));
    clickArrow(vfear, true);
    QCOMPARE(fear->text(), QStringLiteral("100"));
    QCOMPARE(vfear->value(), 100);
    // Each spinner writes into its own box.
    const std::pair<const char *, const char *> pairs[] = {
        {"vtemper", "txttemper"}, {"vlawfullness", "txtlaw"}, {"vsexiness", "txtsexiness"}};
    for (const auto &[spinner, box] : pairs) {
        control<QLineEdit>(e, box)->setText(QStringLiteral("0"));
        clickArrow(control<QScrollBar>(e, spinner), true);
        QCOMPARE(control<QLineEdit>(e, box)->text(), QStringLiteral("10"));
    }
    // The spinner's write also reaches the model, not just the box.
    QCOMPARE(e->model().stat(1).value(F::Sexiness), QStringLiteral("10"));
}

void PedStatsWindowTest::spinnerFollowsTheShownStat_data()
{
    QTest::addColumn<QString>("fear"); // of the second stat, as the file holds it
    QTest::addColumn<int>("spinner");
    QTest::addColumn<QString>("up");   // Fear after the upper arrow
    QTest::addColumn<QString>("down"); // and after the lower one
    // "+130" puts the spinner at its top, 100. An upper click cannot move it, so the text stays
    // "+130", and a lower click writes 90.
    QTest::newRow("above the range") << "+130" << 100 << "+130" << "90";
    // "-20" puts the spinner at 0. An upper click writes 10, and a lower click at the bottom
    // writes nothing.
    QTest::newRow("below it") << "-20" << 0 << "10" << "-20";
    // A text with no number behaves like a value below the range: the spinner sits at 0.
    QTest::newRow("no number") << "abc" << 0 << "10" << "abc";
    // 9.5 rounds to the even 10, so the arrows write 20 and 0.
    QTest::newRow("a fraction") << "9.5" << 10 << "20" << "0";
}

void PedStatsWindowTest::spinnerFollowsTheShownStat()
{
    // Shown after a stat of Fear 45, a stat whose Fear the spinner cannot
    // show puts it as near as it can: an arrow never writes the other
    // stat's value plus a step.
    QFETCH(QString, fear);
    QFETCH(int, spinner);
    QFETCH(QString, up);
    QFETCH(QString, down);
    // Each direction gets a fresh fixture and file, so both clicks start from the same untouched
    // stat.
    for (bool upper : {true, false}) {
        MainFixture f;
        writePedStats(f, {pedLine("STAT_A", {"20.0", "7.5", "45"}), pedLine("STAT_B", {"20.0", "7.5", fear})});
        frmpededitor *e = openPedStats(f);
        QVERIFY(e);
        QScrollBar *vfear = control<QScrollBar>(e, "vfear");
        // The first stat, with Fear 45, is shown at opening.
        QCOMPARE(vfear->value(), 45);
        e->cmbpeds()->setCurrentIndex(1);
        // Showing a stat moves the spinner to the nearest value it can hold, unlike typing
        // out-of-range text in spinners(), which leaves it in place. Without this, an upper click
        // on "+130" would count from STAT_A's 45 and write 55.
        QCOMPARE(vfear->value(), spinner);
        // Showing the stat writes nothing back; Fear stays as the file holds it.
        QCOMPARE(e->model().stat(2).value(F::Fear), fear);
        clickArrow(vfear, upper);
        QCOMPARE(e->model().stat(2).value(F::Fear), upper ? up : down);
    }
}

void PedStatsWindowTest::showingChangesNothing()
{
    MainFixture f;
    // The file starts with a comment line. STAT_A has only five values. B, C and D differ only in
    // Flags, and the last stat has a long name and values wider than their columns.
    writePedStats(
        f, {QStringLiteral("# odd values"), pedLine("STAT_A", {"20.0", "7.5", "4.5", "07", "50"}),
            pedLine("STAT_B", {"20.0", "7.5", "30", "30", "30", "30", "1.0", "1.0", "300"}),
            pedLine("STAT_C", {"20.0", "7.5", "30", "30", "30", "30", "1.0", "1.0", "x1"}),
            pedLine("STAT_D", {"20.0", "7.5", "30", "30", "30", "30", "1.0", "1.0", "-3"}),
            pedLine("STAT_WITH_A_NAME_TOO_LONG", {"123456", "7.5", "3000", "30", "30", "30", "1.0", "1.0", "99999"})});
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // This snapshot must survive a pass over every stat and back. Showing a stat must not rewrite
    // "07" as 7, or store a spinner's rounded 4 into Fear.
    const PedStatTable before = e->model().table();
    // The pass ends on index 0.
    for (int i : {1, 2, 3, 4, 0})
        e->cmbpeds()->setCurrentIndex(i);
    QVERIFY(e->model().table() == before);
    // A value wider than its column shows whole.
    e->cmbpeds()->setCurrentIndex(4);
    // The wide values are not cut to their columns.
    QCOMPARE(control<QLineEdit>(e, "txtflee")->text(), QStringLiteral("123456"));
    QCOMPARE(control<QLineEdit>(e, "txtfear")->text(), QStringLiteral("3000"));
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: WITH_A_NAME_TOO_LONG [5]"));
    e->cmbpeds()->setCurrentIndex(0);
    // The spinners follow the boxes, which keep the file's text.
    QCOMPARE(control<QLineEdit>(e, "txtfear")->text(), QStringLiteral("4.5"));
    // "4.5" ties to the even 4 on the spinner, while the box keeps "4.5".
    QCOMPARE(control<QScrollBar>(e, "vfear")->value(), 4);
    QCOMPARE(control<QLineEdit>(e, "txttemper")->text(), QStringLiteral("07"));
    // "07" reads as 7 for the spinner, but the box keeps the leading zero.
    QCOMPARE(control<QScrollBar>(e, "vtemper")->value(), 7);
    // Each flag box shows its own bit: 300 is 256 + 32 + 8 + 4.
    e->cmbpeds()->setCurrentIndex(1);
    // 44 is 32 + 8 + 4. Bit 256 has no box, so it shows nowhere; flagBoxes checks that it survives
    // a click.
    QCOMPARE(ticked(e), 44);
    e->cmbpeds()->setCurrentIndex(2);
    // "x1" starts with no digits, so no box is ticked.
    QCOMPARE(ticked(e), 0);
    // The game reads -3: every bit but 2.
    e->cmbpeds()->setCurrentIndex(3);
    // Of the eight box bits, every one but the bit of value 2 is set: 255 - 2 = 253.
    QCOMPARE(ticked(e), 253);
    // Showing the flags also leaves the table unchanged.
    QVERIFY(e->model().table() == before);
}

void PedStatsWindowTest::flagBoxes_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("shown"); // the ticked boxes before the click
    QTest::addColumn<QString>("box");
    // The value in this column equals flags exactly when the click is refused.
    QTest::addColumn<QString>("stored"); // the Flags value as before: the tick is refused
    // Gun panic adds 128 to 14, giving 142.
    QTest::newRow("gun panic on 14") << "14" << 14 << "chkgunpanic"
                                     << "142";
    // Clearing round house removes 8 from 14, giving 6.
    QTest::newRow("clear round house of 14") << "14" << 14 << "chkround"
                                             << "6";
    // 300 with punch becomes 301, so bit 256, which no box shows, is kept.
    QTest::newRow("bits no box shows survive") << "300" << 44 << "chkpunch"
                                               << "301";
    QTest::newRow("punch on 0") << "0" << 0 << "chkpunch"
                                << "1";
    // The game reads a sign and digits, up to the first other character.
    QTest::newRow("plus sign") << "+130" << 130 << "chkpunch"
                               << "131";
    // Reading stops at the '.', giving 130. The result, 131, drops the fraction.
    QTest::newRow("fraction") << "130.0" << 130 << "chkpunch"
                              << "131";
    // -3 has the bit of value 2 clear, so ticking knee gives -1, every bit set.
    QTest::newRow("negative") << "-3" << 253 << "chkknee"
                              << "-1";
    // With no number to read, the new value is built from the ticked boxes alone: 0 + 32 = 32.
    QTest::newRow("a word: the ticked boxes") << "x1" << 0 << "chkoneknock"
                                              << "32";
    QTest::newRow("empty: the ticked boxes") << "" << 0 << "chkbags"
                                             << "64";
    // 9999 mod 256 is 15, so four boxes show as ticked. Adding 128 keeps the high bits: 9999 + 128
    // = 10127.
    QTest::newRow("wider than the column kept whole") << "9999" << 15 << "chkgunpanic"
                                                      << "10127";
    // The boxes show 255, and the click is refused, leaving the text as it was.
    QTest::newRow("beyond the game's whole numbers") << "99999999999" << 255 << "chkpunch"
                                                     << "99999999999";
}

void PedStatsWindowTest::flagBoxes()
{
    QFETCH(QString, flags);
    QFETCH(int, shown);
    QFETCH(QString, box);
    QFETCH(QString, stored);
    MainFixture f;
    writePedStats(
        f, {pedLine("STAT_FIRST"), pedLine("STAT_A", {"20.0", "7.5", "30", "30", "30", "30", "1.0", "1.0", flags})});
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    e->cmbpeds()->setCurrentIndex(1);
    QCOMPARE(ticked(e), shown);
    QCheckBox *check = control<QCheckBox>(e, qPrintable(box));
    const bool before = check->isChecked();
    // The click lands 5 pixels in and halfway down, on the box's left end.
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, check->height() / 2));
    QCOMPARE(e->model().stat(2).value(F::Flags), stored);
    // The click touches only the shown stat; stat 1 keeps "0".
    QCOMPARE(e->model().stat(1).value(F::Flags), QStringLiteral("0"));
    // A refused tick goes back: the box shows what is stored.
    const bool refused = stored == flags;
    QCOMPARE(check->isChecked(), refused ? before : !before);
    if (refused) {
        // The message names the stat and its number, quotes the text, and gives the 32-bit range.
        QCOMPARE(f.status(), QStringLiteral("Error: Cannot change the flags of stat 'STAT_A' #2: its Flags value '") +
                                 flags +
                                 QStringLiteral("' lies beyond the game's whole numbers (-2147483648 to 2147483647)."));
        return;
    }
    // Only the clicked bit changed for the game.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats")));
    const game::Reading reading = game::readPedStats(TestEnv::readFile(gamePedStatsPath(f)));
    QCOMPARE(reading.size(), 2);
    const std::optional<qint32> was = num::gameWhole(flags);
    const std::optional<qint32> now = num::gameWhole(reading[1][F::Flags]);
    QVERIFY(now);
    // shown ^ ticked(e) has a single bit set, the clicked box's, and countr_zero gives its index.
    // For example, 14 changing to 142 gives 128, index 7.
    const qint32 bit = qint32(1) << std::countr_zero(unsigned(shown ^ ticked(e)));
    // When the old text held a number, the new value must be that number XOR the bit, so high bits
    // and the sign survive (-3 ^ 2 = -1). Otherwise it is just the ticked boxes.
    QCOMPARE(*now, was ? (*was ^ bit) : ticked(e));
}

void PedStatsWindowTest::typedAndComputedNumbersStayWhole()
{
    // Values read are saved as read; a spinner, a tick or a typed sign writes
    // a whole number the game reads as written.
    MainFixture f;
    // The stat holds texts the save check would refuse if typed, such as "17,0", "9.5" and "1e3",
    // plus a signed Flags "+130".
    writePedStats(f, {pedLine("STAT_FIRST"),
                      pedLine("STAT_ODD", {"17,0", "7.5", "9.5", "4.5", "50", "1e3", "1.0", "1.0", "+130"})});
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    e->cmbpeds()->setCurrentIndex(1);
    // Temper "4.5" puts the spinner at 4, and an upper click writes 14.
    clickArrow(control<QScrollBar>(e, "vtemper"), true);
    // Ticking punch on "+130" writes 131.
    control<QCheckBox>(e, "chkpunch")->setChecked(true);
    // The typed "+20" is saved with its sign, as the expected line shows.
    control<QLineEdit>(e, "txtlaw")->setText(QStringLiteral("+20"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats")));
    // The save succeeds even though untouched values like "1e3" remain; values read are saved as
    // read.
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const game::Reading expected =
        game::readPedStats((pedLine("STAT_FIRST") + "\n" +
                            pedLine("STAT_ODD", {"17,0", "7.5", "9.5", "14", "+20", "1e3", "1.0", "1.0", "131"}))
                               .toLatin1());
    // Comparing game readings ignores layout and header, and an empty result means no stat
    // differs.
    const QString changed = game::compare(expected, game::readPedStats(TestEnv::readFile(gamePedStatsPath(f))));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void PedStatsWindowTest::savesAndReopens()
{
    MainFixture f;
    const QByteArray original = TestEnv::readFile(gamePedStatsPath(f));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);

    // Unchanged, a save is the header and the file as it was.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats")));
    // The header is one CRLF-ended line built from the version text and the pinned clock. An
    // unchanged save must be this header followed by the original bytes exactly.
    const QString header = QStringLiteral("#    Created with Tarnquill ") + shared().VersionText +
                           QStringLiteral(" On ") + clock::dateTimeText() + QStringLiteral("\r\n");
    QCOMPARE(TestEnv::readFile(gamePedStatsPath(f)), header.toLatin1() + original);
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for ") + QuoteText(gamePedStatsPath(f)) + u'.');

    // Edits, a spinner click, a tick and comments reach the file.
    e->cmbpeds()->setCurrentIndex(31);
    control<QLineEdit>(e, "txtflee")->setText(QStringLiteral("33.5"));
    control<QLineEdit>(e, "txtfear")->setText(QStringLiteral("60"));
    // Fear is set to 60, and one upper click makes it 70.
    clickArrow(control<QScrollBar>(e, "vfear"), true);
    control<QCheckBox>(e, "chkgunpanic")->setChecked(true);
    // The comments use LF line ends, and the saved file turns them into CRLF.
    e->comments()->setCommentText(QStringLiteral("# my comments\n#\twith a tab"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats")));
    const QByteArray saved = TestEnv::readFile(gamePedStatsPath(f));
    // The file holds the header, then the comments, then the first stat.
    QVERIFY(saved.startsWith(header.toLatin1() + "# my comments\r\n#\twith a tab\r\nSTAT_PLAYER "));
    QVERIFY(saved.contains("\r\nSTAT_PSYCHO          33.5  "));
    QVERIFY(saved.contains("  70  "));
    // The stat's Flags, which end its line, include bit 128 from the gun panic tick.
    QVERIFY(saved.contains(" 188\r\n"));

    // Reopening shows the same stats and comments.
    const PedStatTable table = e->model().table();
    // Answering No closes without a second save, so the reopened file is the one saved above.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped stat editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    // The check waits until the fixture no longer reports the editor.
    QTRY_VERIFY(!f.main->editor(EditorKind::PedStats));
    e = openPedStats(f);
    QVERIFY(e);
    QVERIFY(e->model().table() == table);
    // The comments come back with CRLF line ends, since they were saved that way.
    QCOMPARE(e->comments()->commentText(), QStringLiteral("# my comments\r\n#\twith a tab"));
}

void PedStatsWindowTest::saveToRoot()
{
    MainFixture f;
    const QByteArray original = TestEnv::readFile(gamePedStatsPath(f));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    control<QLineEdit>(e, "txtflee")->setText(QStringLiteral("1.0"));
    // mnustrpedstats writes pedstats.dat in the root folder and leaves the game file byte for byte
    // as it was.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustrpedstats")));
    const QString root = f.env.rootDir() + QStringLiteral("pedstats.dat");
    QVERIFY(TestEnv::readFile(root).contains("\r\nSTAT_PLAYER          1.0   10.25 "));
    QCOMPARE(TestEnv::readFile(gamePedStatsPath(f)), original);
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for ") + QuoteText(root) + u'.');

    // A file that cannot be written: an error naming it, nothing reported saved.
    QVERIFY(QFile::remove(root));
    QVERIFY(QDir().mkpath(root));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustrpedstats")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: Cannot write ") + QuoteText(root)), qPrintable(f.status()));

    // Save All reaches it too.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    QVERIFY(TestEnv::readFile(gamePedStatsPath(f)).contains("\r\nSTAT_PLAYER          1.0   10.25 "));
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));
}

void PedStatsWindowTest::refusedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("box"); // empty: the comment window
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // STAT_MEDIC is stat 3, the one shown at list index 2 in the test.
    QTest::newRow("blank in a value") << "txtattack"
                                      << "1 5"
                                      << "stat 'STAT_MEDIC' #3, AttackStrength holds a blank.";
    QTest::newRow("tab in a value") << "txtdefence"
                                    << "1\t5"
                                    << "stat 'STAT_MEDIC' #3, DefendWeakness holds a tab.";
    // This whole-number suffix is shared by the Fear, Sexiness and Temper rows.
    const QString whole = QStringLiteral(", and the game reads a whole number there (a sign and digits, from "
                                         "-2147483648 to 2147483647).");
    QTest::newRow("fraction in Fear") << "txtfear"
                                      << "9.5"
                                      << "stat 'STAT_MEDIC' #3, Fear holds '9.5'" + whole;
    QTest::newRow("exponent in Sexiness") << "txtsexiness"
                                          << "1e3"
                                          << "stat 'STAT_MEDIC' #3, Sexiness holds '1e3'" + whole;
    // 2147483648 is one past the largest 32-bit whole number.
    QTest::newRow("past the game's limit") << "txttemper"
                                           << "2147483648"
                                           << "stat 'STAT_MEDIC' #3, Temper holds '2147483648'" + whole;
    // FleeDistance is read as a decimal number, so a comma as the decimal sign is refused.
    QTest::newRow("comma as decimal sign")
        << "txtflee"
        << "17,0"
        << "stat 'STAT_MEDIC' #3, FleeDistance holds '17,0', and the game reads a number there (digits with '.' as "
           "the decimal sign).";
    // Lines count from 1 and include the blank one. "  # fine" passes despite its leading blanks,
    // so the fourth line, "medics heal", is the one named.
    QTest::newRow("comment line without '#'")
        << ""
        << "# my notes\n\n  # fine\nmedics heal"
        << "comment line 4 'medics heal' does not begin with '#', and the game would read it as a stat.";
}

void PedStatsWindowTest::refusedSaveWritesNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, error);
    MainFixture f;
    const QByteArray original = TestEnv::readFile(gamePedStatsPath(f));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // Index 2 shows stat 3, STAT_MEDIC, which the error texts name.
    e->cmbpeds()->setCurrentIndex(2);
    if (box.isEmpty())
        e->comments()->setCommentText(text);
    else
        control<QLineEdit>(e, qPrintable(box))->setText(text);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats")));
    QCOMPARE(f.status(),
             QStringLiteral("Error: Cannot save ") + QuoteText(gamePedStatsPath(f)) + QStringLiteral(": ") + error);
    // A refused save leaves the file's bytes untouched.
    QCOMPARE(TestEnv::readFile(gamePedStatsPath(f)), original);

    // Yes in the close question keeps the window when the save fails.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped stat editor?"), Answer::Yes);
    // Yes runs the save, which fails, so closeWindow returns false. The editor, its comment window
    // and the open flag all remain, and the scripted answer is used up.
    QVERIFY(!e->closeWindow());
    QVERIFY(f.main->editor(EditorKind::PedStats));
    QVERIFY(e->comments()->isVisible());
    QVERIFY(shared().PedEditorOpen);
    QVERIFY(f.dialogs.allAnswered());
}

void PedStatsWindowTest::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("writes");
    // Cancel keeps the editor, No closes without writing, and Yes saves and then closes.
    QTest::newRow("Cancel") << int(Answer::Cancel) << false << false;
    QTest::newRow("No") << int(Answer::No) << true << false;
    QTest::newRow("Yes") << int(Answer::Yes) << true << true;
}

void PedStatsWindowTest::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, writes);
    MainFixture f;
    const QByteArray original = TestEnv::readFile(gamePedStatsPath(f));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // A QPointer turns null once the comment window is deleted, so the test can tell whether it
    // went away with the editor.
    QPointer<frmpedcomments> c = e->comments();
    control<QLineEdit>(e, "txtflee")->setText(QStringLiteral("99.0"));
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped stat editor?"), Answer(answer));
    // Closing the MDI sub-window asks the same question, and close() reports whether the window
    // went.
    QCOMPARE(subOf(e)->close(), closes);
    const ScriptedDialogs::Seen &asked = f.dialogs.seen.last();
    QCOMPARE(asked.title, QStringLiteral("Prompt"));
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
    QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
    if (closes) {
        QTRY_VERIFY(c.isNull());
        // No sub-window remains in the area, neither the editor nor its comments.
        QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
        QVERIFY(!shared().PedEditorOpen);
    } else {
        QVERIFY(c && c->isVisible());
        QVERIFY(shared().PedEditorOpen);
    }
    // PedCommentsMayClose is false afterwards for all three answers.
    QVERIFY(!shared().PedCommentsMayClose);
    // The file differs from the original only in the Yes row.
    QCOMPARE(TestEnv::readFile(gamePedStatsPath(f)) != original, writes);
}

void PedStatsWindowTest::failedLoad_data()
{
    // An empty file in this column means the test deletes the game's file.
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << QByteArray() << "No such file";
    // The name plus seven numbers makes 8 values, while a stat line needs 9 or 10.
    QTest::newRow("eight values") << QByteArray("# c\r\nSTAT_COP 1 2 3 4 5 6 7\r\n")
                                  << "line 2 holds 8 values, and a stat line needs 9 or 10";
    QByteArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred += pedLine("STAT_P").toLatin1() + "\r\n";
    QTest::newRow("100 stats") << hundred << "line 100 holds stat 100";
}

void PedStatsWindowTest::failedLoad()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    MainFixture f;
    if (file.isEmpty())
        QVERIFY(QFile::remove(gamePedStatsPath(f)));
    else
        TestEnv::writeFile(gamePedStatsPath(f), file);
    // The failure shows in the status line, which names the file and contains the row's text.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnupse")));
    QVERIFY(f.status().startsWith(QStringLiteral("Error: Cannot read ") + QuoteText(gamePedStatsPath(f))));
    QVERIFY2(f.status().contains(error), qPrintable(f.status()));
    // A failed load leaves no editor, no sub-window and no open flag, and it shows no dialog.
    QVERIFY(!f.main->editor(EditorKind::PedStats));
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    QVERIFY(!shared().PedEditorOpen);
    QVERIFY(!shared().PedCommentsMayClose);
    QVERIFY(f.dialogs.seen.isEmpty());
}

void PedStatsWindowTest::withoutStats()
{
    MainFixture f;
    // The file holds only comment lines, so there are no stats to list.
    writePedStats(f, {QStringLiteral("# only comments"), QStringLiteral("#\there")});
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // With no stats, the list is empty, CurrentStat is 0 and the title is the bare "Editor".
    QCOMPARE(e->cmbpeds()->count(), 0);
    QCOMPARE(e->CurrentStat, 0);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor"));
    // Edits made while no stat is shown are stored nowhere: every slot still equals a default
    // record.
    control<QLineEdit>(e, "txtfear")->setText(QStringLiteral("40"));
    control<QCheckBox>(e, "chkpunch")->setChecked(true);
    clickArrow(control<QScrollBar>(e, "vtemper"), true);
    for (int slot = 1; slot <= kPedStatSlots; ++slot)
        QVERIFY(e->model().stat(slot) == PedStatRecord());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats")));
    // The saved file ends with the comments and holds no stat lines.
    QVERIFY(TestEnv::readFile(gamePedStatsPath(f)).endsWith("\r\n# only comments\r\n#\there\r\n"));
}

void PedStatsWindowTest::withoutGameFolder()
{
    // The switch asks for the editor while the Editor menu is off: there is
    // no file to read, so no editor opens.
    {
        // The switch asks for the editor while the fixture has no game folder.
        MainFixture f(false, QStringLiteral("/pedstateditor"));
        QVERIFY(!f.main->editor(EditorKind::PedStats));
        QVERIFY(!shared().PedEditorOpen);
        // The status line is "Error: " followed by noGameFolderText().
        QCOMPARE(f.status(), QStringLiteral("Error: ") + noGameFolderText());
        QCOMPARE(f.main->mdiArea()->subWindowList().size(), 0);
    }
    // Its item (or key) opens it empty: nothing read, nothing stored, and a
    // save says why it cannot write into the game folder.
    MainFixture f(false);
    // The menu action opens the editor anyway, empty and with no comment window.
    action(f.main.get(), QStringLiteral("mnupse"))->trigger();
    auto *e = f.main->editorAs<frmpededitor>(EditorKind::PedStats);
    QVERIFY(e);
    QVERIFY(e->isVisible());
    QVERIFY(shared().PedEditorOpen);
    QCOMPARE(f.status(), QStringLiteral("Info: Loaded Pedestrian Stat Editor."));
    QCOMPARE(e->cmbpeds()->count(), 0);
    QCOMPARE(e->CurrentStat, 0);
    QCOMPARE(control<QLineEdit>(e, "txtflee")->text(), QString());
    QVERIFY(!e->comments());
    control<QLineEdit>(e, "txtfear")->setText(QStringLiteral("40"));
    control<QCheckBox>(e, "chkpunch")->setChecked(true);
    for (int slot = 1; slot <= kPedStatSlots; ++slot)
        QVERIFY(e->model().stat(slot) == PedStatRecord());
    // The save fails with a status line naming the missing game folder.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedstats"), false));
    QCOMPARE(f.status(), QStringLiteral("Error: No game folder is set, so pedstats.dat cannot be saved into it."));
    // The close question is still asked, and answering No closes the editor.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped stat editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    QVERIFY(!shared().PedEditorOpen);
}

void PedStatsWindowTest::tabOrder()
{
    // The record list first, then the value column and the flag column, each
    // top to bottom.
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // The main window is activated and waited on, so that setting focus and pressing Tab act on
    // it.
    f.main->mdiArea()->setActiveSubWindow(subOf(e));
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    e->cmbpeds()->setFocus();
    // The check waits until focus has actually reached the list.
    QTRY_COMPARE(QApplication::focusWidget(), e->cmbpeds());
    const QStringList expected{"txtflee",   "txthead",     "txtfear",  "txttemper",  "txtlaw",  "txtsexiness",
                               "txtattack", "txtdefence",  "chkpunch", "chkknee",    "chkkick", "chkround",
                               "chknodive", "chkoneknock", "chkbags",  "chkgunpanic"};
    QStringList stops;
    // One Tab is pressed for each expected stop, and the focused widget's name is recorded. The
    // scroll bars appear nowhere in the list, so Tab passes over them.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, expected);
    // Shift+Tab from the first value box goes back to the list.
    control<QLineEdit>(e, "txtflee")->setFocus();
    // Key_Backtab is Shift+Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), e->cmbpeds());
}

// QTEST_MAIN builds the QApplication and runs every slot. The moc include supplies the meta code
// that Q_OBJECT needs for a class defined in this .cpp.
QTEST_MAIN(PedStatsWindowTest)
#include "tst_pedstatswindow.moc"
