/*
 * Drives the ped group editor window end to end through Qt Test. Each test builds a MainFixture,
 * usually writes a ped groups file with writePedGroups, then opens the editor with openPedGroups
 * or a menu action. It works the area list and the eight ped boxes, and fires menu entries by
 * object name. Results are checked on the status line, in the file bytes, and in the dialogs the
 * fixture answers from scripted expectations. Saved files are parsed with game::readPedGroups and
 * compared, so a check passes only when the game would read the intended names.
 */
#include "pedgroupstest.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "shell/model/shared.h"
#include "robustness/formatchecks.h"
#include "support/gamereading.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

using namespace tq;
using namespace tq::test;

namespace {

// Four areas in mixed layouts: comma-and-space, spaces only, and tab before the name. The third
// area has only three names, so it reads as damaged. The fourth has nine names, so the eighth box
// must hold two of them.
const QStringList kSmallFile{
    QStringLiteral("# small"),
    QStringLiteral("cop, cop, swat, swat, fbi, fbi, army, army\t# Police HQ"),
    QStringLiteral("male01 female01 male02 female02 male03 female03 male01 female01 # Harbour"),
    QStringLiteral("medic,medic,medic # Short Of Peds Here"), // passes the line test, three names
    QStringLiteral("gang01,gang02,gang03,gang04,gang05,gang06,gang07,gang08,gang09\t# Nine"),
};

// Laid out as the game's own file is: a few comment lines, then one area a
// line, names in tab-aligned columns and the area's name after "#".
const QStringList kGameShaped{
    QStringLiteral("#"),
    QStringLiteral("# pedestrian groups, eight peds each"),
    QStringLiteral("#"),
    QStringLiteral("male01,		female01,	male02,		female02,	p_man1,		p_wom1,		male03,		female03	# harbour"),
    QStringLiteral("cop,		cop,		fbi,		swat,		male01,		female01,	male01,		female01	# police station"),
    QStringLiteral("ct_man1,	ct_man2,	ct_wom1,	ct_wom2,	male01,		female01,	male02,		female02	# chinatown"),
    QStringLiteral("li_man1,	li_man2,	li_wom1,	li_wom2,	male02,		female02,	male01,		female03	# little italy"),
    QStringLiteral("b_man1,		b_man2,		b_wom1,		b_wom2,		male01,		female01,	male02,		female02	# commercial"),
};

// Gives the exact bytes of a file written from these lines: each line as Latin-1 followed by CRLF,
// the last line included, so {"# h"} gives "# h\r\n". Tests use it to prove that a refused save
// left the file untouched, and as input to game::readPedGroups.
QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name without that suffix.
class TestPedGroupsWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensOnShippedFile();
    void opensFromSwitch();
    void keyboardStartsAtAreaList();
    void showsAreasAndStoresBoxes();
    void damagedAreaMessage();
    void saveWritesLayoutAndReadsBack();
    void saveChangesOnlyWhatWasEdited();
    void saveRefusesShortArea();
    void unnamedAreaShownAndSaved();
    void saveRefusesCommaTypedIntoBox_data();
    void saveRefusesCommaTypedIntoBox();
    void readsNamesAsTheGameSplitsThem_data();
    void readsNamesAsTheGameSplitsThem();
    void showingClearsBoxesTheAreaDoesNotFill();
    void closeQuestion_data();
    void closeQuestion();
    void damagedFileRestore_data();
    void damagedFileRestore();
    void failedLoad_data();
    void failedLoad();
    void fileWithoutAreas();
};

// The default fixture ships a file of 24 areas and an info.ini of 82 known peds. Opening disables
// the mnupge menu entry and sets the shared open flag.
void TestPedGroupsWindow::opensOnShippedFile()
{
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    QVERIFY(e->isVisible());
    QVERIFY(shared().PedGroupEditorOpen);
    QCOMPARE(e->windowTitle(), QStringLiteral("Ped Group Editor"));
    QCOMPARE(f.status(), QStringLiteral("Info: Loaded Pedestrian Group Editor."));
    QVERIFY(!f.main->item("mnupge")->isEnabled());
    QCOMPARE(f.main->item("mnupge")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4));

    // The first area, index 0, is shown at once, so the frame title and the boxes are filled
    // before any choice is made.
    QCOMPARE(e->cmbareas()->count(), 24);
    QVERIFY(e->cmbareas()->isEnabled());
    QCOMPARE(e->cmbareas()->currentIndex(), 0);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: [Portland Harbour]"));
    QCOMPARE(boxTexts(e), QStringLiteral("male01,female01,male02,female02,p_man1,p_wom1,male03,female03").split(u','));
    // Every box offers the known peds, in the order of info.ini.
    for (int k = 0; k < kPedsPerArea; ++k) {
        QVERIFY(e->cmbped(k)->isEnabled());
        QVERIFY(e->cmbped(k)->isEditable());
        // Every box offers exactly the known-ped list, in the same order, rather than only the
        // names used in the file.
        QCOMPARE(comboItems(e->cmbped(k)), e->model().KnownPeds);
    }
    QCOMPARE(e->model().KnownPeds.size(), 82);
    QCOMPARE(e->model().KnownPeds.first(), QStringLiteral("cop"));
    // Looking at every area changes none of them.
    const auto before = e->model().AreaPeds;
    // Walking every index ends on the last area, index 23, which the title then names.
    for (int i = 0; i < e->cmbareas()->count(); ++i)
        e->cmbareas()->setCurrentIndex(i);
    QCOMPARE(e->model().AreaPeds, before);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: [Fort Staunton Army Base]"));
}

void TestPedGroupsWindow::opensFromSwitch()
{
    // The "/pedgrpeditor" switch given to the fixture opens the editor at start, with no menu
    // action triggered.
    MainFixture f(true, QStringLiteral("/pedgrpeditor"));
    auto *e = f.main->editorAs<frmpedgroupeditor>(EditorKind::PedGroup);
    QVERIFY(e);
    QCOMPARE(e->cmbareas()->count(), 24);
    QVERIFY(shared().PedGroupEditorOpen);
}

void TestPedGroupsWindow::keyboardStartsAtAreaList()
{
    MainFixture f;
    // The main window must be active first, or keyboard focus cannot land in the editor.
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Focus arrives asynchronously after opening, so QTRY_COMPARE polls until it is set.
    QTRY_COMPARE(QApplication::focusWidget(), e->cmbareas());
    // The arrow keys choose the areas at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // One Down press moves to index 1, and the title follows without any further confirmation.
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: [") + e->cmbareas()->itemText(1) + u']');
}

void TestPedGroupsWindow::showsAreasAndStoresBoxes()
{
    MainFixture f;
    writePedGroups(f, kSmallFile);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The combo lists the area names in file order. The comment line is skipped and the text after
    // "#" is trimmed.
    QCOMPARE(comboItems(e->cmbareas()), (QStringList{"Police HQ", "Harbour", "Short Of Peds Here", "Nine"}));

    // Entry 3 is slot 4; a ninth name shares box 7 and stores back the same.
    e->cmbareas()->setCurrentIndex(3);
    QCOMPARE(e->shownIndex(), 3);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: [Nine]"));
    // With nine names and eight boxes, the eighth box shows the last two joined by a comma.
    QCOMPARE(e->cmbped(7)->currentText(), QStringLiteral("gang08,gang09"));
    e->cmbped(0)->setEditText(QStringLiteral("gang01"));
    // Editing box 0 writes back all nine names, so the joined eighth box is split again rather
    // than stored as one name.
    QCOMPARE(e->model().AreaPeds[3],
             QStringLiteral("gang01,gang02,gang03,gang04,gang05,gang06,gang07,gang08,gang09").split(u','));

    // Typing in box 5 of area 2 changes area 2 only.
    e->cmbareas()->setCurrentIndex(1);
    const auto before = e->model().AreaPeds;
    // End then "x" turns "female03" into "female03x". Each keystroke is stored at once, with no
    // separate commit step.
    QTest::keyClick(e->cmbped(5)->lineEdit(), Qt::Key_End);
    QTest::keyClicks(e->cmbped(5)->lineEdit(), QStringLiteral("x"));
    QCOMPARE(e->model().AreaPeds[1].join(u','),
             QStringLiteral("male01,female01,male02,female02,male03,female03x,male01,female01"));
    // Indices 0, 2 and 3 are compared against the snapshot to show that only the shown area
    // changed.
    for (int i : {0, 2, 3})
        QCOMPARE(e->model().AreaPeds[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);

    // A choice from the drop-down list is stored at once.
    const int medic = e->cmbped(2)->findText(QStringLiteral("medic"));
    // findText returns -1 when the name is absent, so this guards the index used below.
    QVERIFY(medic >= 0);
    e->cmbped(2)->setCurrentIndex(medic);
    QCOMPARE(e->model().AreaPeds[1].join(u','),
             QStringLiteral("male01,female01,medic,female02,male03,female03x,male01,female01"));
    // ... also the name chosen last, after typing over it.
    e->cmbped(2)->setEditText(QStringLiteral("cop"));
    e->cmbped(2)->setCurrentIndex(medic);
    QCOMPARE(e->model().AreaPeds[1].join(u','),
             QStringLiteral("male01,female01,medic,female02,male03,female03x,male01,female01"));
}

void TestPedGroupsWindow::damagedAreaMessage()
{
    MainFixture f;
    writePedGroups(f, kSmallFile);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Area 1 is shown first so all eight boxes are full. The next step can then prove they are
    // cleared.
    e->cmbareas()->setCurrentIndex(1);
    // Moving to the three-name area must raise exactly this scripted message. allAnswered confirms
    // it appeared.
    f.dialogs.expectMessage(QStringLiteral("An error occured during processing of this area."), Answer::Ok);
    e->cmbareas()->setCurrentIndex(2);
    QVERIFY(f.dialogs.allAnswered());
    const auto &seen = f.dialogs.seen.last();
    QCOMPARE(seen.title, QStringLiteral("Error"));
    QCOMPARE(seen.icon, MsgIcon::Exclamation);
    QCOMPARE(seen.buttons, MsgButtons::Ok);
    QCOMPARE(seen.text,
             QStringLiteral("An error occured during processing of this area.\r\n\r\nThe original 'pedgrps.dat' is not "
                            "written correctly, this is the most likely cause of this error.\r\n\r\nYou can either "
                            "restore the working backup from the file menu or add the comma's manually yourself.\r\n\r\n"
                            "Damaged Area: 'Short Of Peds Here'.\r\n\r\nDamaged Data: 'medic,medic,medic'."));
    // Its three names show, each in its box; no name of the area shown before stays.
    QCOMPARE(boxTexts(e), (QStringList{"medic", "medic", "medic", "", "", "", "", ""}));
    QCOMPARE(e->model().AreaPeds[2], (QStringList{"medic", "medic", "medic"}));
    // Typing in box 4 stores the eight boxes as they stand.
    e->cmbped(4)->setEditText(QStringLiteral("medic"));
    QCOMPARE(e->model().AreaPeds[2], (QStringList{"medic", "medic", "medic", "", "medic", "", "", ""}));
}

void TestPedGroupsWindow::saveWritesLayoutAndReadsBack()
{
    MainFixture f;
    // Two header comments and a blank line precede two areas. The first area name has a hyphen and
    // a trailing tab; the second line uses spaces only.
    writePedGroups(f, {QStringLiteral("# header one"), QStringLiteral("#header two"), QString(),
                       QStringLiteral("gang01, gang02, gang03, gang04, gang05, gang06, gang07, gang08\t# Saint-Marks East\t"),
                       QStringLiteral("fatmale01 cop fireman b_man1 taxi_d medic male01 fan_man1 # Airport")});
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    e->cmbped(1)->setEditText(QStringLiteral("gang14"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    // Each name but the last is followed by a comma. Tabs then pad it to column 16: "gang01," (7
    // chars) takes two tabs, while "fatmale01," (10) and "fireman," (8) take one. The last name is
    // padded the same way before "#". Headers and the blank line come back verbatim. The hyphen
    // and the trailing tab of the first area name come back as spaces.
    const QByteArray expected = "# header one\r\n#header two\r\n\r\n"
                                "gang01,\t\tgang14,\t\tgang03,\t\tgang04,\t\tgang05,\t\tgang06,\t\tgang07,\t\tgang08\t\t"
                                "# Saint Marks East \r\n"
                                "fatmale01,\tcop,\t\tfireman,\tb_man1,\t\ttaxi_d,\t\tmedic,\t\tmale01,\t\tfan_man1\t"
                                "# Airport\r\n";
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), expected);
    QCOMPARE(f.status(), QStringLiteral("Info: File save complete for '") + pedGroupsPath(f) + QStringLiteral("'."));

    // This entry writes the same bytes to "pedgrp.dat" under the root folder.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustrpedgroups")));
    QCOMPARE(TestEnv::readFile(f.env.rootDir() + QStringLiteral("pedgrp.dat")), expected);

    // Save All writes it too.
    TestEnv::writeFile(pedGroupsPath(f), "old");
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), expected);

    // Reopened, the editor shows the same areas.
    const auto names = e->model().AreaNames;
    const auto peds = e->model().AreaPeds;
    // No closes without writing; the file was already saved above.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped group editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    e = openPedGroups(f);
    QVERIFY(e);
    QCOMPARE(e->model().AreaNames, names);
    QCOMPARE(e->model().AreaPeds, peds);
    // The reopened names carry the space where the hyphen was and the trailing space that replaced
    // the tab.
    QCOMPARE(comboItems(e->cmbareas()), (QStringList{"Saint Marks East ", "Airport"}));
}

void TestPedGroupsWindow::saveChangesOnlyWhatWasEdited()
{
    MainFixture f;
    // Hand-edited: an indented comment, a "#" in a name, one not set off, and
    // a line of peds without a name, which the game takes as a group too.
    writePedGroups(f, {QStringLiteral("  # edited by hand"),
                       QStringLiteral("cop cop swat swat fbi fbi army army # # 1 Police"),
                       QStringLiteral("medic medic medic medic medic medic medic medic#Hospital"),
                       QStringLiteral("male01,female01,male02,female02,male03,female03,male01,female01"),
                       QStringLiteral("gang01 gang02 gang01 gang02 gang01 gang02 gang01 gang02 # Little Italy")});
    // The game reads four groups here, the unnamed line among them, and these are the editor's
    // four areas.
    const game::Reading before = game::readPedGroups(TestEnv::readFile(pedGroupsPath(f)));
    QCOMPARE(before.size(), 4);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // An unnamed area is listed under a label built from its 1-based position, since it has no
    // text of its own.
    QCOMPARE(comboItems(e->cmbareas()), (QStringList{"# 1 Police", "Hospital", "(area 3, no name)", "Little Italy"}));
    e->cmbped(1)->setEditText(QStringLiteral("cop"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));

    const QByteArray saved = TestEnv::readFile(pedGroupsPath(f));
    // The indented comment and the first area's "#" inside its name must both survive the save
    // byte for byte.
    QVERIFY(saved.contains("  # edited by hand\r\n"));
    QVERIFY(saved.contains("army\t\t# # 1 Police\r\n"));
    game::Reading expected = before;
    expected[0][1] = QStringLiteral("cop");
    // compare returns an empty string when the two readings match. Only the single edited name may
    // differ from the reading taken before saving.
    QCOMPARE(game::compare(expected, game::readPedGroups(saved)), QString());
}

void TestPedGroupsWindow::saveRefusesShortArea()
{
    MainFixture f;
    writePedGroups(f, kSmallFile);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The three-name area reads back as damaged: nothing is written.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QCOMPARE(f.status(), QStringLiteral("Error: Cannot save '") + pedGroupsPath(f)
                             + QStringLiteral("': area 'Short Of Peds Here' #3 has 3 of its eight peds."));
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), fileBytes(kSmallFile));

    // An emptied box is refused as well, and the close question's Yes keeps the window.
    e->model().AreaPeds[2] = QStringLiteral("medic,medic,medic,medic,medic,medic,medic,medic").split(u',');
    e->cmbped(3)->setEditText(QString());
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped group editor?"), Answer::Yes);
    // Yes runs the save. Because the save is refused, the window stays open and closeWindow
    // returns false.
    QVERIFY(!e->closeWindow());
    QVERIFY(f.status().endsWith(QStringLiteral("area 'Police HQ' #1, ped 4 is empty.")));
    QVERIFY(shared().PedGroupEditorOpen);
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), fileBytes(kSmallFile));
}

void TestPedGroupsWindow::unnamedAreaShownAndSaved()
{
    MainFixture f;
    const QStringList lines{QStringLiteral("# h"), QStringLiteral("cop cop swat swat fbi fbi army army # Police HQ"),
                            QStringLiteral("male01 female01 male02 female02 male03 female03 male01 female01"),
                            QStringLiteral("gang01 gang02 gang03 gang04 gang05 gang06 gang07 gang08 # Saint Marks")};
    writePedGroups(f, lines);
    const game::Reading before = game::readPedGroups(fileBytes(lines));
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // The label uses the 1-based position, so the second line becomes "(area 2, no name)".
    QCOMPARE(comboItems(e->cmbareas()), (QStringList{"Police HQ", "(area 2, no name)", "Saint Marks"}));

    e->cmbareas()->setCurrentIndex(1);
    QCOMPARE(e->shownIndex(), 1);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: [(area 2, no name)]"));
    QCOMPARE(boxTexts(e), before[1]);
    e->cmbped(0)->setEditText(QStringLiteral("cop"));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));

    // The label never reaches the file; the game reads the one change.
    const QByteArray saved = TestEnv::readFile(pedGroupsPath(f));
    // The unnamed area is written with an empty name after "# ", directly followed by the next
    // area's line.
    QVERIFY(saved.contains("female01\t# \r\ngang01,"));
    QVERIFY(!saved.contains("no name"));
    game::Reading expected = before;
    expected[1][0] = QStringLiteral("cop");
    QCOMPARE(game::compare(expected, game::readPedGroups(saved)), QString());

    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped group editor?"), Answer::No);
    QVERIFY(e->closeWindow());
    e = openPedGroups(f);
    QVERIFY(e);
    QCOMPARE(comboItems(e->cmbareas()), (QStringList{"Police HQ", "(area 2, no name)", "Saint Marks"}));
    // The label is display only: after reopening, the stored name for that area is still empty.
    QVERIFY(e->model().AreaNames[1].isEmpty());
}

void TestPedGroupsWindow::saveRefusesCommaTypedIntoBox_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // The rows cover the box edited, the text typed with a comma, and the action taken between the
    // refused save and the next check.
    QTest::addColumn<QString>("between"); // what the player does after the refused save

    QTest::newRow("first box, shown again") << 0 << "male,02" << "show";
    QTest::newRow("first box, replace") << 0 << "male,02" << "replace";
    QTest::newRow("first box, scan") << 0 << "male,02" << "scan";
    QTest::newRow("fourth box, another box edited") << 3 << "li_wom2,cop" << "edit";
    QTest::newRow("seventh box, final comma") << 6 << "male01," << "show";
    QTest::newRow("eighth box, shown again") << 7 << "male01,female03" << "show";
    QTest::newRow("eighth box, replace") << 7 << "male01,female03" << "replace";
    QTest::newRow("eighth box, set all elsewhere") << 7 << "male01,female03" << "setall";
    QTest::newRow("eighth box, save all") << 7 << "male01,female03" << "saveall";
}

// A name holding a comma would be read by the game as two names, so the save is refused with the
// area and the 1-based ped number. Whatever the player does in between, the typed text must stay
// in its own box. The file stays untouched until the comma is removed.
void TestPedGroupsWindow::saveRefusesCommaTypedIntoBox()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, between);
    MainFixture f;
    writePedGroups(f, kGameShaped);
    const QByteArray original = fileBytes(kGameShaped);
    const game::Reading read = game::readPedGroups(original);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Index 3 is "little italy": the fourth area line of kGameShaped after the three comment
    // lines.
    constexpr int italy = 3;
    e->cmbareas()->setCurrentIndex(italy);
    QCOMPARE(boxTexts(e), read[italy]);
    e->cmbped(box)->setEditText(typed);
    QStringList expected = read[italy];
    expected[box] = typed;

    const QString refused = QStringLiteral("Error: Cannot save '") + pedGroupsPath(f)
                            + QStringLiteral("': area 'little italy' #4, ped %1 '%2' holds a comma, which the game "
                                             "reads as two names.")
                                  .arg(box + 1)
                                  .arg(typed);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QCOMPARE(f.status(), refused);

    game::Reading others = read;
    // Moving away to area 0 and then to area 4 forces the boxes to be reloaded when little italy
    // is shown again.
    if (between == QStringLiteral("show")) {
        e->cmbareas()->setCurrentIndex(0);
        e->cmbareas()->setCurrentIndex(4);
    } else if (between == QStringLiteral("replace")) {
        // It reaches every area; the typed name is one name, not two.
        f.dialogs.expectInput(QStringLiteral("Enter the ped to replace"), QStringLiteral("male01"));
        f.dialogs.expectInput(QStringLiteral("Enter the new ped"), QStringLiteral("male03"));
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnureplace")));
        QVERIFY(f.dialogs.allAnswered());
        for (QStringList &group : others)
            group.replaceInStrings(QRegularExpression(QStringLiteral("^male01$")), QStringLiteral("male03"));
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^male01$")), QStringLiteral("male03"));
    } else if (between == QStringLiteral("scan")) {
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuscan")));
        // The scan reports the comma-holding text as one unknown ped at its 1-based position.
        QCOMPARE(f.status(), QStringLiteral("Error: The pedestrian '%1' does not exist. This is ped number '%2' in "
                                            "'little italy'.")
                                 .arg(typed)
                                 .arg(box + 1));
    } else if (between == QStringLiteral("edit")) {
        e->cmbped(2)->setEditText(QStringLiteral("li_wom2"));
        expected[2] = QStringLiteral("li_wom2");
    } else if (between == QStringLiteral("setall")) {
        e->cmbareas()->setCurrentIndex(0);
        f.dialogs.expectInput(QStringLiteral("Enter the name of the ped to use"), QStringLiteral("cop"));
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetall")));
        // Set All fills only the shown area, area 0, with eight copies of the given name. Little
        // italy keeps its typed text.
        others[0] = QStringList(8, QStringLiteral("cop"));
    } else {
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
        // Save All must not report success while any area holds a comma.
        QVERIFY2(!f.status().startsWith(QStringLiteral("Info")), qPrintable(f.status()));
    }
    // Shown again, every text stands in the box it was typed in.
    e->cmbareas()->setCurrentIndex(italy);
    QCOMPARE(boxTexts(e), expected);

    // Whatever box changes next, the save stays refused and writes nothing.
    const int other = box == 5 ? 4 : 5;
    e->cmbped(other)->setEditText(QStringLiteral("female01"));
    expected[other] = QStringLiteral("female01");
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QCOMPARE(f.status(), refused);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    QVERIFY2(!f.status().startsWith(QStringLiteral("Info")), qPrintable(f.status()));
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), original);

    // With the comma gone the area saves, and the game reads its eight names in place.
    expected[box] = QString(typed).remove(u',');
    e->cmbped(box)->setEditText(expected[box]);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    others[italy] = expected;
    // The whole file is compared, so any side effect of the in-between action on other areas must
    // show in the game's reading.
    QCOMPARE(game::compare(others, game::readPedGroups(TestEnv::readFile(pedGroupsPath(f)))), QString());
}

void TestPedGroupsWindow::readsNamesAsTheGameSplitsThem_data()
{
    // Replaces ",\t\t" between the seventh and eighth names of little italy. Each row is a
    // character the game also splits names on.
    QTest::addColumn<QString>("separator"); // between the seventh and eighth names of little italy

    QTest::newRow("vertical tab") << "\v";
    QTest::newRow("form feed") << "\f";
    QTest::newRow("lone carriage return") << "\r";
    QTest::newRow("mixed run") << "\v, \f\t";
}

void TestPedGroupsWindow::readsNamesAsTheGameSplitsThem()
{
    QFETCH(QString, separator);
    MainFixture f;
    QStringList lines = kGameShaped;
    lines[6].replace(QStringLiteral(",\t\tfemale03"), separator + QStringLiteral("female03"));
    writePedGroups(f, lines);
    const QByteArray original = fileBytes(lines);
    // The format check returns an empty string when it finds no problem with the file.
    QCOMPARE(robust::checkPedGroupsFile(original), QString());
    game::Reading read = game::readPedGroups(original);
    // The game reads eight names in spite of the unusual separator. The editor must show the same
    // eight in every area.
    QCOMPARE(read[3].size(), 8);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    QCOMPARE(e->cmbareas()->count(), read.size());
    for (int i = 0; i < read.size(); ++i) {
        e->cmbareas()->setCurrentIndex(i);
        QCOMPARE(boxTexts(e), read[i]);
    }
    // A change elsewhere saves, and the game reads the area as before.
    e->cmbareas()->setCurrentIndex(0);
    e->cmbped(1)->setEditText(QStringLiteral("cop"));
    read[0][1] = QStringLiteral("cop");
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // The save rewrites little italy in the usual layout. The game's reading of it must match the
    // one taken before.
    QCOMPARE(game::compare(read, game::readPedGroups(TestEnv::readFile(pedGroupsPath(f)))), QString());
}

void TestPedGroupsWindow::showingClearsBoxesTheAreaDoesNotFill()
{
    MainFixture f;
    QStringList lines = kGameShaped;
    // A sixth area, index 5, with only two names, whose name is several words long.
    lines << QStringLiteral("male01,\t\tfemale01\t# a long name of five words");
    writePedGroups(f, lines);
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // Area 3 is shown first so all eight boxes are full before the short area is shown.
    e->cmbareas()->setCurrentIndex(3);
    f.dialogs.expectMessage(QStringLiteral("Damaged Data: 'male01,female01'."), Answer::Ok);
    e->cmbareas()->setCurrentIndex(5);
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(boxTexts(e), (QStringList{"male01", "female01", "", "", "", "", "", ""}));
    QCOMPARE(e->model().AreaPeds[5], (QStringList{"male01", "female01"}));
    // A new area whose peds are not in yet shows eight empty boxes too.
    e->model().AreaPeds[0].clear();
    e->cmbareas()->setCurrentIndex(2);
    e->cmbareas()->setCurrentIndex(0);
    QCOMPARE(boxTexts(e), QStringList(kPedsPerArea, QString()));
}

void TestPedGroupsWindow::closeQuestion_data()
{
    // The answer is carried as an int and cast back to Answer when fetched.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("writes");

    // Yes saves and closes, No closes without writing, Cancel keeps the window and writes nothing.
    QTest::newRow("yes") << int(Answer::Yes) << true << true;
    QTest::newRow("no") << int(Answer::No) << true << false;
    QTest::newRow("cancel") << int(Answer::Cancel) << false << false;
}

void TestPedGroupsWindow::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, writes);
    MainFixture f;
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    e->cmbped(0)->setEditText(QStringLiteral("cop"));
    const QByteArray before = TestEnv::readFile(pedGroupsPath(f));
    // Box 0 was edited, so closing must ask this question.
    f.dialogs.expectMessage(QStringLiteral("Save changes before closing ped group editor?"), Answer(answer));
    QCOMPARE(e->closeWindow(), closes);
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Prompt"));
    QCOMPARE(f.dialogs.seen.last().buttons, MsgButtons::YesNoCancel);
    QCOMPARE(shared().PedGroupEditorOpen, !closes);
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)) != before, writes);
    if (writes)
        QVERIFY(TestEnv::readFile(pedGroupsPath(f)).startsWith("# Ped groups of the Tarnquill tests\r\n"));
}

void TestPedGroupsWindow::damagedFileRestore_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestPedGroupsWindow::damagedFileRestore()
{
    QFETCH(bool, restore);
    MainFixture f;
    // The third line holds five names, so the file fails its read at open time.
    const QStringList damaged{QStringLiteral("# h"), QStringLiteral("cop cop cop cop cop cop cop cop # Fine"),
                              QStringLiteral("male01 male02 female01 female02 cop # Broken")};
    writePedGroups(f, damaged);
    f.dialogs.expectMessage(QStringLiteral("Your \"pedgrps.dat\" file contains errors. Restore backup?"),
                            restore ? Answer::Yes : Answer::No);
    // The restore question is asked while opening. The editor is closed either way, without the
    // save question.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnupge")));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Information"));
    QCOMPARE(f.dialogs.seen.last().icon, MsgIcon::Question);
    QCOMPARE(f.dialogs.seen.last().buttons, MsgButtons::YesNo);
    // Closed without the save question, the flag clear and the opener enabled again.
    QVERIFY(!f.main->editor(EditorKind::PedGroup));
    QVERIFY(!shared().PedGroupEditorOpen);
    QVERIFY(f.main->item("mnupge")->isEnabled());
    // Removing the sub-window happens later in the event loop, so QTRY_VERIFY waits for the list
    // to empty.
    QTRY_VERIFY(f.main->mdiArea()->subWindowList().isEmpty());

    if (restore) {
        QCOMPARE(f.status(), QStringLiteral("Info: Backup file 'pedgrp.dat' restored."));
        // Yes copies the fixture's backup file over the damaged one.
        QCOMPARE(TestEnv::readFile(pedGroupsPath(f)),
                 TestEnv::readFile(TestEnv::fixture(QStringLiteral("backups/pedgrps.backup"))));
        // The restored file is read at the next opening.
        frmpedgroupeditor *e = openPedGroups(f);
        QVERIFY(e);
        QCOMPARE(comboItems(e->cmbareas()), (QStringList{"Test Harbour", "Test Barracks"}));
    } else {
        QCOMPARE(f.status(), QStringLiteral("Error: Cannot read '") + pedGroupsPath(f)
                                 + QStringLiteral("': line 3 does not hold the eight peds of an area."));
        QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), fileBytes(damaged));
    }
}

void TestPedGroupsWindow::failedLoad_data()
{
    QTest::addColumn<QString>("breakWhat");
    QTest::addColumn<QString>("status");

    QTest::newRow("no game folder") << "dirpath" << "Error: <nodir>";
    QTest::newRow("missing file") << "missing" << "Error: Cannot read '<file>': No such file or directory.";
    QTest::newRow("area 101") << "101" << "Error: Cannot read '<file>': line 101 holds area 101, and the editor holds "
                                          "at most 100 areas.";
    QTest::newRow("101 known peds") << "known" << "Error: Cannot read the known peds of 'info.ini': its [lists] keys "
                                                  "peds1, peds2, ... hold more than 100 names.";
}

// Every failure stops the open before a window exists. No editor is registered, the flag stays
// clear, the menu entry stays enabled and no dialog is shown.
void TestPedGroupsWindow::failedLoad()
{
    QFETCH(QString, breakWhat);
    QFETCH(QString, status);
    MainFixture f;
    if (breakWhat == QStringLiteral("dirpath")) {
        // An empty kDirPath leaves no game folder from which to read the file.
        reg::set(kDirPath, QString());
    } else if (breakWhat == QStringLiteral("missing")) {
        QFile::remove(pedGroupsPath(f));
    } else if (breakWhat == QStringLiteral("101")) {
        // Without a header line, line numbers equal area numbers, so the 101st line is also area
        // 101.
        QStringList lines;
        for (int i = 1; i <= 101; ++i)
            lines << QStringLiteral("cop cop cop cop cop cop cop cop # A%1").arg(i);
        writePedGroups(f, lines);
    } else {
        // The shipped list holds 82; nineteen more make 101.
        QStringList more;
        for (int i = 0; i < 19; ++i)
            more << QStringLiteral("extra%1").arg(i);
        const QString ini = f.env.programDir() + QStringLiteral("info.ini");
        // Appends a peds7 key to the [lists] keys of info.ini, adding nineteen names to the list
        // read at open.
        TestEnv::writeFile(ini, TestEnv::readFile(ini) + "\r\npeds7=" + more.join(u',').toLatin1() + "\r\n");
    }
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnupge")));
    QCOMPARE(f.status(), QString(status)
                             .replace(QStringLiteral("<file>"), pedGroupsPath(f))
                             .replace(QStringLiteral("<nodir>"), noGameFolderText()));
    QVERIFY(!f.main->editor(EditorKind::PedGroup));
    QVERIFY(!shared().PedGroupEditorOpen);
    QVERIFY(f.main->item("mnupge")->isEnabled());
    QVERIFY(f.dialogs.seen.isEmpty());
}

void TestPedGroupsWindow::fileWithoutAreas()
{
    MainFixture f;
    writePedGroups(f, {QStringLiteral("# nothing here yet")});
    frmpedgroupeditor *e = openPedGroups(f);
    QVERIFY(e);
    // A file with only comments opens with no areas. Nothing is shown (index -1) and the title has
    // no bracketed name.
    QCOMPARE(e->cmbareas()->count(), 0);
    QCOMPARE(e->shownIndex(), -1);
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor"));
    QCOMPARE(boxTexts(e), QStringList(kPedsPerArea, QString()));
    // With no area shown, typing in a box must not store into any area.
    e->cmbped(0)->setEditText(QStringLiteral("cop"));
    for (const QStringList &peds : e->model().AreaPeds)
        QVERIFY(peds.isEmpty());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavepedgroups")));
    // Saving writes the comment line followed by one empty CRLF line.
    QCOMPARE(TestEnv::readFile(pedGroupsPath(f)), QByteArray("# nothing here yet\r\n\r\n"));
}

// QTEST_MAIN creates the QApplication and runs every slot. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestPedGroupsWindow)
#include "tst_pedgroupswindow.moc"
