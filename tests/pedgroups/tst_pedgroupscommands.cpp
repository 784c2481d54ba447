/*
 * Checks the command methods of PedGroupsModel on a small model held in memory, with no window and
 * no file. Each test builds the table with sampleModel, runs one or more commands, and then checks
 * two things: the returned PedGroupStatus (kind "info" or "error", its text, and the changed flag)
 * and the AreaPeds table. Random commands draw from a RandomSource. fixedSource makes those draws
 * repeatable, so every chosen ped can be traced by hand. Commands that are refused are checked to
 * leave AreaPeds exactly as it was, and commands run a second time are checked to report that
 * nothing changed.
 */
#include "pedgroups/model/pedgroupsmodel.h"

#include <QtTest>

#include <functional>

using namespace tq;

namespace {

// A generator that hands out the given fractions in turn, again and again.
RandomSource fixedSource(QList<double> values)
{
    // The counter sits in a shared_ptr, so every copy of the returned callable advances the same
    // position. Taking it modulo the list size wraps back to the first value, which means values
    // must hold at least one fraction.
    auto i = std::make_shared<qsizetype>(0);
    return [values, i] { return values[(*i)++ % values.size()]; };
}

// Areas One, Two and Three, an area without a name, Five after it, and four
// known peds.
PedGroupsModel sampleModel()
{
    // The table has three odd cases. Slot 2 holds only three peds, so commands must cope with a
    // short area. Slot 3 has peds but no name, and area Five comes after it. Area Two holds
    // "Gang01" and "gang01x" beside "gang01", which checks that names match exactly.
    PedGroupsModel m;
    m.KnownPeds = {QStringLiteral("cop"), QStringLiteral("swat"), QStringLiteral("medic"), QStringLiteral("gang01")};
    m.AreaNames[0] = QStringLiteral("One");
    m.AreaPeds[0] = QStringLiteral("cop,cop,swat,swat,medic,medic,cop,cop").split(u',');
    m.AreaNames[1] = QStringLiteral("Two");
    m.AreaPeds[1] = QStringLiteral("gang01,cop,Gang01,gang01x,cop,cop,cop,gang01").split(u',');
    m.AreaNames[2] = QStringLiteral("Three");
    m.AreaPeds[2] = QStringLiteral("swat,swat,swat").split(u',');
    m.AreaPeds[3] = QStringLiteral("medic,medic,medic,medic,medic,medic,medic,medic").split(u',');
    m.AreaNames[4] = QStringLiteral("Five");
    m.AreaPeds[4] = QStringLiteral("swat,swat,swat,swat,swat,swat,swat,gang01").split(u',');
    return m;
}

// Area One's peds joined with commas, used to confirm that commands aimed at other areas leave
// area One alone.
const QString kOne = QStringLiteral("cop,cop,swat,swat,medic,medic,cop,cop");
// Number of listed areas in sampleModel; slot 5 and every slot after it are empty.
constexpr int kSampleAreas = 5;

} // namespace

// Qt Test runs each private slot as a test case; a slot with a matching _data slot runs once for
// each row that slot adds.
class TestPedGroupsCommands : public QObject
{
    Q_OBJECT

private slots:
    void errorScan_data();
    void errorScan();
    void randomizeArea();
    void randomizeLiberty();
    void randomWithoutKnownPeds();
    void commandsRunAgainChangeNothing();
    void setGangWars();
    void setComboAndGangWars();
    void refusesCombinationTheSaveRefuses_data();
    void refusesCombinationTheSaveRefuses();
    void replace();
    void setAreaAndLiberty();
    void refusesPedTheSaveRefuses_data();
    void refusesPedTheSaveRefuses();
    void createArea();
    void createAreaWithoutRoom();
    void commandsWithoutAreas();
};

// Each row replaces one slot's peds; slot is the zero-based index, while the expected message
// counts both areas and peds from 1.
void TestPedGroupsCommands::errorScan_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("peds");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    // When every ped is known the scan reports info. Otherwise it reports an error naming the ped,
    // its position counted from 1, and the area.
    QTest::newRow("all known") << 1 << "cop,cop,cop,cop,cop,cop,cop,cop" << "info"
                               << "All peds in all areas exist. No errors found";
    QTest::newRow("gang15 third") << 1 << "cop,cop,gang15,cop,cop,cop,cop,cop" << "error"
                                  << "The pedestrian 'gang15' does not exist. This is ped number '3' in 'Two'";
    // Names are compared with case: "COP" is not the known "cop".
    QTest::newRow("case counts") << 1 << "cop,cop,cop,cop,cop,cop,cop,COP" << "error"
                                 << "The pedestrian 'COP' does not exist. This is ped number '8' in 'Two'";
    // Six names in the first six places, as the boxes show them; the seventh is empty.
    QTest::newRow("six names") << 1 << "cop,cop,cop,cop,cop,swat" << "error"
                               << "The pedestrian '' does not exist. This is ped number '7' in 'Two'";
    // An area without a name goes by its label, and the areas after it are scanned too.
    QTest::newRow("no name") << 3 << "cop,cop,cop,cop,cop,cop,cop,army" << "error"
                             << "The pedestrian 'army' does not exist. This is ped number '8' in '(area 4, no name)'";
    // A ninth name shares the eighth box, and the game reads it as well.
    QTest::newRow("ninth known") << 1 << "cop,cop,cop,cop,cop,cop,cop,cop,swat" << "info"
                                 << "All peds in all areas exist. No errors found";
    // Positions past eight are counted as well, so the unknown ninth name is reported as ped
    // number '9'.
    QTest::newRow("ninth unknown") << 1 << "cop,cop,cop,cop,cop,cop,cop,swat,army" << "error"
                                   << "The pedestrian 'army' does not exist. This is ped number '9' in 'Two'";
    // Slot 4 is area Five; the scan reaches it past the unnamed slot 3.
    QTest::newRow("after no name") << 4 << "cop,army,cop,cop,cop,cop,cop,cop" << "error"
                                   << "The pedestrian 'army' does not exist. This is ped number '2' in 'Five'";
}

void TestPedGroupsCommands::errorScan()
{
    QFETCH(int, slot);
    QFETCH(QString, peds);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    PedGroupsModel m = sampleModel();
    // Every non-empty area is first filled with the four known peds, so the only unknown name in
    // the table is the one the row puts in.
    for (QStringList &p : m.AreaPeds) {
        if (!p.isEmpty())
            p = QStringLiteral("cop,swat,medic,gang01,cop,swat,medic,gang01").split(u',');
    }
    m.AreaPeds[static_cast<std::size_t>(slot)] = peds.split(u',');
    const PedGroupStatus s = m.ErrorScan();
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.text, text);
    // A scan only reports: it never marks the model changed.
    QVERIFY(!s.changed);
}

void TestPedGroupsCommands::randomizeArea()
{
    PedGroupsModel m = sampleModel();
    const auto before = m.AreaPeds;
    // Int(4 x r): 0, 1, 2, 3, 3, 0, 1, 2; a source that reaches 1 stays in the list.
    const PedGroupStatus s = m.RandomizeArea(1, fixedSource({0.0, 0.25, 0.5, 0.75, 0.9999, 0.1, 0.3, 1.0}));
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("Random peds have been placed in 'Two'"));
    QVERIFY(s.changed);
    // The indices pick from KnownPeds in list order: cop, swat, medic, gang01.
    QCOMPARE(m.AreaPeds[1].join(u','), QStringLiteral("cop,swat,medic,gang01,gang01,cop,swat,gang01"));
    // Only the chosen area is rewritten; its neighbours keep their peds.
    QCOMPARE(m.AreaPeds[0], before[0]);
    QCOMPARE(m.AreaPeds[2], before[2]);
}

void TestPedGroupsCommands::randomizeLiberty()
{
    PedGroupsModel m = sampleModel();
    // Draws alternate between 0.0 (int 4 x 0.0 = 0, cop) and 0.5 (int 4 x 0.5 = 2, medic). Each
    // area takes eight draws, so every area starts again on cop.
    const PedGroupStatus s = m.RandomizeLiberty(fixedSource({0.0, 0.5}));
    QCOMPARE(s.text, QStringLiteral("Random peds have been placed in all areas"));
    // Every area, the damaged one, the one without a name and the one after it
    // included, gets eight peds.
    QCOMPARE(m.listedAreas(), kSampleAreas);
    for (int i = 0; i < kSampleAreas; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)].join(u','),
                 QStringLiteral("cop,medic,cop,medic,cop,medic,cop,medic"));
    // Slots after the last listed area stay empty.
    QVERIFY(m.AreaPeds[kSampleAreas].isEmpty());

    // The area without a name can be shown and randomized on its own.
    QCOMPARE(m.RandomizeArea(3, fixedSource({0.25})).text,
             QStringLiteral("Random peds have been placed in '(area 4, no name)'"));
    // 0.25 gives int(4 x 0.25) = 1, swat, in all eight places, replacing the cop,medic pattern the
    // previous call wrote.
    QCOMPARE(m.AreaPeds[3].join(u','), QStringLiteral("swat,swat,swat,swat,swat,swat,swat,swat"));
}

void TestPedGroupsCommands::randomWithoutKnownPeds()
{
    PedGroupsModel m = sampleModel();
    m.KnownPeds.clear();
    const auto before = m.AreaPeds;
    // With KnownPeds empty, both the one-area and the all-area command report an error and leave
    // the table as it was.
    for (const PedGroupStatus &s : {m.RandomizeArea(0, fixedSource({0.5})), m.RandomizeLiberty(fixedSource({0.5}))}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QVERIFY(s.text.startsWith(QStringLiteral("There are no known peds to choose from")));
        QVERIFY(!s.changed);
    }
    QCOMPARE(m.AreaPeds, before);

    // A hand-edited info.ini may list names the save refuses: they are never
    // chosen, and with none other the commands refuse.
    m.KnownPeds = {QStringLiteral(" cop"), QString(), QStringLiteral("swat"), QStringLiteral("a#b")};
    // Of the four names only "swat" passes the save's rules. Every fraction of the source
    // therefore lands on it, and each area becomes eight swat.
    for (const PedGroupStatus &s : {m.RandomizeArea(0, fixedSource({0.0, 0.3, 0.6, 0.9})),
                                    m.RandomizeLiberty(fixedSource({0.0, 0.3, 0.6, 0.9}))}) {
        QCOMPARE(s.kind, QStringLiteral("info"));
        QVERIFY(s.changed);
    }
    for (int i = 0; i < kSampleAreas; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)].join(u','),
                 QStringLiteral("swat,swat,swat,swat,swat,swat,swat,swat"));
    // Drawing the peds an area holds already changes nothing, and says so.
    PedGroupStatus same = m.RandomizeLiberty(fixedSource({0.5}));
    QCOMPARE(same.kind, QStringLiteral("info"));
    QCOMPARE(same.text, QStringLiteral("The random peds are those every area held already: nothing changed"));
    QVERIFY(!same.changed);
    // The same check applies to a single area, and the message names that area.
    same = m.RandomizeArea(1, fixedSource({0.5}));
    QCOMPARE(same.text, QStringLiteral("The random peds are those 'Two' held already: nothing changed"));
    QVERIFY(!same.changed);

    const auto swat = m.AreaPeds;
    // A name holding a blank and an empty name both fail the save's rules, so nothing is left to
    // draw. The error then points at info.ini's [lists] section instead of an empty list.
    m.KnownPeds = {QStringLiteral("two words"), QString()};
    for (const PedGroupStatus &s : {m.RandomizeArea(0, fixedSource({0.5})), m.RandomizeLiberty(fixedSource({0.5}))}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(s.text, QStringLiteral("There are no known peds to choose from: the save takes none of the names "
                                        "'info.ini' lists under [lists]"));
        QVERIFY(!s.changed);
    }
    QCOMPARE(m.AreaPeds, swat);
}

void TestPedGroupsCommands::commandsRunAgainChangeNothing()
{
    // Run a second time, a command that changes nothing says so.
    PedGroupsModel m = sampleModel();
    const QString combo = QStringLiteral("b_man1,b_man2,b_man3,b_wom1,b_wom2,b_wom3,b_man1,b_wom1");
    const QString unchanged = QStringLiteral(": nothing changed");
    // Each run pairs a command with the text it gives when run a second time, before the ":
    // nothing changed" suffix.
    struct Run {
        std::function<PedGroupStatus()> command;
        QString again;
    };
    // The lambdas capture m by reference, so each call acts on the same model. Runs later in the
    // list start from the table that earlier runs left.
    const QList<Run> runs{
        {[&] { return m.SetCombo(combo); }, QStringLiteral("Every area holds this combination already")},
        {[&] { return m.FixGangWars(QStringLiteral("gang01,gang01,gang02,gang02,gang01,gang01,gang02,gang02"),
                                    QStringLiteral("x vs y")); },
         QStringLiteral("Every area holds this combination already")},
        {[&] { return m.SetArea(2, QStringLiteral("medic")); },
         QStringLiteral("All peds in this area are 'medic' already")},
        {[&] { return m.SetLiberty(QStringLiteral("cop")); }, QStringLiteral("All peds are 'cop' already")},
        {[&] { return m.SetGangWars(fixedSource({0.0})); },
         QStringLiteral("The random gangs are those every area held already")},
    };
    // The first call must change something, and it does, because each result differs from what the
    // table held. The second call must then report info with changed false and leave the table
    // untouched.
    for (const Run &run : runs) {
        const PedGroupStatus first = run.command();
        QCOMPARE(first.kind, QStringLiteral("info"));
        QVERIFY(first.changed);
        const auto after = m.AreaPeds;
        const PedGroupStatus second = run.command();
        QCOMPARE(second.kind, QStringLiteral("info"));
        QCOMPARE(second.text, run.again + unchanged);
        QVERIFY(!second.changed);
        QCOMPARE(m.AreaPeds, after);
    }
}

void TestPedGroupsCommands::setGangWars()
{
    PedGroupsModel m = sampleModel();
    // Int(r x 14) + 1: 0.0 gives gang01, 0.99 gang14, 0.5 gang08.
    const PedGroupStatus s = m.SetGangWars(fixedSource({0.0, 0.99, 0.5}));
    QCOMPARE(s.text, QStringLiteral("Gang wars have been created all over Liberty City"));
    // The source keeps its position from one area to the next. Area One uses draws 1 to 8, so area
    // Two starts on draw 9, the third fraction 0.5, which gives gang08.
    QCOMPARE(m.AreaPeds[0].join(u','), QStringLiteral("gang01,gang14,gang08,gang01,gang14,gang08,gang01,gang14"));
    QCOMPARE(m.AreaPeds[1].join(u','), QStringLiteral("gang08,gang01,gang14,gang08,gang01,gang14,gang08,gang01"));
    // Area Three held only three peds, yet it takes eight draws. It starts on draw 17 (0.99,
    // gang14), and area Four starts on draw 25 (0.0, gang01).
    QVERIFY(m.AreaPeds[2].join(u',').startsWith(QStringLiteral("gang14,gang08")));
    QVERIFY(m.AreaPeds[3].join(u',').startsWith(QStringLiteral("gang01,gang14")));
    QVERIFY(m.AreaPeds[4].join(u',').startsWith(QStringLiteral("gang08,gang01")));
    // Slot 5 lies past the listed areas and receives nothing.
    QVERIFY(m.AreaPeds[5].isEmpty());
}

void TestPedGroupsCommands::setComboAndGangWars()
{
    PedGroupsModel m = sampleModel();
    const QString combo = QStringLiteral("b_man1,b_man2,b_man3,b_wom1,b_wom2,b_wom3,b_man1,b_wom1");
    // SetCombo writes the same eight names into every listed area, short and unnamed ones
    // included.
    PedGroupStatus s = m.SetCombo(combo);
    QCOMPARE(s.text, QStringLiteral("Special combination has been completed"));
    for (int i = 0; i < kSampleAreas; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)].join(u','), combo);

    const QString gangs = QStringLiteral("gang01,gang02,gang01,gang02,gang03,gang04,gang03,gang04");
    // FixGangWars writes the given list to every area and puts the description into its message.
    s = m.FixGangWars(gangs, QStringLiteral("mafia vs triads"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("Liberty City is now a fight between the mafia vs triads!"));
    for (int i = 0; i < kSampleAreas; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)].join(u','), gangs);

    // The empty "Set Peds" item of an info.ini without combinations wipes nothing.
    s = m.SetCombo(QString());
    // An empty combination is refused, so a menu item without content cannot clear the areas.
    QCOMPARE(s.kind, QStringLiteral("error"));
    QVERIFY(!s.changed);
    QCOMPARE(m.AreaPeds[2].join(u','), gangs);
}

void TestPedGroupsCommands::refusesCombinationTheSaveRefuses_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("error");

    // A combination is checked like an area being saved. It needs exactly eight names, none empty,
    // and none holding a blank, a tab, a '#', or a character the file cannot hold. Ped positions
    // in the message count from 1.
    QTest::newRow("seven peds") << "cop,cop,cop,cop,cop,cop,cop"
                                << "The combination 'cop,cop,cop,cop,cop,cop,cop' has 7 of its eight peds";
    QTest::newRow("blank from a tilde") << "cop,cop,b man,cop,cop,cop,cop,cop"
                                        << "The combination 'cop,cop,b man,cop,cop,cop,cop,cop', ped 3 'b man' holds "
                                           "a blank, tab or '#'";
    QTest::newRow("empty ped") << "cop,,cop,cop,cop,cop,cop,cop"
                               << "The combination 'cop,,cop,cop,cop,cop,cop,cop', ped 2 is empty";
    QTest::newRow("wide character") << QStringLiteral("cop,cop,cop,cop,cop,cop,cop,\u4e2d")
                                    << QStringLiteral("The combination 'cop,cop,cop,cop,cop,cop,cop,\u4e2d', ped 8 "
                                                      "'\u4e2d' holds the character '\u4e2d', which the file cannot "
                                                      "hold");
}

void TestPedGroupsCommands::refusesCombinationTheSaveRefuses()
{
    QFETCH(QString, combo);
    QFETCH(QString, error);
    PedGroupsModel m = sampleModel();
    const auto before = m.AreaPeds;
    // SetCombo and FixGangWars apply the same check with the same error text, and both leave the
    // table as it was.
    for (const PedGroupStatus &s : {m.SetCombo(combo), m.FixGangWars(combo, QStringLiteral("x vs y"))}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(s.text, error);
        QVERIFY(!s.changed);
    }
    QCOMPARE(m.AreaPeds, before);
}

void TestPedGroupsCommands::replace()
{
    PedGroupsModel m = sampleModel();
    // Area Three gets a ninth name here, so the replace must reach past the eighth place.
    m.AreaPeds[2] = QStringLiteral("cop,cop,cop,cop,cop,cop,cop,gang01,gang01").split(u',');
    PedGroupStatus s = m.Replace(QStringLiteral("gang01"), QStringLiteral("gang02"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    // The count is areas changed out of areas listed: Two, Three and Five hold "gang01", and One
    // and the unnamed area do not.
    QCOMPARE(s.text, QStringLiteral("'gang01' has been replaced with 'gang02' in 3 of 5 areas"));
    QCOMPARE(m.AreaPeds[0].join(u','), kOne);
    // Only exact matches change: "Gang01" and "gang01x" stay.
    QCOMPARE(m.AreaPeds[1].join(u','), QStringLiteral("gang02,cop,Gang01,gang01x,cop,cop,cop,gang02"));
    // A ninth name shares the eighth box, and the game reads it as a name of its own.
    QCOMPARE(m.AreaPeds[2].join(u','), QStringLiteral("cop,cop,cop,cop,cop,cop,cop,gang02,gang02"));
    // The area after the one without a name is reached.
    QCOMPARE(m.AreaPeds[4].join(u','), QStringLiteral("swat,swat,swat,swat,swat,swat,swat,gang02"));

    s = m.Replace(QStringLiteral("medic"), QStringLiteral("fbi"));
    // "medic" appears in area One and in the unnamed area, which gives 2 of 5.
    QCOMPARE(s.text, QStringLiteral("'medic' has been replaced with 'fbi' in 2 of 5 areas"));
    QCOMPARE(m.AreaPeds[3].join(u','), QStringLiteral("fbi,fbi,fbi,fbi,fbi,fbi,fbi,fbi"));

    // A name found nowhere is an error and changes nothing.
    const auto before = m.AreaPeds;
    s = m.Replace(QStringLiteral("army"), QStringLiteral("cop"));
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("No area holds the ped 'army'"));
    QCOMPARE(m.AreaPeds, before);
    // Only whole names are compared: "gang02,gang02" is none of them.
    QCOMPARE(m.Replace(QStringLiteral("gang02,gang02"), QStringLiteral("cop")).kind, QStringLiteral("error"));
    // Replacing a name with itself is reported as info, not an error, with changed false.
    s = m.Replace(QStringLiteral("cop"), QStringLiteral("cop"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("'cop' is the ped to replace and the new one: nothing changed"));
    QVERIFY(!s.changed);
    QCOMPARE(m.AreaPeds, before);

    // A name typed with a comma is one name: never split, never half replaced.
    m = sampleModel();
    // A single stored entry holding a comma, as if typed into one box.
    m.AreaPeds[0][1] = QStringLiteral("cop,swat");
    QCOMPARE(m.Replace(QStringLiteral("swat"), QStringLiteral("fbi")).kind, QStringLiteral("info"));
    // A replace of "swat" leaves the entry "cop,swat" alone and changes only the separate "swat"
    // entries.
    QCOMPARE(m.AreaPeds[0], (QStringList{"cop", "cop,swat", "fbi", "fbi", "medic", "medic", "cop", "cop"}));
    // Replacing the whole entry works, because "cop,swat" is matched as one name.
    QCOMPARE(m.Replace(QStringLiteral("cop,swat"), QStringLiteral("cop")).kind, QStringLiteral("info"));
    QCOMPARE(m.AreaPeds[0].join(u','), QStringLiteral("cop,cop,fbi,fbi,medic,medic,cop,cop"));
}

void TestPedGroupsCommands::setAreaAndLiberty()
{
    PedGroupsModel m = sampleModel();
    // SetArea fills all eight places of one area, so area Three grows from three peds to eight.
    PedGroupStatus s = m.SetArea(2, QStringLiteral("medic"));
    QCOMPARE(s.text, QStringLiteral("All peds in this area changed to 'medic'"));
    QCOMPARE(m.AreaPeds[2].join(u','), QStringLiteral("medic,medic,medic,medic,medic,medic,medic,medic"));
    QCOMPARE(m.AreaPeds[0].join(u','), kOne);
    // The unnamed area can be set like any other.
    QVERIFY(m.SetArea(3, QStringLiteral("cop")).changed);
    QCOMPARE(m.AreaPeds[3].join(u','), QStringLiteral("cop,cop,cop,cop,cop,cop,cop,cop"));

    const auto before = m.AreaPeds;
    // A name missing from KnownPeds is refused by both commands with the same message shape.
    // Because matching uses case, "Medic" is refused as well.
    for (const PedGroupStatus &refused : {m.SetArea(0, QStringLiteral("Medic")), m.SetLiberty(QStringLiteral("army"))}) {
        QCOMPARE(refused.kind, QStringLiteral("error"));
        QVERIFY(refused.text.startsWith(QStringLiteral("Could not find the pedestrian '")));
        QVERIFY(refused.text.endsWith(QStringLiteral("'.")));
    }
    QCOMPARE(m.AreaPeds, before);

    // SetLiberty fills every listed area with eight copies of the name, but leaves the slots past
    // them empty.
    s = m.SetLiberty(QStringLiteral("swat"));
    QCOMPARE(s.text, QStringLiteral("All peds changed to 'swat'"));
    for (int i = 0; i < kSampleAreas; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)].join(u','),
                 QStringLiteral("swat,swat,swat,swat,swat,swat,swat,swat"));
    QVERIFY(m.AreaPeds[kSampleAreas].isEmpty());
}

void TestPedGroupsCommands::refusesPedTheSaveRefuses_data()
{
    QTest::addColumn<QString>("ped");
    QTest::addColumn<QString>("why");

    // Each row gives the reason text that Replace, SetArea and SetLiberty all put into their
    // errors.
    QTest::newRow("two words") << "two words" << "'two words' holds a blank, tab or '#'";
    QTest::newRow("hash") << "a#b" << "'a#b' holds a blank, tab or '#'";
    // A comma is refused in a new ped, since the game would read it as two names.
    QTest::newRow("comma") << "a,b" << "'a,b' holds a comma, which the game reads as two names";
    QTest::newRow("tab") << "a\tb" << "'a\tb' holds a blank, tab or '#'";
    QTest::newRow("wide character") << QStringLiteral("\u4e2d")
                                    << QStringLiteral("'\u4e2d' holds the character '\u4e2d', which the file cannot "
                                                      "hold");
}

void TestPedGroupsCommands::refusesPedTheSaveRefuses()
{
    // Each would make every later save refuse the file.
    QFETCH(QString, ped);
    QFETCH(QString, why);
    PedGroupsModel m = sampleModel();
    const auto before = m.AreaPeds;
    // Replace checks the new name even though "cop" is found. The message names the ped being
    // replaced, then the reason.
    PedGroupStatus s = m.Replace(QStringLiteral("cop"), ped);
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("Cannot replace 'cop': the new pedestrian ") + why);
    QVERIFY(!s.changed);

    // A hand-edited info.ini can make such a name known; it is refused all the same.
    m.KnownPeds << ped;
    for (const PedGroupStatus &refused : {m.SetArea(0, ped), m.SetLiberty(ped)}) {
        QCOMPARE(refused.kind, QStringLiteral("error"));
        QCOMPARE(refused.text, QStringLiteral("The pedestrian ") + why);
        QVERIFY(!refused.changed);
    }
    QCOMPARE(m.AreaPeds, before);
}

void TestPedGroupsCommands::createArea()
{
    PedGroupsModel m;
    // Thirty-six named areas with area 1 holding kOne, so the next free slot is 36.
    for (int i = 0; i < 36; ++i) {
        m.AreaNames[static_cast<std::size_t>(i)] = QStringLiteral("Area %1").arg(i + 1);
        m.AreaPeds[static_cast<std::size_t>(i)] = (i == 0 ? kOne : QStringLiteral("x,x,x,x,x,x,x,x")).split(u',');
    }
    int index = 0;
    // Commas and "#" are dropped from the name, and the new area copies area 1's peds. index
    // receives the zero-based slot (36), while the message counts from 1 ('37').
    PedGroupStatus s = m.CreateArea(QStringLiteral("Docks, North#"), index);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("New area 'Docks North' created as area number '37'"));
    QCOMPARE(index, 36);
    QCOMPARE(m.AreaNames[36], QStringLiteral("Docks North"));
    QCOMPARE(m.AreaPeds[36].join(u','), kOne);

    // A comma typed into area 1's boxes comes along: mended in area 1 only,
    // the save still refuses the copy, naming it.
    QStringList boxes = kOne.split(u',');
    boxes[1] = QStringLiteral("male,02");
    m.storeBoxes(0, boxes);
    // The copy takes area 1's stored entries, the comma included.
    QCOMPARE(m.CreateArea(QStringLiteral("Copy"), index).kind, QStringLiteral("info"));
    QCOMPARE(index, 37);
    QCOMPARE(m.AreaPeds[37], boxes);
    // With area 1 restored, the only refusal left is the copy in slot 37, which the message calls
    // #38.
    m.storeBoxes(0, kOne.split(u','));
    QString text, error;
    QVERIFY(!m.fileText(text, error));
    QCOMPARE(error, QStringLiteral("Area 'Copy' #38, ped 2 'male,02' holds a comma, which the game reads as two names"));
    // Once the copy's peds are replaced with valid names, the save succeeds.
    m.AreaPeds[37] = kOne.split(u',');
    QVERIFY2(m.fileText(text, error), qPrintable(error));
    // Clearing the name and peds unlists slot 37, which leaves 37 listed areas for the last check.
    m.AreaNames[37].clear();
    m.AreaPeds[37].clear();

    // Nothing left after removing commas and "#": nothing happens, nothing is said.
    s = m.CreateArea(QStringLiteral(",#,"), index);
    QVERIFY(s.kind.isEmpty());
    // index is set to -1 when no area is made.
    QCOMPARE(index, -1);
    QCOMPARE(m.listedAreas(), 37);
}

void TestPedGroupsCommands::createAreaWithoutRoom()
{
    PedGroupsModel m = sampleModel();
    // The area without a name keeps its peds: the new one goes after the last area.
    QString error;
    // The unnamed slot 3 counts as in use because it holds peds, so the first free slot is 5.
    QCOMPARE(m.newAreaIndex(error), kSampleAreas);
    int index = 0;
    const auto before = m.AreaPeds;
    PedGroupStatus s = m.CreateArea(QStringLiteral("New"), index);
    QCOMPARE(s.text, QStringLiteral("New area 'New' created as area number '6'"));
    QCOMPARE(index, kSampleAreas);
    QCOMPARE(m.AreaPeds[3], before[3]);
    QVERIFY(m.AreaNames[3].isEmpty());
    QCOMPARE(m.listedAreas(), kSampleAreas + 1);

    // Naming every slot leaves none free, and newAreaIndex then returns -1 with an error.
    for (int i = 0; i < kAreaSlots; ++i)
        m.AreaNames[static_cast<std::size_t>(i)] = QStringLiteral("A");
    QCOMPARE(m.newAreaIndex(error), -1);
    QCOMPARE(error, QStringLiteral("Cannot create a new area: all 100 areas are in use"));
}

void TestPedGroupsCommands::commandsWithoutAreas()
{
    PedGroupsModel m;
    m.KnownPeds = {QStringLiteral("cop")};
    const auto source = fixedSource({0.5});
    // The check for listed areas comes before any other check. So even a one-name combination, or
    // gang-war text that would otherwise be refused, reports that there are no areas.
    const PedGroupStatus all[] = {m.RandomizeArea(0, source),  m.RandomizeLiberty(source),
                                  m.SetCombo(QStringLiteral("cop")), m.FixGangWars(QStringLiteral("a"), QStringLiteral("b")),
                                  m.SetGangWars(source),       m.Replace(QStringLiteral("cop"), QStringLiteral("swat")),
                                  m.SetArea(0, QStringLiteral("cop")), m.SetLiberty(QStringLiteral("cop"))};
    for (const PedGroupStatus &s : all) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(s.text, QStringLiteral("There are no areas to change"));
    }
    QVERIFY(m.AreaPeds[0].isEmpty());
    // An empty table has no ped to find unknown, so the scan reports info.
    QCOMPARE(m.ErrorScan().kind, QStringLiteral("info"));
    // The first area of an empty table is area 1.
    int index = -1;
    QCOMPARE(m.CreateArea(QStringLiteral("First"), index).text,
             QStringLiteral("New area 'First' created as area number '1'"));
    QCOMPARE(index, 0);
}

// Runs the tests without a GUI application object. The moc include supplies the Q_OBJECT code for
// the class declared in this .cpp.
QTEST_GUILESS_MAIN(TestPedGroupsCommands)
#include "tst_pedgroupscommands.moc"
