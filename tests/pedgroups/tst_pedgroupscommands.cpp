#include "pedgroups/model/pedgroupsmodel.h"

#include <QtTest>

using namespace tq;

namespace {

// A generator that hands out the given fractions in turn, again and again.
RandomSource fixedSource(QList<double> values)
{
    auto i = std::make_shared<qsizetype>(0);
    return [values, i] { return values[(*i)++ % values.size()]; };
}

// Areas One, Two and Three, an unlisted area after an empty name, and four known peds.
PedGroupsModel sampleModel()
{
    PedGroupsModel m;
    m.KnownPeds = {QStringLiteral("cop"), QStringLiteral("swat"), QStringLiteral("medic"), QStringLiteral("gang01")};
    m.AreaNames[0] = QStringLiteral("One");
    m.AreaPeds[0] = QStringLiteral("cop,cop,swat,swat,medic,medic,cop,cop");
    m.AreaNames[1] = QStringLiteral("Two");
    m.AreaPeds[1] = QStringLiteral("gang01,cop,Gang01,gang01x,cop,cop,cop,gang01");
    m.AreaNames[2] = QStringLiteral("Three");
    m.AreaPeds[2] = QStringLiteral("swat,swat,swat");
    m.AreaPeds[4] = QStringLiteral("medic,medic,medic,medic,medic,medic,medic,medic"); // after the unnamed slot 4
    return m;
}

const QString kOne = QStringLiteral("cop,cop,swat,swat,medic,medic,cop,cop");

} // namespace

class TestPedGroupsCommands : public QObject
{
    Q_OBJECT

private slots:
    void errorScan_data();
    void errorScan();
    void randomizeArea();
    void randomizeLiberty();
    void randomWithoutKnownPeds();
    void setGangWars();
    void setComboAndGangWars();
    void replace();
    void setAreaAndLiberty();
    void createArea();
    void createAreaWithoutRoom();
    void commandsWithoutAreas();
};

void TestPedGroupsCommands::errorScan_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("peds");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("all known") << 1 << "cop,cop,cop,cop,cop,cop,cop,cop" << "info"
                               << "All peds in all areas exist. No errors found";
    QTest::newRow("gang15 third") << 1 << "cop,cop,gang15,cop,cop,cop,cop,cop" << "error"
                                  << "The pedestrian 'gang15' does not exist. This is ped number '3' in 'Two'";
    QTest::newRow("case counts") << 1 << "cop,cop,cop,cop,cop,cop,cop,COP" << "error"
                                 << "The pedestrian 'COP' does not exist. This is ped number '8' in 'Two'";
    // Six names: five, two empty places, and the sixth in the eighth place.
    QTest::newRow("six names") << 1 << "cop,cop,cop,cop,cop,swat" << "error"
                               << "The pedestrian '' does not exist. This is ped number '6' in 'Two'";
    // Unlisted areas are scanned too.
    QTest::newRow("unlisted") << 4 << "cop,cop,cop,cop,cop,cop,cop,army" << "error"
                              << "The pedestrian 'army' does not exist. This is ped number '8' in ''";
}

void TestPedGroupsCommands::errorScan()
{
    QFETCH(int, slot);
    QFETCH(QString, peds);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    PedGroupsModel m = sampleModel();
    for (QString &p : m.AreaPeds) {
        if (!p.isEmpty())
            p = QStringLiteral("cop,swat,medic,gang01,cop,swat,medic,gang01");
    }
    m.AreaPeds[static_cast<std::size_t>(slot)] = peds;
    const PedGroupStatus s = m.ErrorScan();
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.text, text);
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
    QCOMPARE(m.AreaPeds[1], QStringLiteral("cop,swat,medic,gang01,gang01,cop,swat,gang01"));
    QCOMPARE(m.AreaPeds[0], before[0]);
    QCOMPARE(m.AreaPeds[2], before[2]);
}

void TestPedGroupsCommands::randomizeLiberty()
{
    PedGroupsModel m = sampleModel();
    const QString unlisted = m.AreaPeds[4];
    const PedGroupStatus s = m.RandomizeLiberty(fixedSource({0.0, 0.5}));
    QCOMPARE(s.text, QStringLiteral("Random peds have been placed in all areas"));
    // Every listed area, the damaged one included, gets eight peds.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)], QStringLiteral("cop,medic,cop,medic,cop,medic,cop,medic"));
    QCOMPARE(m.AreaPeds[4], unlisted);
}

void TestPedGroupsCommands::randomWithoutKnownPeds()
{
    PedGroupsModel m = sampleModel();
    m.KnownPeds.clear();
    const auto before = m.AreaPeds;
    for (const PedGroupStatus &s : {m.RandomizeArea(0, fixedSource({0.5})), m.RandomizeLiberty(fixedSource({0.5}))}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QVERIFY(s.text.startsWith(QStringLiteral("There are no known peds to choose from")));
        QVERIFY(!s.changed);
    }
    QCOMPARE(m.AreaPeds, before);
}

void TestPedGroupsCommands::setGangWars()
{
    PedGroupsModel m = sampleModel();
    // Int(r x 14) + 1: 0.0 gives gang01, 0.99 gang14, 0.5 gang08.
    const PedGroupStatus s = m.SetGangWars(fixedSource({0.0, 0.99, 0.5}));
    QCOMPARE(s.text, QStringLiteral("Gang wars have been created all over Liberty City"));
    QCOMPARE(m.AreaPeds[0], QStringLiteral("gang01,gang14,gang08,gang01,gang14,gang08,gang01,gang14"));
    QCOMPARE(m.AreaPeds[1], QStringLiteral("gang08,gang01,gang14,gang08,gang01,gang14,gang08,gang01"));
    QVERIFY(m.AreaPeds[2].startsWith(QStringLiteral("gang14,gang08")));
    QVERIFY(m.AreaPeds[4].startsWith(QStringLiteral("medic")));
}

void TestPedGroupsCommands::setComboAndGangWars()
{
    PedGroupsModel m = sampleModel();
    const QString combo = QStringLiteral("b_man1,b_man2,b_man3,b_wom1,b_wom2,b_wom3,b_man1,b_wom1");
    PedGroupStatus s = m.SetCombo(combo);
    QCOMPARE(s.text, QStringLiteral("Special combination has been completed"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)], combo);
    QVERIFY(m.AreaPeds[4].startsWith(QStringLiteral("medic")));

    s = m.FixGangWars(QStringLiteral("gang01,gang02"), QStringLiteral("mafia vs triads"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("Liberty City is now a fight between the mafia vs triads!"));
    QCOMPARE(m.AreaPeds[2], QStringLiteral("gang01,gang02"));

    // The empty "Set Peds" item of an info.ini without combinations wipes nothing.
    s = m.SetCombo(QString());
    QCOMPARE(s.kind, QStringLiteral("error"));
    QVERIFY(!s.changed);
    QCOMPARE(m.AreaPeds[2], QStringLiteral("gang01,gang02"));
}

void TestPedGroupsCommands::replace()
{
    PedGroupsModel m = sampleModel();
    m.AreaPeds[2] = QStringLiteral("cop,cop,cop,cop,cop,cop,cop,gang01,gang01");
    const QString unlisted = m.AreaPeds[4];
    PedGroupStatus s = m.Replace(QStringLiteral("gang01"), QStringLiteral("gang02"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("'gang01' has been replaced with 'gang02'"));
    QCOMPARE(m.AreaPeds[0], kOne);
    QCOMPARE(m.AreaPeds[1], QStringLiteral("gang02,cop,Gang01,gang01x,cop,cop,cop,gang02"));
    // A ninth name shares the eighth place: "gang01,gang01" is not "gang01".
    QCOMPARE(m.AreaPeds[2], QStringLiteral("cop,cop,cop,cop,cop,cop,cop,gang01,gang01"));
    QCOMPARE(m.AreaPeds[4], unlisted);

    const auto before = m.AreaPeds;
    s = m.Replace(QStringLiteral("army"), QStringLiteral("cop"));
    QCOMPARE(s.kind, QStringLiteral("error"));
    QCOMPARE(s.text, QStringLiteral("No area holds the ped 'army'"));
    QCOMPARE(m.AreaPeds, before);
}

void TestPedGroupsCommands::setAreaAndLiberty()
{
    PedGroupsModel m = sampleModel();
    PedGroupStatus s = m.SetArea(2, QStringLiteral("medic"));
    QCOMPARE(s.text, QStringLiteral("All peds in this area changed to 'medic'"));
    QCOMPARE(m.AreaPeds[2], QStringLiteral("medic,medic,medic,medic,medic,medic,medic,medic"));
    QCOMPARE(m.AreaPeds[0], kOne);

    const auto before = m.AreaPeds;
    for (const PedGroupStatus &refused : {m.SetArea(0, QStringLiteral("Medic")), m.SetLiberty(QStringLiteral("army"))}) {
        QCOMPARE(refused.kind, QStringLiteral("error"));
        QVERIFY(refused.text.startsWith(QStringLiteral("Could not find the pedestrian '")));
        QVERIFY(refused.text.endsWith(QStringLiteral("'.")));
    }
    QCOMPARE(m.AreaPeds, before);

    s = m.SetLiberty(QStringLiteral("swat"));
    QCOMPARE(s.text, QStringLiteral("All peds changed to 'swat'"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m.AreaPeds[static_cast<std::size_t>(i)], QStringLiteral("swat,swat,swat,swat,swat,swat,swat,swat"));
    QVERIFY(m.AreaPeds[4].startsWith(QStringLiteral("medic")));
}

void TestPedGroupsCommands::createArea()
{
    PedGroupsModel m;
    for (int i = 0; i < 36; ++i) {
        m.AreaNames[static_cast<std::size_t>(i)] = QStringLiteral("Area %1").arg(i + 1);
        m.AreaPeds[static_cast<std::size_t>(i)] = i == 0 ? kOne : QStringLiteral("x,x,x,x,x,x,x,x");
    }
    int index = 0;
    PedGroupStatus s = m.CreateArea(QStringLiteral("Docks, North#"), index);
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("New area 'Docks North' created as area number '37'"));
    QCOMPARE(index, 36);
    QCOMPARE(m.AreaNames[36], QStringLiteral("Docks North"));
    QCOMPARE(m.AreaPeds[36], kOne);

    // Nothing left after removing commas and "#": nothing happens, nothing is said.
    s = m.CreateArea(QStringLiteral(",#,"), index);
    QVERIFY(s.kind.isEmpty());
    QCOMPARE(index, -1);
    QCOMPARE(m.listedAreas(), 37);
}

void TestPedGroupsCommands::createAreaWithoutRoom()
{
    PedGroupsModel m = sampleModel();
    // Slot 4 has no name and no peds: the next area goes there.
    QString error;
    QCOMPARE(m.newAreaIndex(error), 3);
    // An area without a name ends the list: taking its slot would overwrite it.
    m.AreaPeds[3] = kOne;
    QCOMPARE(m.newAreaIndex(error), -1);
    QCOMPARE(error, QStringLiteral("Cannot create a new area: area number '4' has peds but no name, and the area list "
                                   "ends before it"));
    int index = 0;
    const auto before = m.AreaPeds;
    QCOMPARE(m.CreateArea(QStringLiteral("New"), index).kind, QStringLiteral("error"));
    QCOMPARE(m.AreaPeds, before);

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
    const PedGroupStatus all[] = {m.RandomizeArea(0, source),  m.RandomizeLiberty(source),
                                  m.SetCombo(QStringLiteral("cop")), m.FixGangWars(QStringLiteral("a"), QStringLiteral("b")),
                                  m.SetGangWars(source),       m.Replace(QStringLiteral("cop"), QStringLiteral("swat")),
                                  m.SetArea(0, QStringLiteral("cop")), m.SetLiberty(QStringLiteral("cop"))};
    for (const PedGroupStatus &s : all) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QCOMPARE(s.text, QStringLiteral("There are no areas to change"));
    }
    QVERIFY(m.AreaPeds[0].isEmpty());
    QCOMPARE(m.ErrorScan().kind, QStringLiteral("info"));
    // The first area of an empty table is area 1.
    int index = -1;
    QCOMPARE(m.CreateArea(QStringLiteral("First"), index).text,
             QStringLiteral("New area 'First' created as area number '1'"));
    QCOMPARE(index, 0);
}

QTEST_GUILESS_MAIN(TestPedGroupsCommands)
#include "tst_pedgroupscommands.moc"
