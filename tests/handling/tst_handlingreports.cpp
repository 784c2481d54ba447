#include "handling/model/fullcarnames.h"
#include "handling/model/handlingmodel.h"
#include "handling/model/handlingreports.h"
#include "handlingtestdata.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "support/testenv.h"

#include <QLocale>
#include <QSet>
#include <QtTest>

using namespace tq;
using tq::test::TestEnv;
using tq::test::validCar;

namespace {

const QString kDate = QStringLiteral("03/08/2002 09:05:07");

// Five cars chosen so that the lists show ties, text order against number
// order, lower-case names and names too long for their column.
HandlingModel listCars()
{
    struct Car {
        const char *name, *velocity, *acceleration, *mass, *money;
    };
    const Car cars[] = {
        {"IDAHO", "130.0", "25.0", "1700.0", "15000"},
        {"LANDSTAL", "160.0", "100.0", "1700.0", "25000"},
        {"STINGER", "185.0", "100", "1200.5", "9000"},
        {"banshee", "160.5", "30.0", "2500", "125000"},
        {"AVERYLONGCARNAMEXYZ", "160.0", "7.5", "900", "40000.5"},
    };
    HandlingModel model;
    int slot = 0;
    for (const Car &c : cars) {
        HandlingRecord &r = model.car(slot++);
        r = validCar(QString::fromLatin1(c.name));
        r[HandlingRecord::Velocity] = QString::fromLatin1(c.velocity);
        r[HandlingRecord::Acceleration] = QString::fromLatin1(c.acceleration);
        r[HandlingRecord::Mass] = QString::fromLatin1(c.mass);
        r[HandlingRecord::MonetaryValue] = QString::fromLatin1(c.money);
    }
    model.LastCar = slot - 1;
    return model;
}

} // namespace

class TestHandlingReports : public QObject
{
    Q_OBJECT

private slots:
    void checkField_data();
    void checkField();
    void checkFieldWithDecimalComma();
    void errorReport();
    void errorReportWithoutFailures();
    void errorReportReadsAsTheGame_data();
    void errorReportReadsAsTheGame();
    void sortKeyLess_data();
    void sortKeyLess();
    void lists_data();
    void lists();
    void listsAndReportUnderCommaLocale();
    void listsReadAsTheGame_data();
    void listsReadAsTheGame();
    void listFailures();
    void listFileText();
    void outputPaths();
    void fullCarNames();
};

void TestHandlingReports::checkField_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("line");

    QTest::newRow("name of 14") << QStringLiteral("ABCDEFGHIJKLMN") << "Text" << "Name" << 0.0 << 14.0 << QString();
    QTest::newRow("name of 15") << QStringLiteral("ABCDEFGHIJKLMNO") << "Text" << "Name" << 0.0 << 14.0
                                << QStringLiteral("Name [Text]. Range: 0 to 14. Data length '15' is out of range.\r\n");
    QTest::newRow("empty name") << QString() << "Text" << "Name" << 0.0 << 14.0 << QString();
    QTest::newRow("lower bound") << QStringLiteral("0.5") << "Number" << "Traction Multiplier" << 0.5 << 2.0 << QString();
    QTest::newRow("upper bound") << QStringLiteral("2") << "Number" << "Traction Multiplier" << 0.5 << 2.0 << QString();
    QTest::newRow("below") << QStringLiteral("0.49") << "Number" << "Traction Multiplier" << 0.5 << 2.0
                           << QStringLiteral("Traction Multiplier [Number]. Range: 0.5 to 2. '0.49' is out of range.\r\n");
    QTest::newRow("above") << QStringLiteral("2.01") << "Number" << "Traction Multiplier" << 0.5 << 2.0
                           << QStringLiteral("Traction Multiplier [Number]. Range: 0.5 to 2. '2.01' is out of range.\r\n");
    QTest::newRow("letters") << QStringLiteral("fast") << "Number" << "Velocity" << 0.0 << 500.0
                             << QStringLiteral("Velocity [Number]. 'fast' is not a number.\r\n");
    QTest::newRow("number and letters") << QStringLiteral("12kg") << "Number" << "Mass" << 1.0 << 50000.0
                                        << QStringLiteral("Mass [Number]. '12kg' is not a number.\r\n");
    QTest::newRow("empty number") << QString() << "Number" << "Mass" << 1.0 << 50000.0
                                  << QStringLiteral("Mass [Number]. '' is not a number.\r\n");
    QTest::newRow("negative bound") << QStringLiteral("-10") << "Number" << "Center Mass Z" << -10.0 << 10.0 << QString();
    QTest::newRow("below negative") << QStringLiteral("-10.5") << "Number" << "Center Mass Z" << -10.0 << 10.0
                                    << QStringLiteral("Center Mass Z [Number]. Range: -10 to 10. '-10.5' is out of range.\r\n");
    for (const char *text : {"inf", "nan", "-infinity", "1e999", "1,700.0", "0,5"})
        QTest::newRow(text) << QString::fromLatin1(text) << "Number"
                            << "Mass" << 1.0 << 50000.0
                            << QStringLiteral("Mass [Number]. '%1' is not a number.\r\n").arg(QLatin1String(text));
    QTest::newRow("other kind") << QStringLiteral("anything") << "Colour" << "Name" << 0.0 << 1.0 << QString();
}

void TestHandlingReports::checkField()
{
    QFETCH(QString, value);
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, line);
    QCOMPARE(CheckField(value, kind, label, lower, upper), line);
}

void TestHandlingReports::checkFieldWithDecimalComma()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString line = CheckField(QStringLiteral("3"), QStringLiteral("Number"), QStringLiteral("Traction Multiplier"), 0.5, 2);
    const QString notANumber = CheckField(QStringLiteral("x"), QStringLiteral("Text"), QStringLiteral("Name"), 0, 0);
    QLocale::setDefault(saved);
    QCOMPARE(line, QStringLiteral("Traction Multiplier [Number]. Range: 0,5 to 2. '3' is out of range.\r\n"));
    // The file's own numbers use "." whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString mass =
        CheckField(QStringLiteral("1700.0"), QStringLiteral("Number"), QStringLiteral("Mass"), 1, 50000);
    const QString comma =
        CheckField(QStringLiteral("1700,0"), QStringLiteral("Number"), QStringLiteral("Mass"), 1, 50000);
    QLocale::setDefault(saved);
    QCOMPARE(mass, QString());
    QCOMPARE(comma, QStringLiteral("Mass [Number]. '1700,0' is not a number.\r\n"));
    QCOMPARE(notANumber, QStringLiteral("Name [Text]. Range: 0 to 0. Data length '1' is out of range.\r\n"));
}

void TestHandlingReports::errorReport()
{
    HandlingModel model;
    model.car(0) = validCar(QStringLiteral("CLEAN"));
    model.car(1) = validCar(QStringLiteral("BADCAR"));
    model.car(1)[HandlingRecord::Mass] = QStringLiteral("0");
    model.car(1)[HandlingRecord::TractionMultiplier] = QStringLiteral("2.01");
    model.car(1)[HandlingRecord::Velocity] = QStringLiteral("fast");
    // Untested fields do not count.
    model.car(1)[HandlingRecord::Gears] = QStringLiteral("many");
    model.car(2) = validCar(QStringLiteral("ALONGNAMEOVER14"));
    model.car(3) = validCar(QStringLiteral("PASTLASTCAR"));
    model.car(3)[HandlingRecord::Mass] = QStringLiteral("0");
    model.LastCar = 2;

    QCOMPARE(model.errorReportText(kDate),
             QStringLiteral("Errors found in 2 cars. Error report completed on 03/08/2002 09:05:07.\r\n"
                            "\r\n"
                            "BADCAR #2\r\n"
                            "Mass [Number]. Range: 1 to 50000. '0' is out of range.\r\n"
                            "Traction Multiplier [Number]. Range: 0.5 to 2. '2.01' is out of range.\r\n"
                            "Velocity [Number]. 'fast' is not a number.\r\n"
                            "\r\n"
                            "ALONGNAMEOVER14 #3\r\n"
                            "Name [Text]. Range: 0 to 14. Data length '15' is out of range.\r\n"
                            "\r\n"
                            "\r\n"));
}

void TestHandlingReports::errorReportWithoutFailures()
{
    HandlingModel model;
    QCOMPARE(model.errorReportText(kDate),
             QStringLiteral("Errors found in 0 cars. Error report completed on 03/08/2002 09:05:07.\r\n\r\n\r\n"));

    // Every field checked in the report order, each at its bounds.
    HandlingRecord &r = model.car(0);
    r = validCar(QStringLiteral("BOUNDS"));
    for (const ErrorCheck &check : ErrorChecks) {
        if (QLatin1String(check.kind) == QLatin1String("Number"))
            r[check.field] = QString::number(check.upper);
    }
    model.LastCar = 0;
    QCOMPARE(model.errorReportText(kDate),
             QStringLiteral("Errors found in 0 cars. Error report completed on 03/08/2002 09:05:07.\r\n\r\n\r\n"));
    QCOMPARE(ErrorChecks.size(), std::size_t(19));
}

void TestHandlingReports::errorReportReadsAsTheGame_data()
{
    // Whole-number fields as atoi reads them, the others as atof.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line"); // "" when the car passes
    using F = HandlingRecord::Field;
    QTest::newRow("submerged 1e2") << int(F::PercentSubmerged) << "1e2"
                                   << "Submerged [Number]. Range: 10 to 120. '1e2' is out of range (the game reads it as 1).";
    QTest::newRow("submerged 9.5") << int(F::PercentSubmerged) << "9.5"
                                   << "Submerged [Number]. Range: 10 to 120. '9.5' is out of range (the game reads it as 9).";
    QTest::newRow("submerged 120.5") << int(F::PercentSubmerged) << "120.5" << "";
    QTest::newRow("submerged +75") << int(F::PercentSubmerged) << "+75" << "";
    QTest::newRow("money 2.2e4") << int(F::MonetaryValue) << "2.2e4" << "";
    QTest::newRow("money 1e6") << int(F::MonetaryValue) << "1e6" << "";
    QTest::newRow("money 110000.9") << int(F::MonetaryValue) << "110000.9" << "";
    QTest::newRow("money 0.5") << int(F::MonetaryValue) << "0.5"
                               << "Monetary Value [Number]. Range: 1 to 110000. '0.5' is out of range (the game reads it "
                                  "as 0).";
    QTest::newRow("money 120000") << int(F::MonetaryValue) << "120000"
                                  << "Monetary Value [Number]. Range: 1 to 110000. '120000' is out of range.";
    QTest::newRow("mass 1e3") << int(F::Mass) << "1e3" << "";
    QTest::newRow("mass 6e4") << int(F::Mass) << "6e4" << "Mass [Number]. Range: 1 to 50000. '6e4' is out of range.";
    // atof skips white space the file keeps inside a field; a no-break space is
    // none, and a number behind it is no number, as "abc" is none.
    QTest::newRow("mass after a vertical tab") << int(F::Mass) << "1700" << "";
    QTest::newRow("mass after a no-break space")
        << int(F::Mass) << " 1700"
        << "Mass [Number]. ' 1700' is not a number.";
}

void TestHandlingReports::errorReportReadsAsTheGame()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, line);
    HandlingModel model;
    model.car(0) = validCar(QStringLiteral("INFERNUS"));
    model.car(0)[field] = text;
    model.LastCar = 0;
    const QString head = QStringLiteral("Errors found in %1 cars. Error report completed on 03/08/2002 09:05:07.\r\n\r\n");
    QCOMPARE(model.errorReportText(kDate), line.isEmpty() ? head.arg(0) + QStringLiteral("\r\n")
                                                          : head.arg(1) + QStringLiteral("INFERNUS #1\r\n") + line
                                                                + QStringLiteral("\r\n\r\n\r\n"));
}

void TestHandlingReports::sortKeyLess_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::newRow("letters without case") << QStringLiteral("apple") << QStringLiteral("BANANA") << true;
    QTest::newRow("same letters") << QStringLiteral("bus") << QStringLiteral("BUS") << false;
    QTest::newRow("same letters reversed") << QStringLiteral("BUS") << QStringLiteral("bus") << false;
    QTest::newRow("shorter prefix first") << QStringLiteral("BUS") << QStringLiteral("busdepot") << true;
    QTest::newRow("longer after") << QStringLiteral("BUSDEPOT") << QStringLiteral("BUS") << false;
    // "_" lies between "Z" and "a" by code; a lower-case letter counts as upper case.
    QTest::newRow("underscore after letters") << QStringLiteral("a") << QStringLiteral("_") << true;
    QTest::newRow("point before bar") << QStringLiteral("10160.5|X") << QStringLiteral("10160|X") << true;
    QTest::newRow("digits") << QStringLiteral("00100") << QStringLiteral("007.5") << true;
}

void TestHandlingReports::sortKeyLess()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QCOMPARE(tq::sortKeyLess(a, b), less);
}

void TestHandlingReports::lists_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("identifier") << QStringLiteral("identifier")
                                << QStringLiteral("Sorted list of each vehicles identifier.\r\n\r\n"
                                                  "AVERYLONGCARNAMEXYZ\r\n"
                                                  "banshee\r\n"
                                                  "IDAHO\r\n"
                                                  "LANDSTAL\r\n"
                                                  "STINGER");
    QTest::newRow("velocity") << QStringLiteral("velocity")
                              << QStringLiteral("Sorted list of each vehicles maximum velocity in Km/H, highest at the top.\r\n\r\n"
                                                "STINGER:          185\r\n"
                                                "LANDSTAL:         160\r\n"
                                                "AVERYLONGCARNAMEXY160\r\n"
                                                "banshee:          160.5\r\n"
                                                "IDAHO:            130");
    // Keys are texts: 100.0 sorts above 030.0, but 00100 below 007.5.
    QTest::newRow("acceleration") << QStringLiteral("acceleration")
                                  << QStringLiteral("Sorted list of each vehicles acceleration speed, highest at the top.\r\n\r\n"
                                                    "LANDSTAL:         100\r\n"
                                                    "banshee:          30\r\n"
                                                    "IDAHO:            25\r\n"
                                                    "AVERYLONGCARNAMEXY7.5\r\n"
                                                    "STINGER:          100");
    QTest::newRow("mass") << QStringLiteral("mass")
                          << QStringLiteral("Sorted list of each vehicles mass in KG, highest at the top.\r\n\r\n"
                                            "banshee:          2500\r\n"
                                            "LANDSTAL:         1700\r\n"
                                            "IDAHO:            1700\r\n"
                                            "STINGER:          1200.5\r\n"
                                            "AVERYLONGCARNAMEXY900");
    QTest::newRow("money") << QStringLiteral("money")
                           << QStringLiteral("Sorted list of each vehicles money value, highest at the top.\r\n\r\n"
                                             "banshee:            $125000\r\n"
                                             "AVERYLONGCARNAMEXYZ:$40000\r\n"
                                             "LANDSTAL:           $25000\r\n"
                                             "IDAHO:              $15000\r\n"
                                             "STINGER:            $9000");
}

void TestHandlingReports::lists()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    const HandlingModel model = listCars();
    std::optional<QString> list;
    if (type == u"identifier")
        list = model.NameList();
    else if (type == u"velocity")
        list = model.VelocityList();
    else if (type == u"acceleration")
        list = model.SpeedList();
    else if (type == u"mass")
        list = model.MassList();
    else
        list = model.MoneyList();
    QVERIFY(list.has_value());
    QCOMPARE(*list, text);
    // The same again: nothing is left over from the first run.
    QCOMPARE(model.listFileText(type), text + QStringLiteral("\r\n"));
    QCOMPARE(model.listFileText(type), text + QStringLiteral("\r\n"));
}

void TestHandlingReports::listsAndReportUnderCommaLocale()
{
    // Under a German locale the file's "." numbers still read; the lines show
    // the locale's sign.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const HandlingModel model = listCars();
    const std::optional<QString> velocity = model.VelocityList();
    const std::optional<QString> mass = model.MassList();
    const std::optional<QString> money = model.MoneyList();
    HandlingModel fixture;
    QString text, error;
    const bool read = readTextFile(TestEnv::fixture(QStringLiteral("game/data/handling.cfg")), text, error) &&
                      fixture.load(text, {}, error);
    const QString report = fixture.errorReportText(QStringLiteral("today"));
    QLocale::setDefault(saved);
    QVERIFY(velocity.has_value());
    QVERIFY(velocity->endsWith(QStringLiteral("banshee:          160,5\r\nIDAHO:            130")));
    QVERIFY(mass.has_value());
    QVERIFY(mass->contains(QStringLiteral("\r\nSTINGER:          1200,5\r\n")));
    QVERIFY(money.has_value());
    // Money is a whole number to the game: 40000.5 is 40000.
    QVERIFY(money->contains(QStringLiteral("AVERYLONGCARNAMEXYZ:$40000\r\n")));
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(!report.contains(QStringLiteral("is not a number")), qPrintable(report));
}

void TestHandlingReports::listsReadAsTheGame_data()
{
    // Money is a whole number to the game (atoi), the others floats (atof).
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    using F = HandlingRecord::Field;
    QTest::newRow("money 2.2e4") << "money" << int(F::MonetaryValue) << "2.2e4" << "MULE:               $2";
    QTest::newRow("money 22000.9") << "money" << int(F::MonetaryValue) << "22000.9" << "MULE:               $22000";
    QTest::newRow("money .5") << "money" << int(F::MonetaryValue) << ".5" << "MULE:               $0";
    QTest::newRow("money +15000") << "money" << int(F::MonetaryValue) << "+15000" << "MULE:               $15000";
    QTest::newRow("acceleration -5.0") << "acceleration" << int(F::Acceleration) << "-5.0" << "MULE:             -5";
    QTest::newRow("acceleration +5") << "acceleration" << int(F::Acceleration) << "+5" << "MULE:             5";
    QTest::newRow("acceleration 025.0") << "acceleration" << int(F::Acceleration) << "025.0" << "MULE:             25";
    QTest::newRow("velocity 1.6e2") << "velocity" << int(F::Velocity) << "1.6e2" << "MULE:             160";
    QTest::newRow("mass after a vertical tab") << "mass" << int(F::Mass) << "\v1700" << "MULE:             1700";
}

void TestHandlingReports::listsReadAsTheGame()
{
    QFETCH(QString, type);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, line);
    HandlingModel model;
    model.car(0) = validCar(QStringLiteral("MULE"));
    model.car(0)[field] = text;
    model.LastCar = 0;
    const QString list = model.listFileText(type);
    QVERIFY2(list.endsWith(QStringLiteral("\r\n\r\n") + line + QStringLiteral("\r\n")), qPrintable(list));
}

void TestHandlingReports::listFailures()
{
    const HandlingModel empty;
    QVERIFY(!empty.NameList());
    QVERIFY(!empty.SpeedList());
    QVERIFY(!empty.VelocityList());
    QVERIFY(!empty.MassList());
    QVERIFY(!empty.MoneyList());

    HandlingModel model = listCars();
    model.car(2)[HandlingRecord::Velocity] = QStringLiteral("fast");
    model.car(2)[HandlingRecord::Acceleration] = QStringLiteral("100.00");
    model.car(2)[HandlingRecord::Mass] = QStringLiteral("1.2t");
    model.car(4)[HandlingRecord::MonetaryValue] = QString();
    QVERIFY(!model.VelocityList());
    QVERIFY(!model.SpeedList());
    QVERIFY(!model.MassList());
    QVERIFY(!model.MoneyList());
    QVERIFY(model.NameList());
}

void TestHandlingReports::listFileText()
{
    HandlingModel model = listCars();
    QVERIFY(model.listFileText(QStringLiteral("identifier")).startsWith(QStringLiteral("Sorted list of each vehicles identifier.")));
    // Unknown or differently cased types, and failing lists, give one empty line.
    QCOMPARE(model.listFileText(QStringLiteral("Money")), QStringLiteral("\r\n"));
    QCOMPARE(model.listFileText(QStringLiteral("speed")), QStringLiteral("\r\n"));
    model.car(0)[HandlingRecord::MonetaryValue] = QStringLiteral("lots");
    QCOMPARE(model.listFileText(QStringLiteral("money")), QStringLiteral("\r\n"));
    QCOMPARE(HandlingModel().listFileText(QStringLiteral("identifier")), QStringLiteral("\r\n"));
}

void TestHandlingReports::outputPaths()
{
    TestEnv env;
    QCOMPARE(errorReportPath(), QStringLiteral("error-report.txt"));
    reg::set(kTarnquillPath, env.programDir());
    QCOMPARE(errorReportPath(), env.programDir() + QStringLiteral("error-report.txt"));
    QCOMPARE(listFilePath(), env.programDir() + QStringLiteral("tempfile.txt"));
}

void TestHandlingReports::fullCarNames()
{
    QCOMPARE(FullCarNames.size(), std::size_t(57));
    QSet<QString> identifiers;
    for (const FullCarName &entry : FullCarNames)
        identifiers.insert(QString::fromLatin1(entry.identifier));
    QCOMPARE(identifiers.size(), 57);

    QCOMPARE(fullCarName(QStringLiteral("BELLYUP")), QStringLiteral("Triads Fish Van"));
    QCOMPARE(fullCarName(QStringLiteral("KURUMA")), QStringLiteral("Kuruma"));
    QCOMPARE(fullCarName(QStringLiteral("ENFORCER")), QStringLiteral("Police Enforce"));
    QCOMPARE(fullCarName(QStringLiteral("PEREN")), QStringLiteral("Perenniel"));
    QCOMPARE(fullCarName(QStringLiteral("YARDIE")), QStringLiteral("Yardie Lobo"));
    // Exact matches only; a full name is no identifier, so a second pass changes nothing.
    QCOMPARE(fullCarName(QStringLiteral("kuruma")), QStringLiteral("kuruma"));
    QCOMPARE(fullCarName(QStringLiteral("MYCAR")), QStringLiteral("MYCAR"));
    QCOMPARE(fullCarName(QStringLiteral("Triads Fish Van")), QStringLiteral("Triads Fish Van"));
}

QTEST_GUILESS_MAIN(TestHandlingReports)
#include "tst_handlingreports.moc"
