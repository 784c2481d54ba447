// The Options > "Default.IDE" commands on the tables, without a window.
#include "objects/model/idemodel.h"
#include "platform/model/numbers.h"

#include <functional>

#include <QtTest>

using namespace tq;
using C = CarDef;
using P = PedDef;

namespace {
// Fills the first eleven fields of a car record in order: the game name goes in both the first and
// the fifth field, and the texture, class, frequency and wheel scale fill their slots between
// fixed values. A caller that passes {} gets an empty field, not the default: car("TAXI", {},
// "taxi") leaves the texture empty.
Definition car(const QString &gameName, const QString &txd = QStringLiteral("txd"),
               const QString &vclass = QStringLiteral("ignore"), const QString &frequency = QStringLiteral("0"),
               const QString &wheelScale = QStringLiteral("0.7"))
{
    Definition d;
    const QStringList f = {gameName, txd, QStringLiteral("car"), QStringLiteral("HID"), gameName, vclass, frequency,
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("160"), wheelScale};
    // Definition is indexed by std::size_t, so the int loop counter is cast. Fields past the
    // eleventh keep whatever a default Definition holds.
    for (int k = 0; k < f.size(); ++k)
        d[static_cast<std::size_t>(k)] = f[k];
    return d;
}

// Fills the first six fields of a ped record: the name goes in the first three, then the ped type,
// the fixed "man", and the vehicle mask given as text.
Definition ped(const QString &name, const QString &type, const QString &mask)
{
    Definition d;
    const QStringList f = {name, name, name, type, QStringLiteral("man"), mask};
    for (int k = 0; k < f.size(); ++k)
        d[static_cast<std::size_t>(k)] = f[k];
    return d;
}

// Every record of a table, for "nothing else changed".
QList<Definition> all(const DefTable &t)
{
    QList<Definition> r;
    // Walks every id from info().first to info().last, both included, so list position k holds id
    // first + k. Comparing two such lists checks every slot, including empty ones.
    for (int id = t.info().first; id <= t.info().last; ++id)
        r << t[id];
    return r;
}
} // namespace

// Each slot builds its own IdeModel, so no slot depends on another or on the order they run in.
class IdeCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void listVehicles();
    void listVehiclesOfNoClass();
    void extremeTires();
    void extremeTiresWithoutScales();
    void incSecuricarAndMrWhoopee();
    void missingVehicleIsAnError();
    void incFrq();
    void enableGangCars();
    void makeNormal_data();
    void makeNormal();
    void ped2Criminal();
    void drivingMasks();
    void pedCommandsWithoutPeds();
    void commandsWriteWholeNumbers();
    void repeatedCommandsSayNothingChanged();
};

void IdeCommandsTest::listVehicles()
{
    IdeModel m;
    // The class match keeps upper-case names; the expected output shows them printed with only the
    // first letter capitalised, "TAXI" as "Taxi", in id order.
    m.CarDefs[110] = car(QStringLiteral("TAXI"), {}, QStringLiteral("taxi"));
    m.CarDefs[128] = car(QStringLiteral("cabbie"), {}, QStringLiteral("taxi"));
    // The worker-class bus at 100 must not appear, because only class "taxi" is asked for.
    m.CarDefs[100] = car(QStringLiteral("bus"), {}, QStringLiteral("worker"));
    // A slot without a game name is no vehicle, whatever its class.
    m.CarDefs[120][C::Class] = QStringLiteral("taxi");
    int count = -1;
    // Lines end in CR LF; each hit is the name, a tab, a space and the id in brackets, followed by
    // a blank line and the count.
    QCOMPARE(m.ListVehicles(QStringLiteral("taxi"), &count),
             QStringLiteral("Vehicles found for 'taxi':  \r\n\r\nTaxi\t [110]\r\nCabbie\t [128]\r\n\r\n2 vehicles found."));
    QCOMPARE(count, 2);
}

void IdeCommandsTest::listVehiclesOfNoClass()
{
    IdeModel m;
    m.CarDefs[110] = car(QStringLiteral("taxi"), {}, QStringLiteral("taxi"));
    int count = -1;
    // The class match is case-sensitive, so "Taxi" finds the "taxi" record nowhere; the empty
    // result still keeps the blank line where the list would be.
    QCOMPARE(m.ListVehicles(QStringLiteral("Taxi"), &count),
             QStringLiteral("Vehicles found for 'Taxi':  \r\n\r\n\r\n0 vehicles found."));
    QCOMPARE(count, 0);
}

void IdeCommandsTest::extremeTires()
{
    IdeModel m;
    m.CarDefs[90] = car(QStringLiteral("a"));
    // The record has empty texture, class, frequency and wheel scale; an empty scale must stay
    // empty, so only records that carry a scale get the new one.
    m.CarDefs[95] = car(QStringLiteral("boat"), {}, {}, {}, QString());
    m.CarDefs[96][C::WheelScale] = QStringLiteral("0.7"); // no game name: not in the file
    const IdeStatus s = m.ExtremeTires(QStringLiteral("2.2"));
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("Extreme tire mode enabled"));
    QVERIFY(s.changed);
    QCOMPARE(m.CarDefs[90][C::WheelScale], QStringLiteral("2.2"));
    QVERIFY(m.CarDefs[95][C::WheelScale].isEmpty());
    // Slot 96 has a scale but no game name, and the command leaves it untouched.
    QCOMPARE(m.CarDefs[96][C::WheelScale], QStringLiteral("0.7"));
}

void IdeCommandsTest::extremeTiresWithoutScales()
{
    IdeModel m;
    m.CarDefs[95] = car(QStringLiteral("boat"), {}, {}, {}, QString());
    // The only car has no scale to set, so the command reports an error and nothing changed.
    const IdeStatus s = m.ExtremeTires(QStringLiteral("1.7"));
    QCOMPARE(s.kind, QStringLiteral("error"));
    QVERIFY(!s.changed);
}

void IdeCommandsTest::incSecuricarAndMrWhoopee()
{
    IdeModel m;
    m.CarDefs[118] = car(QStringLiteral("securica"), {}, QStringLiteral("special"), QStringLiteral("2"));
    m.CarDefs[113] = car(QStringLiteral("mrwhoop"), {}, QStringLiteral("special"), QStringLiteral("1"));
    // Copied before the first command to prove that IncSecuricar touches only record 118.
    const Definition before113 = m.CarDefs[113];
    IdeStatus s = m.IncSecuricar();
    QCOMPARE(s.text, QStringLiteral("The Securicar will appear more in Liberty City."));
    QCOMPARE(m.CarDefs[118][C::Frequency], QStringLiteral("100"));
    // The Securicar keeps its class; only its frequency changes. The van below also gets level 7
    // and class poorfamily.
    QCOMPARE(m.CarDefs[118][C::Class], QStringLiteral("special"));
    QCOMPARE(m.CarDefs[113], before113);
    s = m.IncMrWhoopee();
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("The MrWhoopee IceCream Van will appear more in Liberty City."));
    QCOMPARE(m.CarDefs[113][C::Frequency], QStringLiteral("100"));
    QCOMPARE(m.CarDefs[113][C::Level], QStringLiteral("7"));
    QCOMPARE(m.CarDefs[113][C::Class], QStringLiteral("poorfamily"));
    // A second run changes nothing further.
    QVERIFY(!m.IncMrWhoopee().changed);
}

void IdeCommandsTest::missingVehicleIsAnError()
{
    IdeModel m;
    m.CarDefs[90] = car(QStringLiteral("a"));
    const QList<Definition> before = all(m.CarDefs);
    // Both commands run, left to right, while the braced list is built, before the loop checks
    // either status.
    for (const IdeStatus &s : {m.IncSecuricar(), m.IncMrWhoopee()}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QVERIFY2(s.text.contains(QStringLiteral("not in the file")), qPrintable(s.text));
    }
    // An error must leave every slot, filled or empty, exactly as it was.
    QCOMPARE(all(m.CarDefs), before);
}

void IdeCommandsTest::incFrq()
{
    IdeModel m;
    // Frequencies 25, empty and 3 show three outcomes: 25 drops to 1, the empty one stays empty,
    // and 3 becomes 100 with class poorfamily and level 7.
    m.CarDefs[90] = car(QStringLiteral("a"), {}, QStringLiteral("big"), QStringLiteral("25"));
    m.CarDefs[91] = car(QStringLiteral("b"), {}, QStringLiteral("big"), QString());
    m.CarDefs[92] = car(QStringLiteral("c"), {}, QStringLiteral("big"), QStringLiteral("3"));
    m.CarDefs[105] = car(QStringLiteral("d"), {}, QStringLiteral("taxi"), QStringLiteral("3"));
    const IdeStatus s = m.IncFrq();
    QCOMPARE(s.kind, QStringLiteral("info"));
    // Ids 101 and 119 are named as missing because the command looks for them and the test leaves
    // them empty.
    QCOMPARE(s.text, QStringLiteral("Faster vehicles will appear more in Liberty City now (vehicles 101 and 119 are not in the file)"));
    QCOMPARE(m.CarDefs[90][C::Frequency], QStringLiteral("1"));
    QVERIFY(m.CarDefs[91][C::Frequency].isEmpty());
    for (const int id : {92, 105}) {
        QCOMPARE(m.CarDefs[id][C::Frequency], QStringLiteral("100"));
        QCOMPARE(m.CarDefs[id][C::Class], QStringLiteral("poorfamily"));
        QCOMPARE(m.CarDefs[id][C::Level], QStringLiteral("7"));
    }
    // The missing ones did not appear.
    QCOMPARE(m.CarDefs[101], Definition());
    QCOMPARE(m.CarDefs[119], Definition());
}

void IdeCommandsTest::enableGangCars()
{
    IdeModel m;
    for (int id = 132; id <= 139; ++id) {
        // Leaving 136 empty checks both the "not in the file" note and that the missing record is
        // not created.
        if (id != 136)
            m.CarDefs[id] = car(QStringLiteral("gang%1").arg(id));
    }
    IdeStatus s = m.EnableGangCars();
    QCOMPARE(s.text, QStringLiteral("All gang cars enabled (vehicle 136 is not in the file)"));
    // The classes for ids 132 to 139 in order; the nullptr for 136 is never read, because that id
    // continues before the lookup.
    const char *classes[] = {"worker", "worker", "executive", "executive", nullptr, "poorfamily", "richfamily", "worker"};
    for (int id = 132; id <= 139; ++id) {
        if (id == 136) {
            QCOMPARE(m.CarDefs[id], Definition());
            continue;
        }
        QCOMPARE(m.CarDefs[id][C::Class], QLatin1String(classes[id - 132]));
        QCOMPARE(m.CarDefs[id][C::Frequency], QStringLiteral("10"));
        QCOMPARE(m.CarDefs[id][C::Level], QStringLiteral("7"));
    }
    IdeModel none;
    s = none.EnableGangCars();
    QCOMPARE(s.kind, QStringLiteral("error"));
    // On an empty model the command fails and the table still matches a fresh model's, so nothing
    // is half written.
    QCOMPARE(all(none.CarDefs), all(IdeModel().CarDefs));
}

void IdeCommandsTest::makeNormal_data()
{
    QTest::addColumn<QString>("carName");
    // 0 matches carName against the game name and 1 against the texture name; "matched" is the id
    // expected to change.
    QTest::addColumn<int>("txd");
    QTest::addColumn<int>("matched"); // -1: none
    QTest::newRow("game name") << QStringLiteral("bfinjc") << 0 << 100;
    // Matching ignores case: "corpse" finds the texture "CORPSE" of record 131.
    QTest::newRow("txd name in capitals") << QStringLiteral("corpse") << 1 << 131;
    // Record 131's game name is "oldheap", so "corpse" in game-name mode finds nothing.
    QTest::newRow("game name is not txd") << QStringLiteral("corpse") << 0 << -1;
    QTest::newRow("missing") << QStringLiteral("toyz") << 0 << -1;
}

void IdeCommandsTest::makeNormal()
{
    QFETCH(QString, carName);
    QFETCH(int, txd);
    QFETCH(int, matched);
    IdeModel m;
    m.CarDefs[100] = car(QStringLiteral("BFINJC"));
    m.CarDefs[131] = car(QStringLiteral("oldheap"), QStringLiteral("CORPSE"));
    // Id 140 matches "bfinjc" as well, but only the first match in id order is changed, so it must
    // stay as built.
    m.CarDefs[140] = car(QStringLiteral("bfinjc")); // a later match stays as it is
    const QList<Definition> before = all(m.CarDefs);
    const IdeStatus s = m.MakeNormal(carName, QStringLiteral("poorfamily"), txd);
    if (matched < 0) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        // The error text quotes the name that was asked for.
        QVERIFY2(s.text.contains(QStringLiteral("'") + carName + QStringLiteral("'")), qPrintable(s.text));
        QCOMPARE(all(m.CarDefs), before);
        return;
    }
    QCOMPARE(s.kind, QStringLiteral("info"));
    QCOMPARE(s.text, QStringLiteral("The '%1' will now be driven by peds on normal roads").arg(carName));
    QCOMPARE(m.CarDefs[matched][C::Class], QStringLiteral("poorfamily"));
    QCOMPARE(m.CarDefs[matched][C::Frequency], QStringLiteral("10"));
    QCOMPARE(m.CarDefs[matched][C::Level], QStringLiteral("7"));
    // all() starts at info().first, so position 140 - 90 is id 140 only while that first id is 90.
    QCOMPARE(m.CarDefs[140], before[140 - 90]);
}

void IdeCommandsTest::ped2Criminal()
{
    IdeModel m;
    m.PedDefs[1] = ped(QStringLiteral("cop"), QStringLiteral("STAT_COP"), QStringLiteral("0"));
    m.PedDefs[7] = ped(QStringLiteral("street1"), QStringLiteral("STAT_STREET_GUY"), QStringLiteral("0"));
    m.PedDefs[8] = ped(QStringLiteral("crook"), QStringLiteral("STAT_CRIMINAL"), QStringLiteral("0"));
    // A type without a model name counts as no ped, so it stays STAT_COP.
    m.PedDefs[9][P::PedType] = QStringLiteral("STAT_COP"); // no model name: not in the file
    IdeStatus s = m.Ped2Criminal();
    QCOMPARE(s.text, QStringLiteral("All peds will now be more aggresive"));
    QVERIFY(s.changed);
    // Cops are left alone, while the street guy at 7 becomes STAT_CRIMINAL.
    QCOMPARE(m.PedDefs[1][P::PedType], QStringLiteral("STAT_COP"));
    QCOMPARE(m.PedDefs[7][P::PedType], QStringLiteral("STAT_CRIMINAL"));
    QCOMPARE(m.PedDefs[9][P::PedType], QStringLiteral("STAT_COP"));
    // Already criminals: said so, nothing changed.
    s = m.Ped2Criminal();
    QCOMPARE(s.kind, QStringLiteral("info"));
    // The repeat finds every value already set and says so in an info status with changed false.
    QCOMPARE(s.text, QStringLiteral("All peds will now be more aggresive; nothing was changed, as the file already had "
                                    "these values"));
    QVERIFY(!s.changed);
}

void IdeCommandsTest::drivingMasks()
{
    IdeModel m;
    // ProsDrive sets the low seven bits of each prostitute's hex mask. 1 | 7F gives 7F, and 80 |
    // 7F gives FF, keeping the high bit.
    m.PedDefs[2] = ped(QStringLiteral("hooker1"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("1"));
    m.PedDefs[3] = ped(QStringLiteral("hooker2"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("80"));
    m.PedDefs[4] = ped(QStringLiteral("hooker3"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("7f"));
    // The type match is case-sensitive, so this lower-case type is skipped by ProsDrive and
    // changed only by AllDrive.
    m.PedDefs[5] = ped(QStringLiteral("lady"), QStringLiteral("stat_prostitute"), QStringLiteral("2"));
    m.PedDefs[6] = ped(QStringLiteral("cop"), QStringLiteral("STAT_COP"), QString());
    // Masks as the game reads them: a "0x" and a sign count.
    m.PedDefs[7] = ped(QStringLiteral("hooker4"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("0x80"));
    m.PedDefs[8] = ped(QStringLiteral("hooker5"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("+7f"));
    m.PedDefs[9] = ped(QStringLiteral("hooker6"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("0X1"));
    IdeStatus s = m.ProsDrive();
    QCOMPARE(s.text, QStringLiteral("Prostitutes will now drive all vehicles."));
    QCOMPARE(m.PedDefs[2][P::VehicleMask], QStringLiteral("7F"));
    QCOMPARE(m.PedDefs[3][P::VehicleMask], QStringLiteral("FF")); // the bit above the seven survives
    // 7f already has all seven bits, so its text is kept as read, lower case and all; +7f below is
    // kept the same way.
    QCOMPARE(m.PedDefs[4][P::VehicleMask], QStringLiteral("7f")); // already all of them
    // "0x80" and "0X1" are read with their prefix and written back bare in capitals: FF and 7F.
    QCOMPARE(m.PedDefs[7][P::VehicleMask], QStringLiteral("FF"));
    QCOMPARE(m.PedDefs[8][P::VehicleMask], QStringLiteral("+7f"));
    QCOMPARE(m.PedDefs[9][P::VehicleMask], QStringLiteral("7F"));
    QCOMPARE(m.PedDefs[5][P::VehicleMask], QStringLiteral("2"));
    s = m.AllDrive();
    QCOMPARE(s.text, QStringLiteral("All peds will now drive all vehicles."));
    QCOMPARE(m.PedDefs[5][P::VehicleMask], QStringLiteral("7F"));
    // An empty mask counts as 0, so AllDrive writes 7F.
    QCOMPARE(m.PedDefs[6][P::VehicleMask], QStringLiteral("7F"));
    // AllDrive only changes peds that are present; slot 10 is not created.
    QCOMPARE(m.PedDefs[10], Definition());
}

void IdeCommandsTest::pedCommandsWithoutPeds()
{
    IdeModel m;
    // Only a player record: Ped2Criminal and ProsDrive both fail without changing it, so the
    // player is not counted as a ped to change.
    m.PedDefs[0] = ped(QStringLiteral("player"), QStringLiteral("STAT_PLAYER"), QStringLiteral("0"));
    for (const IdeStatus &s : {m.Ped2Criminal(), m.ProsDrive()}) {
        QCOMPARE(s.kind, QStringLiteral("error"));
        QVERIFY(!s.changed);
    }
    QCOMPARE(m.PedDefs[0][P::PedType], QStringLiteral("STAT_PLAYER"));
    // AllDrive on a model with no peds at all is an error too.
    QCOMPARE(IdeModel().AllDrive().kind, QStringLiteral("error"));
}

void IdeCommandsTest::commandsWriteWholeNumbers()
{
    // Read values the game reads only in part: a command that changes such a
    // field writes a whole number, one that leaves it keeps it as read.
    QString input = QStringLiteral("cars\r\n");
    for (int id = 90; id <= 159; ++id)
        input += QStringLiteral("%1, m%1, t%1, car, H, g%1, ignore, 1e1, 7.5, 0, 160.0, 0.7\r\n").arg(id);
    input += QStringLiteral("end\r\n");
    IdeModel m;
    QString error;
    // The empty second argument is passed to load as it stands.
    QVERIFY2(m.load(input, {}, error), qPrintable(error));
    m.IncFrq();
    m.IncMrWhoopee();
    m.IncSecuricar();
    m.EnableGangCars();
    m.MakeNormal(QStringLiteral("g140"), QStringLiteral("worker"), 0);
    m.ExtremeTires(QStringLiteral("2.2"));
    for (int id = 90; id <= 159; ++id) {
        for (const int field : {int(C::Frequency), int(C::Level), int(C::Wheels)}) {
            const QString &text = m.CarDefs[id][static_cast<std::size_t>(field)];
            // Each checked field must either equal its text as read or be a whole number as
            // num::isWholeFileNumber sees it.
            QVERIFY2(text == m.CarDefs.asRead(id)[static_cast<std::size_t>(field)] || num::isWholeFileNumber(text),
                     qPrintable(QStringLiteral("vehicle %1: %2").arg(id).arg(text)));
        }
    }
    QCOMPARE(m.CarDefs[140][C::Level], QStringLiteral("7"));
    // Record 141 is hit by no command, so its level stays "7.5" as read, while 140's was rewritten
    // to "7".
    QCOMPARE(m.CarDefs[141][C::Level], QStringLiteral("7.5"));
    QString text;
    // Writing the file must still succeed after every command has run.
    QVERIFY2(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error), qPrintable(error));
}

void IdeCommandsTest::repeatedCommandsSayNothingChanged()
{
    // Run a second time, each preset finds its values set: it must not report a change.
    IdeModel m;
    for (int id = 90; id <= 159; ++id)
        m.CarDefs[id] = car(QStringLiteral("g%1").arg(id));
    // Record 131 gets the texture "corpse" so that MakeNormal in texture mode finds a record to
    // change.
    m.CarDefs[131] = car(QStringLiteral("heap"), QStringLiteral("corpse"));
    m.PedDefs[7] = ped(QStringLiteral("hooker1"), QStringLiteral("STAT_PROSTITUTE"), QStringLiteral("1"));
    // Ped 8 is not a prostitute, so AllDrive still has a mask to change after ProsDrive has
    // already set ped 7.
    m.PedDefs[8] = ped(QStringLiteral("lady"), QStringLiteral("STAT_STREET_GIRL"), QStringLiteral("0x3"));
    const std::function<IdeStatus()> commands[] = {
        [&] { return m.ExtremeTires(QStringLiteral("2.2")); },
        [&] { return m.IncSecuricar(); },
        [&] { return m.IncMrWhoopee(); },
        [&] { return m.IncFrq(); },
        [&] { return m.EnableGangCars(); },
        [&] { return m.MakeNormal(QStringLiteral("corpse"), QStringLiteral("poorfamily"), 1); },
        [&] { return m.ProsDrive(); },
        [&] { return m.AllDrive(); },
        [&] { return m.Ped2Criminal(); },
    };
    // The commands run in list order on one model, so each first run must find something that the
    // earlier commands left unchanged.
    for (const auto &command : commands) {
        const IdeStatus first = command();
        QVERIFY2(first.changed, qPrintable(first.text));
        const IdeStatus again = command();
        QVERIFY(!again.changed);
        QCOMPARE(again.kind, QStringLiteral("info"));
        QVERIFY2(again.text.endsWith(QStringLiteral("; nothing was changed, as the file already had these values")),
                 qPrintable(again.text));
    }
}

// Generates a main that runs the slots without a GUI application; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(IdeCommandsTest)
#include "tst_idecommands.moc"
