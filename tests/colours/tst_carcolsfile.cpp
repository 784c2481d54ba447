// carcols.dat in both directions: the reader's tables and the writer's layout,
// compared as whole files.
#include "colours/model/carcolsmodel.h"
#include "platform/model/textfile.h"
#include "robustness/formatchecks.h"
#include "support/gamereading.h"
#include "support/testenv.h"

#include "colourentry.h"

#include <QtTest>

using namespace tq;
using tq::test::TestEnv;

namespace {

// Puts CR LF after every line, the last one included, as a carcols.dat written by the tools ends.
QString crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// Loads with no progress callback. A failure only logs a warning, so the test goes on and fails at
// the comparisons that follow.
CarcolsModel loaded(const QString &text)
{
    CarcolsModel model;
    QString error;
    if (!model.load(text, {}, error))
        qWarning("unexpected load failure: %s", qPrintable(error));
    return model;
}

// Reads the fixture file's bytes and turns them into text the way the editor reads files.
QString fixtureText()
{
    return fromFileBytes(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/carcols.dat"))));
}

} // namespace

// Reader and writer tests on text alone; no window is opened.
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
    void sectionsAsTheGameReadsThem();
    void emptySections();
    void gameReadsTheSave_data();
    void gameReadsTheSave();
    void gameReading();
    void gameReadsLinesWithSscanf_data();
    void gameReadsLinesWithSscanf();
    void fullTables();
    void formatColourPairs_data();
    void formatColourPairs();
};

// entry is entryText's "R,G,B-name-radio" form of the table entry, and listName is the text the
// colour list shows for it.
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
    QTest::newRow("hash in R,G,B, no number") << "1#2,3,4\tplum\tK-J" << "1#2,3,4-plum-K-J" << "plum";
    // As the game reads them: "-" is a sign, blanks may stand for tabs.
    QTest::newRow("minus sign") << "-5,0,-0\t# 0 x\tr" << "-5,0,-0-x-r" << "x";
    QTest::newRow("dash in name") << "1,2,3\t# 3 blue-green\tK-Jah" << "1,2,3-blue-green-K-Jah" << "blue-green";
    QTest::newRow("tabs in radio") << "1,2,3\t# 3 x\tK\tJah\t" << "1,2,3-x-K\tJah\t" << "x";
    QTest::newRow("blanks for tabs") << "1,2,3 # 3 sea blue Rise FM" << "1,2,3-sea blue Rise FM-" << "sea blue Rise FM";
    QTest::newRow("no radio") << "1,2,3\t# 3 x" << "1,2,3-x-" << "x";
    // Without tabs, the whole line stays R,G,B text, and the name and radio are empty.
    QTest::newRow("numbers only") << "1, 2, 3" << "1, 2, 3--" << "";
    QTest::newRow("numbers across tabs") << "1\t2\t3\tx\tr" << "1\t2\t3-x-r" << "x";
    // Here "car," is read as the R,G,B text and "1,2" as the name.
    QTest::newRow("no number") << "car, 1,2" << "car,-1,2-" << "1,2";
}

// Each line is wrapped in col and end; the format check must return no message, and the line must
// give exactly one colour and no cars.
void TestCarcolsFile::readsEntriesAndLists()
{
    QFETCH(QString, line);
    QFETCH(QString, entry);
    QFETCH(QString, listName);

    const QString text = crlfLines({QStringLiteral("col"), line, QStringLiteral("end")});
    QCOMPARE(robust::checkCarcolsFile(toFileBytes(text)), QString());
    const CarcolsModel m = loaded(text);
    QCOMPARE(m.colourcount, 1);
    QCOMPARE(entryText(m.ColourTable[0]), entry);
    QCOMPARE(m.colourList, QStringList{listName});
    QCOMPARE(m.carcount, 0);
}

// pairs is the slot text, with every value followed by a comma; "banshee, 4,1, 13,1" is stored as
// 4,1,13,1 with a trailing comma. A line with no values is stored as a single comma.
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
    QTest::newRow("empty value inside") << "mule, 4,,1," << "mule" << "4,1,";
    // Commas, blanks and tabs all separate values, as the game reads them.
    QTest::newRow("pairs apart") << "ambulan, 1,74 23,76" << "ambulan" << "1,74,23,76,";
    QTest::newRow("tabs") << "ambulan,\t1,\t74\t23\t76" << "ambulan" << "1,74,23,76,";
    QTest::newRow("no comma after name") << "ambulan 1 74" << "ambulan" << "1,74,";
    // Words that are not numbers are kept as values in their own right.
    QTest::newRow("not numbers") << "ambulan, 1,2 # spare 3" << "ambulan" << "1,2,#,spare,3,";
    QTest::newRow("commas only") << "bus, ,," << "bus" << ",";
    QTest::newRow("no pairs") << "bus, " << "bus" << ",";
    QTest::newRow("nothing after comma") << "bus," << "bus" << ",";
    // Only white space separates, as sscanf reads the line: another control
    // character stays inside its value (where the game stops reading) or name.
    QTest::newRow("form feed and vertical tab") << "bus,\f1\v2\r3 4" << "bus" << "1,2,3,4,";
    QTest::newRow("control character after a number") << "ambulan, 1\x01,3" << "ambulan" << "1\x01,3,";
    QTest::newRow("control character between pairs") << "ambulan, 1,2 \x02 3,4" << "ambulan" << "1,2,\x02,3,4,";
    QTest::newRow("control character in a name") << "ban\x05shee, 0,1" << "ban\x05shee" << "0,1,";
    QTest::newRow("control character ending a name") << "bus\x7f\x1f 0,1" << "bus\x7f\x1f" << "0,1,";
}

// Each line must pass the format check and give one car with this name and slot text.
void TestCarcolsFile::readsCarLines()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, pairs);

    const QString text = crlfLines({QStringLiteral("car"), line, QStringLiteral("end")});
    QCOMPARE(robust::checkCarcolsFile(toFileBytes(text)), QString());
    const CarcolsModel m = loaded(text);
    QCOMPARE(m.carcount, 1);
    QCOMPARE(m.CarNames[0], name);
    QCOMPARE(m.CarCombinations[0], pairs);
}

// Loaded and written, the text below gains the writer's layout.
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
    // The comments come first, then three empty lines and col. Colours are renumbered from 0 (17
    // becomes 1, 9 becomes 2) and padded with tabs, and three empty lines stand before end. Car
    // lines get ", " after the name and between pairs, and an empty line comes before the last
    // end.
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
    // "idaho, " still reads back as the single comma of a car without pairs.
    QCOMPARE(again.CarCombinations[1], QStringLiteral(","));

    // Without comments only the three empty lines stand before "col".
    QVERIFY(loaded(crlfLines({QStringLiteral("col"), QStringLiteral("end")})).fileText().startsWith(
        QStringLiteral("\r\n\r\n\r\ncol\r\n\r\n\r\n\r\nend\r\ncar\r\n\r\nend\r\n")));
}

// The tab runs depend on lengths, as the rows show. After R,G,B text of 7 characters there are
// four tabs, and after 8 there are three. After the name there are four tabs up to 3 characters,
// three from 4 to 11, two from 12 to 16, and one at 17. An empty name gets one tab.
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
    m.ColourTable[0] = {rgb, name, QStringLiteral("r")};
    const QStringList lines = splitLines(m.fileText());
    QCOMPARE(lines.at(4), line);
    // It reads back as it was.
    const CarcolsModel back = loaded(m.fileText());
    QCOMPARE(back.ColourTable[0], m.ColourTable[0]);
}

// Empty values at the end are not written, and both an empty slot and a lone comma give "car, ".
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

// carcount is 1, so slot 0 is written as the only car line, between car and the empty line before
// end.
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
    QCOMPARE(robust::checkCarcolsFile(toFileBytes(fixtureText())), QString());
    CarcolsModel m;
    QString error;
    int pumped = 0;
    // The callback runs once for each line of the file, as the count below checks.
    QVERIFY2(m.load(fixtureText(), [&] { ++pumped; }, error), qPrintable(error));
    QCOMPARE(pumped, splitLines(fixtureText()).size());
    QCOMPARE(m.colourcount, 112);
    QCOMPARE(m.listedColours(), 112);
    QCOMPARE(m.colourList.at(107).isEmpty(), false);
    QCOMPARE(m.carcount, 54);
    // A comment from inside the car section is moved into the comments kept at the top.
    QVERIFY(m.filecomments.endsWith(QStringLiteral("# a comment inside the car section\r\n")));

    const QString first = m.fileText();
    CarcolsModel again;
    QVERIFY(again.load(first, {}, error));
    // Writing after one load and save gives the same text, so the layout is stable.
    QCOMPARE(again.fileText(), first); // saving twice gives the same file
    QCOMPARE(again.colourList, m.colourList);
    // All kSlots slots are compared, the unused ones included.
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

    // The colour is renumbered to 0 and padded, while every "#" inside the R,G,B text, the name
    // and the radio is kept.
    QTest::newRow("hash in R,G,B") << "col\r\n1#2,3,4\t# 1 b\tK-J\r\nend\r\n" << "1#2,3,4\t\t\t\t# 0 b\t\t\t\tK-J";
    // The first line starts with "#" and is a comment, so the line after it is colour 0.
    QTest::newRow("hashes everywhere") << "col\r\n#1,2#,3\r\n1,2#,3#\t# 7 a#b\t#-J#\r\nend\r\n" << "1,2#,3#\t\t\t\t# 0 a#b\t\t\t\t#-J#";
    QTest::newRow("final comma") << "car\r\nlinerun, 4,1, 13,1,\r\nend\r\n" << "linerun, 4,1, 13,1";
    QTest::newRow("empty values at the end") << "car\r\nmule, 4,1,13,,,\r\nend\r\n" << "mule, 4,1, 13";
    QTest::newRow("commas only") << "car\r\nbus, ,\r\nend\r\n" << "bus, ";
    QTest::newRow("control character after a number") << "car\r\nambulan, 1\x01,3\r\nend\r\n" << "ambulan, 1\x01,3";
    // The form feed and vertical tab separate values and are written as ", ", while the control
    // character inside the name stays.
    QTest::newRow("control character in a name") << "car\r\nban\x05shee,\f0\v1\r\nend\r\n" << "ban\x05shee, 0,1";
}

// The written file must contain the line, read back into the same slot 0, and write the same text
// again.
void TestCarcolsFile::writtenLinesReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, line);

    QCOMPARE(robust::checkCarcolsFile(toFileBytes(text)), QString());
    const CarcolsModel m = loaded(text);
    const QString written = m.fileText();
    QVERIFY2(written.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n")), qPrintable(written));
    const CarcolsModel back = loaded(written);
    QCOMPARE(back.ColourTable[0], m.ColourTable[0]);
    QCOMPARE(back.CarNames[0], m.CarNames[0]);
    QCOMPARE(back.CarCombinations[0], m.CarCombinations[0]);
    QCOMPARE(back.fileText(), written);
}

void TestCarcolsFile::sectionsAsTheGameReadsThem()
{
    // Section words count by their first three letters after any blanks; a
    // "car" line inside the colours is a colour; blank lines are skipped.
    const CarcolsModel m = loaded(crlfLines({QStringLiteral("stray, 1,2"), QStringLiteral(" col "),
                                             QStringLiteral("car"), QStringLiteral("  \t "),
                                             QStringLiteral("\t12,34,56\t# 1 x\tr"), QStringLiteral(" end"),
                                             QStringLiteral("  # indented"), QStringLiteral("cars of the city"),
                                             QStringLiteral("a, 1,2"), QStringLiteral("endless")}));
    // " col " opens the colours, and the car line inside them becomes colour 0 with empty fields.
    // The tab-indented line is colour 1, and the blank line between them is skipped.
    QCOMPARE(m.colourcount, 2);
    QCOMPARE(entryText(m.ColourTable[0]), QStringLiteral("car--"));
    QCOMPARE(entryText(m.ColourTable[1]), QStringLiteral("12,34,56-x-r"));
    // "cars of the city" opens the cars by its first three letters, and "endless" closes them.
    QCOMPARE(m.carcount, 1);
    QCOMPARE(m.CarNames[0], QStringLiteral("a"));
    // Lines the game skips outside the sections stay, with the comments.
    QCOMPARE(m.filecomments, QStringLiteral("stray, 1,2\r\n  # indented\r\n"));
}

// A file with only a comment still gets both sections, each with its empty lines.
void TestCarcolsFile::emptySections()
{
    const CarcolsModel m = loaded(QStringLiteral("# only a comment\r\n"));
    QCOMPARE(m.colourcount, 0);
    QCOMPARE(m.carcount, 0);
    QCOMPARE(m.fileText(), QStringLiteral("# only a comment\r\n\r\n\r\n\r\ncol\r\n\r\n\r\n\r\nend\r\ncar\r\n\r\nend\r\n"));
}

// colours and cars are the counts the editor must load. The game's reading of the original text
// and of the save must then agree.
void TestCarcolsFile::gameReadsTheSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("cars");

    const QString cars = QStringLiteral("car\nbanshee, 1,2\nend\n");
    QTest::newRow("section words with blanks") << "col \n1,2,3\t# 0 a\tr\n end\n car\na, 0,0\nend\n" << 1 << 1;
    QTest::newRow("indented colour") << "col\n1,2,3\t# 0 a\tr\n  4,5,6\t# 1 b\tr\n7,8,9\t# 2 c\tr\nend\n" + cars << 3 << 1;
    QTest::newRow("pairs apart") << "car\nambulan, 1,74 23,76\nend\n" << 0 << 1;
    QTest::newRow("tabs in a car line") << "car\nambulan,\t1,74\t23,76\nend\n" << 0 << 1;
    QTest::newRow("minus sign") << "col\n-1,-2,3\t# 0 a\tr\nend\n" + cars << 1 << 1;
    QTest::newRow("tab ends radio") << "col\n1,2,3\t# 0 black\tJah\tRadio\t\nend\n" + cars << 1 << 1;
    QTest::newRow("dash in name") << "col\n1,2,3\t# 0 blue-green\tr\nend\n" + cars << 1 << 1;
    // Indented comments, inside a section or between sections, are not counted as colours.
    QTest::newRow("indented comments") << "col\n1,2,3\t# 0 a\tr\n  # one\nend\n\t# two\n" + cars << 1 << 1;
    QTest::newRow("blank lines") << "col\n \t\n1,2,3\t# 0 a\tr\n\t\nend\n" + cars << 1 << 1;
    // "4 5 6" counts as a second colour.
    QTest::newRow("blanks for tabs") << "col\n1,2,3 # 0 black Jah Radio\n4 5 6\nend\n" + cars << 2 << 1;
    QTest::newRow("no radio") << "col\n1,2,3\t# 0 black\nend\n" + cars << 1 << 1;
    QTest::newRow("numbers across fields") << "col\n1,2\t3\tx\nend\n" + cars << 1 << 1;
    // ", 4,1" still counts as a car, so this text gives two cars.
    QTest::newRow("car without comma or name") << "car\nbanshee 1 2\n, 4,1\nend\n" << 0 << 2;
    QTest::newRow("not numbers") << "car\nbanshee, 1,2, 3x, 4\nend\n" << 0 << 1;
    QTest::newRow("carriage return inside") << "col\n1,2,3\t# 0 a\rb\tr\r\nend\r\n" + cars << 1 << 1;
    QTest::newRow("carriage return ending the file") << "car\nbanshee, 1,2\n\r" << 0 << 1;
    // The sections may come in either order.
    QTest::newRow("cars first") << cars + "col\n1,2,3\t# 0 a\tr\nend\n" << 1 << 1;
    // Control characters up to the blank are skipped at the start of a line: a
    // form feed before "car" still opens the cars.
    QTest::newRow("form feed before car") << "col\n1,2,3\t# 0 a\tr\n4,5,6\t# 1 b\tr\nend\n\fcar\nbanshee, 0,1\nend\n"
                                          << 2 << 1;
    QTest::newRow("form feed before cars to the end") << "col\n1,2,3\t# 0 a\tr\nend\n\fcar\nbanshee, 0,1\n" << 1 << 1;
    // Inside a line only white space separates; another control character
    // ends the game's reading of the line.
    QTest::newRow("control characters")
        << "\vcol\n\x01" "1\f2\x02" "3\t# 0 a\tr\n\x1f" "end\n\x03" "car\n\f# note\nbanshee,\f0\v1\x04" "2 1\nend\n"
        << 1 << 1;
    QTest::newRow("control character in a name") << "car\nban\x05" "shee, 0,1\nend\n" << 0 << 1;
    QTest::newRow("control character after a number") << "car\nambulan, 1\x01,3\nend\n" << 0 << 1;
    QTest::newRow("control character between pairs") << "car\nambulan, 1,2,\x02 3,4\nend\n" << 0 << 1;
    QTest::newRow("control character in a colour's numbers") << "col\n1\x01" "2,3\t# 0 a\tr\n4,5\x1f,6\nend\n" + cars
                                                               << 2 << 1;
}

// The file name is passed to load, where it can be used in error messages.
void TestCarcolsFile::gameReadsTheSave()
{
    QFETCH(QString, text);
    QFETCH(int, colours);
    QFETCH(int, cars);

    QCOMPARE(robust::checkCarcolsFile(toFileBytes(text)), QString());
    CarcolsModel m;
    QString error;
    QVERIFY2(m.load(text, {}, error, QStringLiteral("carcols.dat")), qPrintable(error));
    QCOMPARE(m.colourcount, colours);
    QCOMPARE(m.carcount, cars);
    const QByteArray saved = toFileBytes(m.fileText());
    // compare reports the differences between the game's two readings; it must report none. A
    // failure message shows the differences and the saved text.
    const QString diff = game::compare(game::readCarcols(toFileBytes(text)), game::readCarcols(saved));
    QVERIFY2(diff.isEmpty(), qPrintable(diff + QStringLiteral("\n") + QString::fromLatin1(saved)));
    // The save reads back into the same tables.
    QCOMPARE(loaded(m.fileText()).fileText(), m.fileText());
}

void TestCarcolsFile::gameReading()
{
    // The reader the tests judge saves by: colours first, then the cars with
    // the pairs of their first 16 numbers.
    const QByteArray text = "car\r\n  bus,, 1\t2, 03 +4 5\r\nend\r\n# c\r\n col\r\n1,2,3\t# 0 x\r\n"
                            "9,x,7\r\n1-2-3\r\ncar\r\nendless\r\ncol\r\n4\r\nend\r\ncar\r\nbig"
                            " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\r\nend\r\n";
    // Colours come before cars even though bus comes first in the text. "03" and "+4" read as 3
    // and 4, and bus's unpaired 5 is dropped. "9,x,7" stops at x; "1-2-3" reads as 1, −2 and −3.
    // The car line inside the colours is a colour with no numbers, and big keeps only its first 16
    // numbers.
    const game::Reading expected = {
        {"colour", "1", "2", "3"}, {"colour", "9"}, {"colour", "1", "-2", "-3"}, {"colour"}, {"colour", "4"},
        {"car", "bus", "1", "2", "3", "4"},
        {"car", "big", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
    };
    QCOMPARE(game::readCarcols(text), expected);
}

void TestCarcolsFile::gameReadsLinesWithSscanf_data()
{
    QTest::addColumn<QByteArray>("line"); // a line of the colours ("col") or of the cars ("car")
    QTest::addColumn<QStringList>("record");

    // Commas and CR are blanks; so are tab, VT and FF to sscanf.
    QTest::newRow("white space") << QByteArray("car\nbus,\t1\v2\f3\r4") << QStringList{"car", "bus", "1", "2", "3", "4"};
    QTest::newRow("colour across white space") << QByteArray("col\n1\v2\f3") << QStringList{"colour", "1", "2", "3"};
    // Every byte up to the blank is skipped at the start of a line.
    QTest::newRow("leading control characters") << QByteArray("col\n\x01\x1f,\v 4,5,6")
                                                << QStringList{"colour", "4", "5", "6"};
    // Another control character ends the reading there.
    QTest::newRow("control character after a number") << QByteArray("car\nambulan, 1\x01,3")
                                                       << QStringList{"car", "ambulan"};
    QTest::newRow("control character before a pair") << QByteArray("car\nambulan, 1,2 \x02 3,4")
                                                     << QStringList{"car", "ambulan", "1", "2"};
    QTest::newRow("control character in the colour") << QByteArray("col\n1\x01" "2,3") << QStringList{"colour", "1"};
    QTest::newRow("control character after the colour") << QByteArray("col\n1,2,3\x01") << QStringList{"colour", "1", "2", "3"};
    // A name is read up to white space: other control characters belong to it.
    QTest::newRow("control character in a name") << QByteArray("car\nban\x05shee, 0,1")
                                                 << QStringList{"car", "ban\x05shee", "0", "1"};
    QTest::newRow("name ended by a form feed") << QByteArray("car\nbus\f0,1") << QStringList{"car", "bus", "0", "1"};
}

// CR LF and end are added so the section is closed after the line.
void TestCarcolsFile::gameReadsLinesWithSscanf()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, record);
    QCOMPARE(game::readCarcols(line + "\r\nend\r\n"), game::Reading{record});
}

// kSlots colours and kSlots cars must both load in full, and load reports 1001 of each.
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
    // The extra car goes in before the final end and becomes car 1002.
    cars.insert(cars.size() - 1, QStringLiteral("extra, 1,2"));
    QVERIFY(!m.load(crlfLines(cars), {}, error));
    QVERIFY2(error.contains(QStringLiteral("holds car 1002")), qPrintable(error));
    // After the refused load, carcount still reads 1001.
    QCOMPARE(m.carcount, 1001);
}

// ", " is put between pairs. "4,1,13" becomes "4,1, 13", and a blank already in the text stays, so
// "4, 1,2" becomes "4, 1, 2".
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

// No widgets are made here, so the tests run under a core application without a GUI.
QTEST_GUILESS_MAIN(TestCarcolsFile)
#include "tst_carcolsfile.moc"
