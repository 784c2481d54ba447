// The items of Options > "Ped Group Editor", driven through the menus on the
// shipped fixture (24 areas) or a small file.
#include "pedgroupstest.h"
#include "platform/model/random.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QRegularExpression>

using namespace tq;
using namespace tq::test;

namespace {

// Three areas for the tests that write their own file. The first is full with eight peds. The
// second holds 'gang01' beside 'Gang01' and 'gang01x', so a command that matched names other than
// exactly would show in the result. The third lists only three peds, split by commas; the replace
// test expects it to be reported as damaged and left alone.
const QStringList kThreeAreas{
    QStringLiteral("cop cop swat swat fbi fbi army army # Police HQ"),
    QStringLiteral("gang01 cop Gang01 gang01x cop cop cop gang01 # Saint Marks"),
    QStringLiteral("medic,medic,medic # Short Of Peds Here"),
};

// Runs the menu item with this object name on the main window. Every call is wrapped in QVERIFY,
// so a false result fails the test at that call.
bool trigger(MainFixture &f, const char *item)
{
    return triggerAction(f.main.get(), QLatin1String(item));
}

} // namespace

// Each slot builds its own MainFixture, so no slot sees the file, dialogs or status another left
// behind. Qt Test runs each slot once per row of the slot of the same name ending in _data.
class TestPedGroupsMenu : public QObject
{
    Q_OBJECT

private slots:
    void itemsNeedTheEditor();
    void scanForNonExistantPeds();
    void setAllInArea_data();
    void setAllInArea();
    void setAllInLiberty();
    void replace();
    void replaceEndsSilently_data();
    void replaceEndsSilently();
    void replaceRefusesPedTheSaveRefuses_data();
    void replaceRefusesPedTheSaveRefuses();
    void commandsReachAreasWithoutName();
    void createArea();
    void createAreaWhenFull();
    void createAreaRefusesNameTheFileCannotHold_data();
    void createAreaRefusesNameTheFileCannotHold();
    void randomizeWithProgramGenerator();
    void randomGangsNotSeeded();
    void allGangsAndGangWars();
    void specialCombinations();
    void commandsOnEmptyFile();
};

// The Ped Group Editor submenu stays disabled until the editor is open. Options is opened before
// each check, so the state read is the one shown when the user opens the menu.
void TestPedGroupsMenu::itemsNeedTheEditor()
{
    MainFixture f;
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(!f.main->menu("mnuoptpge")->menuAction()->isEnabled());
    QVERIFY(openPedGroups(f));
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(f.main->menu("mnuoptpge")->menuAction()->isEnabled());
}

void TestPedGroupsMenu::scanForNonExistantPeds()
{
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    QVERIFY(trigger(f, "mnuscan"));
    QCOMPARE(f.status(), QStringLiteral("Info: All peds in all areas exist. No errors found."));

    // On the shipped fixture, combo index 1 is 'Police HQ'. The message counts peds from one, so
    // box 2 is reported as ped number '3'.
    e->cmbareas()->setCurrentIndex(1);
    e->cmbped(2)->setEditText(QStringLiteral("gang15"));
    QVERIFY(trigger(f, "mnuscan"));
    QCOMPARE(f.status(),
             QStringLiteral("Error: The pedestrian 'gang15' does not exist. This is ped number '3' in 'Police HQ'."));
}

// Each row gives the typed answer, the status expected after it, and the peds of the first area
// joined by commas. An empty answer stands for cancel, and an empty status means the status line
// must keep what it showed before. 'Medic' fails where 'medic' succeeds, so the lookup tells case
// apart.
void TestPedGroupsMenu::setAllInArea_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("status"); // "" : nothing shown
    QTest::addColumn<QString>("peds");

    const QString before = QStringLiteral("cop,cop,swat,swat,fbi,fbi,army,army");
    QTest::newRow("known") << "medic" << "Info: All peds in this area changed to 'medic'."
                           << "medic,medic,medic,medic,medic,medic,medic,medic";
    QTest::newRow("unknown") << "Medic" << "Error: Could not find the pedestrian 'Medic'." << before;
    QTest::newRow("cancel") << "" << "" << before;
}

void TestPedGroupsMenu::setAllInArea()
{
    QFETCH(QString, answer);
    QFETCH(QString, status);
    QFETCH(QString, peds);
    MainFixture f;
    writePedGroups(f, kThreeAreas);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Kept so the cancel row, whose status column is empty, can check that no new message was
    // shown.
    const QString shownBefore = f.status();
    f.dialogs.expectInput(QStringLiteral("Enter the name of the ped to use, it will be checked to make sure it exists."),
                          answer);
    QVERIFY(trigger(f, "mnusetall"));
    QVERIFY(f.dialogs.allAnswered());
    // The prompt is titled Set All In Area and offers no default text.
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Set All In Area"));
    QCOMPARE(f.dialogs.seen.last().defaultText, QString());
    QCOMPARE(f.status(), status.isEmpty() ? shownBefore : status);
    // The model and the eight boxes must agree, since the first area is the one shown after
    // opening. The second area must come through every row untouched, including its mixed-case and
    // prefixed names.
    QCOMPARE(e->model().AreaPeds[0].join(u','), peds);
    QCOMPARE(boxTexts(e).join(u','), peds);
    QCOMPARE(e->model().AreaPeds[1].join(u','), QStringLiteral("gang01,cop,Gang01,gang01x,cop,cop,cop,gang01"));
}

void TestPedGroupsMenu::setAllInLiberty()
{
    MainFixture f;
    writePedGroups(f, kThreeAreas);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    f.dialogs.expectInput(QStringLiteral("Enter the name of the ped to use in every area in every city"),
                          QStringLiteral("army"));
    QVERIFY(trigger(f, "mnusetliberty"));
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Set All In LIberty"));
    QCOMPARE(f.status(), QStringLiteral("Info: All peds changed to 'army'."));
    // Every area, the short third one included, comes out with eight entries.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(e->model().AreaPeds[static_cast<std::size_t>(i)], QStringList(8, QStringLiteral("army")));
    // The last area stays shown, whole now.
    QCOMPARE(e->shownIndex(), 2);
    QCOMPARE(boxTexts(e), QStringList(8, QStringLiteral("army")));

    // An unknown name is refused as a whole. The model is compared with this copy afterwards, so
    // no area may change even in part.
    const auto before = e->model().AreaPeds;
    f.dialogs.expectInput(QStringLiteral("in every area in every city"), QStringLiteral("gang15"));
    QVERIFY(trigger(f, "mnusetliberty"));
    QCOMPARE(f.status(), QStringLiteral("Error: Could not find the pedestrian 'gang15'."));
    QCOMPARE(e->model().AreaPeds, before);
}

void TestPedGroupsMenu::replace()
{
    MainFixture f;
    writePedGroups(f, kThreeAreas);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Shows 'Saint Marks', whose first ped 'gang01' is the default both prompts are checked for
    // below.
    e->cmbareas()->setCurrentIndex(1);
    f.dialogs.expectInput(QStringLiteral("Enter the ped to replace in all areas:"), QStringLiteral("gang01"));
    f.dialogs.expectInput(QStringLiteral("Enter the new ped you want to use:"), QStringLiteral("gang02"));
    // Every area is visited; the last one, still short, stays shown and says so.
    f.dialogs.expectMessage(QStringLiteral("Damaged Area: 'Short Of Peds Here'."), Answer::Ok);
    QVERIFY(trigger(f, "mnureplace"));
    QVERIFY(f.dialogs.allAnswered());
    // Both prompts offer the text of box 0.
    QCOMPARE(f.dialogs.seen.at(0).defaultText, QStringLiteral("gang01"));
    QCOMPARE(f.dialogs.seen.at(1).defaultText, QStringLiteral("gang01"));
    QCOMPARE(f.dialogs.seen.at(1).title, QStringLiteral("Replace"));
    QCOMPARE(e->shownIndex(), 2);
    // Only the second area held 'gang01', hence '1 of 3'. Its 'Gang01' and 'gang01x' stay, so only
    // whole names of the same case are replaced.
    QCOMPARE(f.status(), QStringLiteral("Info: 'gang01' has been replaced with 'gang02' in 1 of 3 areas."));
    QCOMPARE(e->model().AreaPeds[0].join(u','), QStringLiteral("cop,cop,swat,swat,fbi,fbi,army,army"));
    QCOMPARE(e->model().AreaPeds[1].join(u','), QStringLiteral("gang02,cop,Gang01,gang01x,cop,cop,cop,gang02"));
    // The short area is left as it was: no names of another area slip in.
    QCOMPARE(e->model().AreaPeds[2].join(u','), QStringLiteral("medic,medic,medic"));

    // No area holds this name. The error must leave the model exactly as this copy records it.
    f.dialogs.expectInput(QStringLiteral("Enter the ped to replace"), QStringLiteral("pimp"));
    f.dialogs.expectInput(QStringLiteral("Enter the new ped"), QStringLiteral("cop"));
    const auto before = e->model().AreaPeds;
    e->cmbareas()->setCurrentIndex(0);
    QVERIFY(trigger(f, "mnureplace"));
    QCOMPARE(f.status(), QStringLiteral("Error: No area holds the ped 'pimp'."));
    QCOMPARE(e->model().AreaPeds, before);
}

// A second column of '-' means no second prompt is expected, because cancelling the first ends the
// command there. The 'same ped' row replaces a name with itself, which must also end with no
// message and no change.
void TestPedGroupsMenu::replaceEndsSilently_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("cancel first") << "" << "-";
    QTest::newRow("cancel second") << "cop" << "";
    QTest::newRow("same ped") << "cop" << "cop";
}

void TestPedGroupsMenu::replaceEndsSilently()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    MainFixture f;
    writePedGroups(f, kThreeAreas);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The status and peds as they stand after opening; each row must leave both exactly so.
    const QString status = f.status();
    const auto before = e->model().AreaPeds;
    f.dialogs.expectInput(QStringLiteral("Enter the ped to replace"), first);
    if (second != QStringLiteral("-"))
        f.dialogs.expectInput(QStringLiteral("Enter the new ped"), second);
    QVERIFY(trigger(f, "mnureplace"));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.status(), status);
    QCOMPARE(e->model().AreaPeds, before);
}

// Each row pairs a new ped name with the reason the error must give. The reasons cover a blank,
// tab or '#', a comma the game would split into two names, and a character the file cannot hold.
void TestPedGroupsMenu::replaceRefusesPedTheSaveRefuses_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("why");

    QTest::newRow("two words") << "two words" << "'two words' holds a blank, tab or '#'";
    QTest::newRow("hash") << "a#b" << "'a#b' holds a blank, tab or '#'";
    QTest::newRow("comma") << "a,b" << "'a,b' holds a comma, which the game reads as two names";
    QTest::newRow("wide character") << QStringLiteral("\u4e2d")
                                    << QStringLiteral("'\u4e2d' holds the character '\u4e2d', which the file cannot "
                                                      "hold");
}

void TestPedGroupsMenu::replaceRefusesPedTheSaveRefuses()
{
    QFETCH(QString, answer);
    QFETCH(QString, why);
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    const auto before = e->model().AreaPeds;
    f.dialogs.expectInput(QStringLiteral("Enter the ped to replace in all areas:"), QStringLiteral("male01"));
    f.dialogs.expectInput(QStringLiteral("Enter the new ped you want to use:"), answer);
    QVERIFY(trigger(f, "mnureplace"));
    QVERIFY(f.dialogs.allAnswered());
    // The message is a fixed prefix, the row's reason and a closing full stop. For example:
    // "Error: Cannot replace 'male01': the new pedestrian 'a,b' holds a comma, which the game
    // reads as two names."
    QCOMPARE(f.status(), QStringLiteral("Error: Cannot replace 'male01': the new pedestrian ") + why + u'.');
    QCOMPARE(e->model().AreaPeds, before);
    // The refusal does not move the editor off the first area.
    QCOMPARE(e->shownIndex(), 0);
    // Nothing stands in the way of the next save.
    QVERIFY(trigger(f, "mnusavepedgroups"));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
}

void TestPedGroupsMenu::commandsReachAreasWithoutName()
{
    // The game reads a line of peds without "# name" as the next group: the
    // commands reach it and every area after it, and say so.
    MainFixture f;
    writePedGroups(f, {QStringLiteral("cop cop swat swat fbi fbi army army # Police HQ"),
                       QStringLiteral("male01 female01 male02 female02 male03 female03 male01 female01"),
                       QStringLiteral("gang01 gang02 gang01 gang02 gang01 gang02 pimp gang02 # Saint Marks")});
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The middle line, with no name, still counts as its own area, so the combo lists three.
    QCOMPARE(e->cmbareas()->count(), 3);

    // Dropping 'pimp' from the known peds makes the scan flag it. It is the seventh entry of
    // 'Saint Marks', index 6, hence number '7'.
    e->model().KnownPeds.removeAll(QStringLiteral("pimp"));
    QVERIFY(trigger(f, "mnuscan"));
    QCOMPARE(f.status(),
             QStringLiteral("Error: The pedestrian 'pimp' does not exist. This is ped number '7' in 'Saint Marks'."));
    f.dialogs.expectInput(QStringLiteral("Enter the ped to replace"), QStringLiteral("pimp"));
    f.dialogs.expectInput(QStringLiteral("Enter the new ped"), QStringLiteral("taxi_d"));
    // The replace passes the nameless area and reaches the third. Only that area held 'pimp',
    // hence '1 of 3'.
    QVERIFY(trigger(f, "mnureplace"));
    QCOMPARE(f.status(), QStringLiteral("Info: 'pimp' has been replaced with 'taxi_d' in 1 of 3 areas."));
    QCOMPARE(e->model().AreaPeds[2].join(u','),
             QStringLiteral("gang01,gang02,gang01,gang02,gang01,gang02,taxi_d,gang02"));

    // Once 'pimp' is replaced, this becomes the only unknown name. It sits at index 4 of the
    // nameless area, so it is reported as number '5' under the label the combo gives that area.
    e->model().AreaPeds[1].replaceInStrings(QStringLiteral("male03"), QStringLiteral("army2"));
    QVERIFY(trigger(f, "mnuscan"));
    QCOMPARE(f.status(), QStringLiteral("Error: The pedestrian 'army2' does not exist. This is ped number '5' in "
                                        "'(area 2, no name)'."));

    QVERIFY(trigger(f, "mnurandomgangwars"));
    QCOMPARE(f.status(), QStringLiteral("Info: Gang wars have been created all over Liberty City."));
    // The pattern wants seven 'gangNN,' entries and one final 'gangNN', with NN from 01 to 14.
    // Each area must therefore hold exactly eight gang names.
    const QRegularExpression gangs(QStringLiteral("^(gang(0[1-9]|1[0-4]),){7}gang(0[1-9]|1[0-4])$"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(gangs.match(e->model().AreaPeds[static_cast<std::size_t>(i)].join(u',')).hasMatch());

    // The nameless area is set along with the others.
    f.dialogs.expectInput(QStringLiteral("in every area in every city"), QStringLiteral("medic"));
    QVERIFY(trigger(f, "mnusetliberty"));
    QCOMPARE(f.status(), QStringLiteral("Info: All peds changed to 'medic'."));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(e->model().AreaPeds[static_cast<std::size_t>(i)], QStringList(8, QStringLiteral("medic")));
    QCOMPARE(e->shownIndex(), 2);

    // A new area goes after the last; the one without a name keeps its peds.
    f.dialogs.expectInput(QStringLiteral("Enter a name for your new area."), QStringLiteral("Docks"));
    QVERIFY(trigger(f, "mnunewarea"));
    QCOMPARE(f.status(), QStringLiteral("Info: New area 'Docks' created as area number '4'."));
    QCOMPARE(comboItems(e->cmbareas()), (QStringList{"Police HQ", "(area 2, no name)", "Saint Marks", "Docks"}));
    // The nameless area keeps an empty name in the model; '(area 2, no name)' is only the text the
    // combo shows.
    QVERIFY(e->model().AreaNames[1].isEmpty());

    QVERIFY(trigger(f, "mnusavepedgroups"));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // The saved file reads back as four groups, so the nameless area is written out as its own
    // group.
    QCOMPARE(game::readPedGroups(TestEnv::readFile(pedGroupsPath(f))).size(), 4);
}

void TestPedGroupsMenu::createArea()
{
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The comma in the answer is dropped, giving 'Docks North'. On the 24 fixture areas it becomes
    // area number '25'.
    f.dialogs.expectInput(QStringLiteral("Enter a name for your new area."), QStringLiteral("Docks, North"));
    QVERIFY(trigger(f, "mnunewarea"));
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("New Area"));
    QCOMPARE(f.dialogs.seen.last().defaultText, QStringLiteral("New Place 1"));
    QCOMPARE(f.status(), QStringLiteral("Info: New area 'Docks North' created as area number '25'."));
    QCOMPARE(e->cmbareas()->count(), 25);
    // The new area, index 24, becomes the shown one.
    QCOMPARE(e->shownIndex(), 24);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: [Docks North]"));
    // The new area starts with the same peds as the first area, and being shown, those peds fill
    // the boxes.
    QCOMPARE(e->model().AreaPeds[24], e->model().AreaPeds[0]);
    QCOMPARE(boxTexts(e), e->model().AreaPeds[0]);

    // Cancel, or a name of only commas and "#": nothing happens.
    f.dialogs.expectInput(QStringLiteral("Enter a name for your new area."), QStringLiteral(",#"));
    QVERIFY(trigger(f, "mnunewarea"));
    QCOMPARE(e->cmbareas()->count(), 25);
    // The status still shows the previous success, so the refused name produced no message of its
    // own.
    QCOMPARE(f.status(), QStringLiteral("Info: New area 'Docks North' created as area number '25'."));
}

void TestPedGroupsMenu::createAreaWhenFull()
{
    MainFixture f;
    QStringList lines;
    // One line per slot fills the file; the test expects kAreaSlots lines to give 100 areas.
    for (int i = 1; i <= kAreaSlots; ++i)
        lines << QStringLiteral("cop cop cop cop cop cop cop cop # Area %1").arg(i);
    writePedGroups(f, lines);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    QVERIFY(trigger(f, "mnunewarea")); // asks nothing
    QCOMPARE(f.status(), QStringLiteral("Error: Cannot create a new area: all 100 areas are in use."));
    QCOMPARE(e->cmbareas()->count(), 100);
    // No dialog was recorded, so the check for room comes before the name prompt.
    QVERIFY(f.dialogs.seen.isEmpty());
}

// Each row holds a character the save could not read back the same. '-' and tab come back as
// blanks, and the last character cannot be written at all.
void TestPedGroupsMenu::createAreaRefusesNameTheFileCannotHold_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("error");
    QTest::newRow("dash") << "Docks-North" << "Error: Cannot create the area 'Docks-North': its name holds '-', which "
                                                "the file reads back as a blank.";
    QTest::newRow("tab") << "Docks\tNorth" << "Error: Cannot create the area 'Docks\tNorth': its name holds a tab, "
                                                "which the file reads back as a blank.";
    QTest::newRow("wide character") << QStringLiteral("Docks \u20ac")
                                    << QStringLiteral("Error: Cannot create the area 'Docks \u20ac': its name holds "
                                                      "'\u20ac', which the file cannot hold.");
}

void TestPedGroupsMenu::createAreaRefusesNameTheFileCannotHold()
{
    // Areas cannot be renamed or removed: a name no save accepts would block
    // every later save of the file.
    QFETCH(QString, answer);
    QFETCH(QString, error);
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The file bytes before the command, kept for the size check after the save.
    const QByteArray before = TestEnv::readFile(pedGroupsPath(f));
    f.dialogs.expectInput(QStringLiteral("Enter a name for your new area."), answer);
    QVERIFY(trigger(f, "mnunewarea"));
    QCOMPARE(f.status(), error);
    // Nothing is added. The count stays 24, and slot 24, the one a new area would take, stays
    // without name and peds.
    QCOMPARE(e->cmbareas()->count(), 24);
    QVERIFY(e->model().AreaNames[24].isEmpty());
    QVERIFY(e->model().AreaPeds[24].isEmpty());

    QVERIFY(trigger(f, "mnusavepedgroups"));
    QVERIFY(f.status().startsWith(QStringLiteral("Info: File save complete for ")));
    // The later save succeeds and writes more than half as many bytes as were read before, so the
    // existing areas are still written out.
    QVERIFY(TestEnv::readFile(pedGroupsPath(f)).size() > before.size() / 2);
}

void TestPedGroupsMenu::randomizeWithProgramGenerator()
{
    MainFixture f;
    writePedGroups(f, kThreeAreas);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    e->cmbareas()->setCurrentIndex(1);

    // Seeded from the (fixed) clock, then drawn from the program's generator.
    PedGroupsModel expected = e->model();
    // The copy is seeded and drawn from the program's generator in the same order the command
    // uses, so the two results can be compared entry by entry.
    rnd::reset();
    rnd::randomize();
    expected.RandomizeArea(1, rnd::next);
    // Resetting again before the trigger lets the command repeat the same seeding and draws, so
    // the command's result must equal the copy's.
    rnd::reset();
    QVERIFY(trigger(f, "mnurandom"));
    QCOMPARE(f.status(), QStringLiteral("Info: Random peds have been placed in 'Saint Marks'."));
    QCOMPARE(e->model().AreaPeds, expected.AreaPeds);
    QCOMPARE(boxTexts(e), expected.AreaPeds[1]);
    // Every drawn name must be a known ped.
    for (const QString &ped : boxTexts(e))
        QVERIFY(e->model().isKnownPed(ped));

    rnd::reset();
    rnd::randomize();
    // The same comparison for the whole city. The shown area ends on the last one, index 2.
    expected.RandomizeLiberty(rnd::next);
    rnd::reset();
    QVERIFY(trigger(f, "mnurandomliberty"));
    QCOMPARE(f.status(), QStringLiteral("Info: Random peds have been placed in all areas."));
    QCOMPARE(e->model().AreaPeds, expected.AreaPeds);
    QCOMPARE(e->shownIndex(), 2);
    // A loose check that the first two areas were not filled alike.
    QVERIFY(e->model().AreaPeds[0] != e->model().AreaPeds[1]);

    // Without known peds: an error, nothing changes.
    e->model().KnownPeds.clear();
    QVERIFY(trigger(f, "mnurandomliberty"));
    QVERIFY(f.status().startsWith(QStringLiteral("Error: There are no known peds to choose from")));
    QVERIFY(trigger(f, "mnurandom"));
    QVERIFY(f.status().startsWith(QStringLiteral("Error: There are no known peds to choose from")));
    // With no known peds, both commands give an error and leave the peds as the last random run
    // placed them.
    QCOMPARE(e->model().AreaPeds, expected.AreaPeds);
}

// No randomize call is made here. Gang wars are matched using the generator only as reset leaves
// it, so the command must draw without seeding first.
void TestPedGroupsMenu::randomGangsNotSeeded()
{
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    PedGroupsModel expected = e->model();
    rnd::reset();
    expected.SetGangWars(rnd::next);
    rnd::reset();
    QVERIFY(trigger(f, "mnurandomgangwars"));
    QCOMPARE(f.status(), QStringLiteral("Info: Gang wars have been created all over Liberty City."));
    QCOMPARE(e->model().AreaPeds, expected.AreaPeds);
    const QRegularExpression gangs(QStringLiteral("^(gang(0[1-9]|1[0-4]),){7}gang(0[1-9]|1[0-4])$"));
    // All 24 fixture areas must hold only gang01 to gang14, and the first area, still shown, must
    // match the boxes.
    for (int i = 0; i < 24; ++i)
        QVERIFY(gangs.match(e->model().AreaPeds[static_cast<std::size_t>(i)].join(u',')).hasMatch());
    QCOMPARE(boxTexts(e), e->model().AreaPeds[0]);
}

void TestPedGroupsMenu::allGangsAndGangWars()
{
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    QVERIFY(trigger(f, "mnuallgangwar"));
    QCOMPARE(f.status(), QStringLiteral("Info: Liberty City is now a fight between the members of all gangs!"));
    // The last fixture area gets seven odd-numbered gangs and 'medic' as its eighth ped.
    QCOMPARE(e->model().AreaPeds[23].join(u','),
             QStringLiteral("gang01,gang03,gang05,gang07,gang09,gang11,gang13,medic"));

    // A named war writes the same eight peds into all 24 areas and into the shown boxes.
    QVERIFY(triggerArrayItem(f, "mnuwargw", QStringLiteral("Yakuza vs Colombian Cartel")));
    QCOMPARE(f.status(), QStringLiteral("Info: Liberty City is now a fight between the Yakuza and Colombian Cartel!"));
    for (int i = 0; i < 24; ++i)
        QCOMPARE(e->model().AreaPeds[static_cast<std::size_t>(i)].join(u','),
                 QStringLiteral("gang07,gang08,gang07,gang08,gang11,gang12,gang11,gang12"));
    QCOMPARE(boxTexts(e).join(u','), QStringLiteral("gang07,gang08,gang07,gang08,gang11,gang12,gang11,gang12"));

    // Every one of the 21 wars gives eight known gang peds.
    const QList<QAction *> wars = f.main->findChildren<QAction *>(QStringLiteral("mnuwargw"));
    QCOMPARE(wars.size(), 21);
    for (QAction *war : wars) {
        QVERIFY(triggerArrayItem(f, "mnuwargw", war->text()));
        QCOMPARE(e->model().AreaPeds[0].size(), 8);
        QCOMPARE(e->model().ErrorScan().kind, QStringLiteral("info"));
    }
}

void TestPedGroupsMenu::specialCombinations()
{
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    QVERIFY(triggerArrayItem(f, "mnusetpeds", QStringLiteral("Business People")));
    QCOMPARE(f.status(), QStringLiteral("Info: Special combination has been completed."));
    // A special combination writes one fixed list into all 24 areas.
    for (int i = 0; i < 24; ++i)
        QCOMPARE(e->model().AreaPeds[static_cast<std::size_t>(i)].join(u','),
                 QStringLiteral("b_man1,b_man2,b_man3,b_wom1,b_wom2,b_wom3,b_man1,b_wom1"));
    // 'Only Cops' then fills every box of the shown area with 'cop'.
    QVERIFY(triggerArrayItem(f, "mnusetpeds", QStringLiteral("Only Cops")));
    QCOMPARE(boxTexts(e), QStringList(8, QStringLiteral("cop")));
}

void TestPedGroupsMenu::commandsOnEmptyFile()
{
    MainFixture f;
    // A file with only a comment line loads with no areas.
    writePedGroups(f, {QStringLiteral("# no areas")});
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Nothing is asked and nothing is stored.
    for (const char *item : {"mnusetall", "mnusetliberty", "mnureplace", "mnurandom", "mnurandomliberty",
                             "mnurandomgangwars", "mnuallgangwar"}) {
        // Each command is refused before any prompt and shows the same error.
        QVERIFY(trigger(f, item));
        QCOMPARE(f.status(), QStringLiteral("Error: There are no areas to change."));
    }
    // The dialog record stays empty across all seven commands, and no slot of the model gains a
    // ped.
    QVERIFY(f.dialogs.seen.isEmpty());
    for (const QStringList &peds : e->model().AreaPeds)
        QVERIFY(peds.isEmpty());

    // The first new area is area 1, with no peds yet: empty boxes to fill.
    f.dialogs.expectInput(QStringLiteral("Enter a name for your new area."), QStringLiteral("Harbour"));
    QVERIFY(trigger(f, "mnunewarea"));
    QCOMPARE(f.status(), QStringLiteral("Info: New area 'Harbour' created as area number '1'."));
    QCOMPARE(e->cmbareas()->count(), 1);
    // The new area is shown with kPedsPerArea empty boxes.
    QCOMPARE(boxTexts(e), QStringList(kPedsPerArea, QString()));
    // Saved before its peds are in, it is refused rather than dropped.
    QVERIFY(trigger(f, "mnusavepedgroups"));
    QVERIFY(f.status().endsWith(QStringLiteral("area 'Harbour' #1 has no peds.")));
    // Typing in box 0 writes straight into the model: 'cop' followed by seven empty entries,
    // joined as 'cop,,,,,,,'.
    e->cmbped(0)->setEditText(QStringLiteral("cop"));
    QCOMPARE(e->model().AreaPeds[0].join(u','), QStringLiteral("cop,,,,,,,"));
}

QTEST_MAIN(TestPedGroupsMenu)
#include "tst_pedgroupsmenu.moc"
