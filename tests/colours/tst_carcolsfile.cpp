// carcols.dat in both directions: the reader's tables and the writer's layout,
// compared as whole files.
#include "colours/model/carcolsmodel.h"
#include "platform/model/textfile.h"
#include "support/testenv.h"

#include <QtTest>

using namespace tq;
using tq::test::TestEnv;

namespace {

QString crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

CarcolsModel loaded(const QString &text)
{
    CarcolsModel model;
    QString error;
    if (!model.load(text, {}, error))
        qWarning("unexpected load failure: %s", qPrintable(error));
    return model;
}

QString fixtureText()
{
    return fromFileBytes(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/carcols.dat"))));
}

} // namespace

class TestCarcolsFile : public QObject
{
    Q_OBJECT

private slots:
    void readsEntriesAndLists_data();
    void readsEntriesAndLists();
    void readsCarLines_data();
    void readsCarLines();
    void writesLayout();
    void tabTables_data();
    void tabTables();
    void writesCarPairs_data();
    void writesCarPairs();
    void fixtureRoundTrip();
    void writtenLinesReadBack_data();
    void writtenLinesReadBack();
    void colourAndCarSectionsTogether();
    void emptySections();
    void loadFailures_data();
    void loadFailures();
    void fullTables();
    void formatColourPairs_data();
    void formatColourPairs();
};

void TestCarcolsFile::readsEntriesAndLists_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("listName");

    QTest::newRow("one digit") << "0,0,0\t\t\t\t# 0 black\t\t\t\tJah Radio" << "0,0,0-black-Jah Radio" << "black";
    QTest::newRow("two digits") << "12,34,56\t\t\t# 42 sea blue\t\t\tRise FM" << "12,34,56-sea blue-Rise FM"
                                << "sea blue";
    QTest::newRow("three digits") << "1,2,3\t# 107 x\tLips 106" << "1,2,3-x-Lips 106" << "x";
    QTest::newRow("radio with dash") << "1,2,3\t\t# 5 plum\t\tK-Jah-Mix" << "1,2,3-plum-K-Jah-Mix" << "plum";
    QTest::newRow("empty radio") << "1,2,3\t# 5 plum\t\t\t" << "1,2,3-plum-" << "plum";
    // The entry's name is trimmed, the list text is not.
    QTest::newRow("blanks around name") << "1,2,3\t# 5 plum  \tPolice" << "1,2,3-plum-Police" << "plum  ";
    QTest::newRow("kept as read") << "300,x,1.5\t# 0 odd\tPolice" << "300,x,1.5-odd-Police" << "odd";
    // The "# " of the number follows the first tab run, whatever "#" the R,G,B text holds.
    QTest::newRow("hash in R,G,B") << "1#2,3,4\t# 1 b\tK-J" << "1#2,3,4-b-K-J" << "b";
    QTest::newRow("hash in R,G,B, no number") << "1#2,3,4\tplum\tK-J" << "1#2,3,4-um-K-J" << "um";
}

void TestCarcolsFile::readsEntriesAndLists()
{
    QFETCH(QString, line);
    QFETCH(QString, entry);
    QFETCH(QString, listName);

    const CarcolsModel m = loaded(crlfLines({QStringLiteral("col"), line, QStringLiteral("end")}));
    QCOMPARE(m.colourcount, 1);
    QCOMPARE(m.ColourTable[0], entry);
    QCOMPARE(m.colourList, QStringList{listName});
    QCOMPARE(m.carcount, 0);
}

void TestCarcolsFile::readsCarLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pairs");

    QTest::newRow("as written") << "banshee, 4,1, 13,1" << "banshee" << "4,1,13,1,";
    QTest::newRow("blanks around numbers") << "idaho,  4 , 1,13,   1" << "idaho" << "4,1,13,1,";
    // The first character after the comma is skipped only when it is the writer's blank.
    QTest::newRow("no blank after comma") << "peren,12,1" << "peren" << "12,1,";
    QTest::newRow("odd count") << "pony, 7,1, 2" << "pony" << "7,1,2,";
    // The writer leaves empty values after the last number out, so the reader does too.
    QTest::newRow("final comma") << "mule, 4,1," << "mule" << "4,1,";
    QTest::newRow("empty values at the end") << "mule, 4,1, ,," << "mule" << "4,1,";
    QTest::newRow("empty value inside") << "mule, 4,,1," << "mule" << "4,,1,";
    QTest::newRow("commas only") << "bus, ,," << "bus" << ",";
    QTest::newRow("no pairs") << "bus, " << "bus" << ",";
    QTest::newRow("nothing after comma") << "bus," << "bus" << ",";
}

void TestCarcolsFile::readsCarLines()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, pairs);

    const CarcolsModel m = loaded(crlfLines({QStringLiteral("car"), line, QStringLiteral("end")}));
    QCOMPARE(m.carcount, 1);
    QCOMPARE(m.CarNames[0], name);
    QCOMPARE(m.CarCombinations[0], pairs);
}

void TestCarcolsFile::writesLayout()
{
    // Comments before, inside and between the sections all go to the top.
    const QString text = crlfLines({
        QStringLiteral("# first"),
        QString(),
        QStringLiteral("col"),
        QStringLiteral("0,0,0\t# 0 black\tJah Radio"),
        QStringLiteral("# inside"),
        QStringLiteral("12,34,56\t\t# 17 sea foam green\tK-Jah"),
        QStringLiteral("255,255,255\t# 9 snow white\t"),
        QStringLiteral("end"),
        QStringLiteral("# between"),
        QStringLiteral("car"),
        QStringLiteral("banshee,0,1, 2,1"),
        QStringLiteral("idaho, "),
        QString(),
        QStringLiteral("end"),
    });
    const QString expected = crlfLines({
        QStringLiteral("# first"),
        QStringLiteral("# inside"),
        QStringLiteral("# between"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("col"),
        QStringLiteral("0,0,0\t\t\t\t# 0 black\t\t\tJah Radio"),
        QStringLiteral("12,34,56\t\t\t# 1 sea foam green\t\tK-Jah"),
        QStringLiteral("255,255,255\t\t\t# 2 snow white\t\t\t"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("end"),
        QStringLiteral("car"),
        QStringLiteral("banshee, 0,1, 2,1"),
        QStringLiteral("idaho, "),
        QString(),
        QStringLiteral("end"),
    });
    const CarcolsModel m = loaded(text);
    QCOMPARE(m.fileText(), expected);
    // Read back, the file gives the same tables and the same text.
    const CarcolsModel again = loaded(expected);
    QCOMPARE(again.ColourTable, m.ColourTable);
    QCOMPARE(again.colourList, m.colourList);
    QCOMPARE(again.fileText(), expected);
    QCOMPARE(again.CarCombinations[1], QStringLiteral(","));

    // Without comments only the three empty lines stand before "col".
    QVERIFY(loaded(crlfLines({QStringLiteral("col"), QStringLiteral("end")})).fileText().startsWith(
        QStringLiteral("\r\n\r\n\r\ncol\r\n\r\n\r\n\r\nend\r\ncar\r\n\r\nend\r\n")));
}

void TestCarcolsFile::tabTables_data()
{
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");

    QTest::newRow("rgb 5, name 3") << "1,2,3" << "abc" << "1,2,3\t\t\t\t# 0 abc\t\t\t\tr";
    QTest::newRow("rgb 7, name 4") << "1,22,33" << "abcd" << "1,22,33\t\t\t\t# 0 abcd\t\t\tr";
    QTest::newRow("rgb 8, name 11") << "12,34,56" << "abcdefghijk" << "12,34,56\t\t\t# 0 abcdefghijk\t\t\tr";
    QTest::newRow("rgb 11, name 12") << "100,200,250" << "abcdefghijkl" << "100,200,250\t\t\t# 0 abcdefghijkl\t\tr";
    QTest::newRow("name 16") << "1,2,3" << "abcdefghijklmnop" << "1,2,3\t\t\t\t# 0 abcdefghijklmnop\t\tr";
    QTest::newRow("name 17") << "1,2,3" << "abcdefghijklmnopq" << "1,2,3\t\t\t\t# 0 abcdefghijklmnopq\tr";
    QTest::newRow("name 1") << "1,2,3" << "a" << "1,2,3\t\t\t\t# 0 a\t\t\t\tr";
    QTest::newRow("no name") << "1,2,3" << "" << "1,2,3\t\t\t\t# 0 \tr";
}

void TestCarcolsFile::tabTables()
{
    QFETCH(QString, rgb);
    QFETCH(QString, name);
    QFETCH(QString, line);

    CarcolsModel m;
    m.ColourTable[0] = makeEntry(rgb, name, QStringLiteral("r"));
    const QStringList lines = splitLines(m.fileText());
    QCOMPARE(lines.at(4), line);
    // It reads back as it was.
    const CarcolsModel back = loaded(m.fileText());
    QCOMPARE(back.ColourTable[0], m.ColourTable[0]);
}

void TestCarcolsFile::writesCarPairs_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("line");

    QTest::newRow("pairs") << "4,1,13,1,26,1," << "car, 4,1, 13,1, 26,1";
    QTest::newRow("odd count") << "7,1,2," << "car, 7,1, 2";
    QTest::newRow("final comma dropped") << "4,1,," << "car, 4,1";
    QTest::newRow("all removed") << "" << "car, ";
    QTest::newRow("read without pairs") << "," << "car, ";
}

void TestCarcolsFile::writesCarPairs()
{
    QFETCH(QString, slot);
    QFETCH(QString, line);

    CarcolsModel m;
    m.CarNames[0] = QStringLiteral("car");
    m.CarCombinations[0] = slot;
    m.carcount = 1;
    QVERIFY(m.fileText().contains(QStringLiteral("\r\ncar\r\n") + line + QStringLiteral("\r\n\r\nend\r\n")));
}

void TestCarcolsFile::fixtureRoundTrip()
{
    CarcolsModel m;
    QString error;
    int pumped = 0;
    QVERIFY2(m.load(fixtureText(), [&] { ++pumped; }, error), qPrintable(error));
    QCOMPARE(pumped, splitLines(fixtureText()).size());
    QCOMPARE(m.colourcount, 112);
    QCOMPARE(m.listedColours(), 112);
    QCOMPARE(m.colourList.at(107).isEmpty(), false);
    QCOMPARE(m.carcount, 54);
    QVERIFY(m.filecomments.endsWith(QStringLiteral("# a comment inside the car section\r\n")));

    const QString first = m.fileText();
    CarcolsModel again;
    QVERIFY(again.load(first, {}, error));
    QCOMPARE(again.fileText(), first); // saving twice gives the same file
    QCOMPARE(again.colourList, m.colourList);
    for (int i = 0; i < CarcolsModel::kSlots; ++i) {
        QCOMPARE(again.ColourTable[i], m.ColourTable[i]);
        QCOMPARE(again.CarNames[i], m.CarNames[i]);
        QCOMPARE(again.CarCombinations[i], m.CarCombinations[i]);
    }
}

void TestCarcolsFile::writtenLinesReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line"); // the line the writer makes of it

    QTest::newRow("hash in R,G,B") << "col\r\n1#2,3,4\t# 1 b\tK-J\r\nend\r\n" << "1#2,3,4\t\t\t\t# 0 b\t\t\t\tK-J";
    QTest::newRow("hashes everywhere") << "col\r\n#1,2#,3\r\n1,2#,3#\t# 7 a#b\t#-J#\r\nend\r\n" << "1,2#,3#\t\t\t\t# 0 a#b\t\t\t\t#-J#";
    QTest::newRow("final comma") << "car\r\nlinerun, 4,1, 13,1,\r\nend\r\n" << "linerun, 4,1, 13,1";
    QTest::newRow("empty values at the end") << "car\r\nmule, 4,1,13,,,\r\nend\r\n" << "mule, 4,1, 13";
    QTest::newRow("commas only") << "car\r\nbus, ,\r\nend\r\n" << "bus, ";
}

void TestCarcolsFile::writtenLinesReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, line);

    const CarcolsModel m = loaded(text);
    const QString written = m.fileText();
    QVERIFY2(written.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n")), qPrintable(written));
    const CarcolsModel back = loaded(written);
    QCOMPARE(back.ColourTable[0], m.ColourTable[0]);
    QCOMPARE(back.CarNames[0], m.CarNames[0]);
    QCOMPARE(back.CarCombinations[0], m.CarCombinations[0]);
    QCOMPARE(back.fileText(), written);
}

void TestCarcolsFile::colourAndCarSectionsTogether()
{
    // "col" then "car" without "end": a line is a colour, and its entry then a car.
    const CarcolsModel m = loaded(crlfLines({QStringLiteral("col"), QStringLiteral("car"),
                                             QStringLiteral("12,34,56\t# 0 x\tr"), QStringLiteral("end")}));
    QCOMPARE(m.colourcount, 1);
    QCOMPARE(m.carcount, 1);
    QCOMPARE(m.CarNames[0], QStringLiteral("12"));
    QCOMPARE(m.CarCombinations[0], QStringLiteral("34,56-x-r,"));
    // Keywords count only as whole lines; lines outside the sections are ignored.
    const CarcolsModel n = loaded(crlfLines({QStringLiteral("stray, 1,2"), QStringLiteral("col "),
                                             QStringLiteral("car"), QStringLiteral("a, 1,2")}));
    QCOMPARE(n.colourcount, 0);
    QCOMPARE(n.carcount, 1);
    QCOMPARE(n.CarNames[0], QStringLiteral("a"));
}

void TestCarcolsFile::emptySections()
{
    const CarcolsModel m = loaded(QStringLiteral("# only a comment\r\n"));
    QCOMPARE(m.colourcount, 0);
    QCOMPARE(m.carcount, 0);
    QCOMPARE(m.fileText(), QStringLiteral("# only a comment\r\n\r\n\r\n\r\ncol\r\n\r\n\r\n\r\nend\r\ncar\r\n\r\nend\r\n"));
}

void TestCarcolsFile::loadFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("colour without radio field") << crlfLines({QStringLiteral("col"), QStringLiteral("# c"), QStringLiteral("1,2,3\t# 0 black")})
                                                << "Cannot read 'carcols.dat': line 3 is a colour line without its name and radio fields";
    QTest::newRow("blanks instead of tabs") << crlfLines({QStringLiteral("col"), QStringLiteral("1,2,3  # 0 black  radio")})
                                            << "Cannot read 'carcols.dat': line 2 is a colour line";
    QTest::newRow("car without comma") << crlfLines({QStringLiteral("car"), QStringLiteral("a, 1,2"), QStringLiteral("banshee 1 2")})
                                       << "Cannot read 'carcols.dat': line 3 is a car line without ','";
}

void TestCarcolsFile::loadFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, error);

    CarcolsModel m = loaded(crlfLines({QStringLiteral("col"), QStringLiteral("1,2,3\t# 0 old\tr")}));
    QString why;
    QVERIFY(!m.load(text, {}, why, QStringLiteral("carcols.dat")));
    QVERIFY2(why.startsWith(error), qPrintable(why));
    // The tables stay as they were.
    QCOMPARE(m.colourList, QStringList{QStringLiteral("old")});
    QCOMPARE(m.colourcount, 1);
}

void TestCarcolsFile::fullTables()
{
    QStringList lines{QStringLiteral("col")};
    for (int i = 0; i < CarcolsModel::kSlots; ++i)
        lines << QStringLiteral("1,2,3\t# %1 c%1\tr").arg(i);
    lines << QStringLiteral("end") << QStringLiteral("car");
    for (int i = 0; i < CarcolsModel::kSlots; ++i)
        lines << QStringLiteral("car%1, 1,2").arg(i);
    lines << QStringLiteral("end");
    CarcolsModel m;
    QString error;
    QVERIFY2(m.load(crlfLines(lines), {}, error), qPrintable(error));
    QCOMPARE(m.colourcount, 1001);
    QCOMPARE(m.carcount, 1001);
    QCOMPARE(loaded(m.fileText()).fileText(), m.fileText());

    QStringList colours = lines.mid(0, 1002);
    colours.insert(500, QStringLiteral("1,2,3\t# 1001 extra\tr"));
    QVERIFY(!m.load(crlfLines(colours), {}, error, QStringLiteral("carcols.dat")));
    QVERIFY2(error.contains(QStringLiteral("line 1003 holds colour 1002")), qPrintable(error));
    QStringList cars = lines;
    cars.insert(cars.size() - 1, QStringLiteral("extra, 1,2"));
    QVERIFY(!m.load(crlfLines(cars), {}, error));
    QVERIFY2(error.contains(QStringLiteral("holds car 1002")), qPrintable(error));
    QCOMPARE(m.carcount, 1001);
}

void TestCarcolsFile::formatColourPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");

    QTest::newRow("three pairs") << "4,1,13,1,26,1" << "4,1, 13,1, 26,1";
    QTest::newRow("odd") << "4,1,13" << "4,1, 13";
    QTest::newRow("blanks stay") << "4, 1,2" << "4, 1, 2";
    QTest::newRow("empty") << "" << "";
}

void TestCarcolsFile::formatColourPairs()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(FormatColourPairs(text), formatted);
}

QTEST_GUILESS_MAIN(TestCarcolsFile)
#include "tst_carcolsfile.moc"
