/*
 * Checks how HandlingModel and the free helpers read and write the game's handling table:
 * splitHandlingLine cuts a line into columns, ParseHandlingLine fills one record,
 * isFilteredComment drops header lines, load reads a whole text while calling a pump once per
 * line, and fileText writes the model back or refuses fields the game would misread. Many cases
 * load a text, inspect LastCar, comments, afterEnd and the table, then save with saved() and load
 * the result again to show the text is stable. Data-driven cases pair a _data slot that adds rows
 * with a slot that fetches them. TestEnv gives a temporary folder for the path cases.
 */
#include "handling/model/handlingfile.h"
#include "handling/model/handlingmodel.h"
#include "handlingtestdata.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "robustness/formatchecks.h"
#include "shell/model/miscfunctions.h"
#include "support/gamereading.h"
#include "support/testenv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tq;
using tq::test::carLine;
using tq::test::TestEnv;
using tq::test::validCar;

namespace {

// Line end the writer puts after every line, the last included; expected texts and the split calls
// of saves are built from it.
const QString kCrLf = QStringLiteral("\r\n");
// Fixed time stamp handed to fileText, so the header line of a save is predictable and two saves
// of one model can be compared as text.
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

// A text of lines, each ended by CR LF.
QString crlfLines(const QStringList &lines)
{
    // An empty list gives an empty text; otherwise the last line also ends with CR LF, as a saved
    // file does.
    QString text;
    for (const QString &line : lines)
        text += line + kCrLf;
    return text;
}

// Saves with the version text "V1.2" and kDate. On a refusal it only warns and returns the empty
// text, so a caller sees the failure as an empty or mismatching result rather than an abort.
QString saved(const HandlingModel &model)
{
    QString text, error;
    if (!model.fileText(QStringLiteral("V1.2"), kDate, text, error))
        qWarning("unexpected refusal: %s", qPrintable(error));
    return text;
}

} // namespace

// Each private slot is one test function; Qt Test runs them in declaration order, and a slot named
// X_data fills the rows that X fetches with QFETCH.
class TestHandlingFile : public QObject
{
    Q_OBJECT

private slots:
    void readsFixture();
    void roundTripOfFixture();
    void splitsColumns_data();
    void splitsColumns();
    void parsesLine_data();
    void parsesLine();
    void shortLineLeavesRecord();
    void commentFilters_data();
    void commentFilters();
    void commentsAndEmptyLines();
    void fileWithoutCars();
    void fullTable();
    void loadFailures_data();
    void loadFailures();
    void lineEnds_data();
    void lineEnds();
    void reloadOverFilledTable();
    void loadFromThePump();
    void writerLayout();
    void nameTabs();
    void writerWithoutComments();
    void unknownCodesRoundTrip();
    void refusedSave_data();
    void refusedSave();
    void typedNumbers_data();
    void typedNumbers();
    void readTextsStayAsRead();
    void readsAsTheGame_data();
    void readsAsTheGame();
    void commentEndingTheReading();
    void targetPaths();
};

// Reads the fixture through the game folder that TestEnv sets up and checks codes, mixed
// separators and the comment header.
void TestHandlingFile::readsFixture()
{
    TestEnv env;
    env.setGameFolder();
    QString text, error;
    // With the game folder set, handlingFilePath() resolves inside that folder; readTextFile fills
    // either text or error.
    QVERIFY2(readTextFile(handlingFilePath(), text, error), qPrintable(error));
    int pumped = 0;
    HandlingModel model;
    // The second argument is the pump; this lambda only counts its calls.
    QVERIFY2(model.load(text, [&] { ++pumped; }, error), qPrintable(error));
    // The pump runs once for each line of the text, comment and empty lines included, so the count
    // equals what splitLines returns.
    QCOMPARE(pumped, splitLines(text).size());

    // LastCar is the index of the last slot in use: 55 means slots 0 to 55 hold cars and slot 56
    // is free.
    QCOMPARE(model.LastCar, 55);
    QVERIFY(!model.car(56).inUse());
    // Tab-separated, blank-aligned and mixed lines read alike.
    const HandlingRecord &first = model.car(0);
    // Code columns are held as the editor's words, as parsesLine_data shows: drive code R reads as
    // "Rear Wheels", light code 1 as "Small".
    QCOMPARE(first[HandlingRecord::Name], QStringLiteral("LANDSTAL"));
    QCOMPARE(first[HandlingRecord::Mass], QStringLiteral("4200.0"));
    QCOMPARE(first[HandlingRecord::DriveType], QStringLiteral("Rear Wheels"));
    QCOMPARE(first[HandlingRecord::RearLights], QStringLiteral("Small"));
    const HandlingRecord &idaho = model.car(1);
    QCOMPARE(idaho[HandlingRecord::Name], QStringLiteral("IDAHO"));
    // Number columns keep the exact texts of the file, such as "12900.0", rather than a
    // reformatted value.
    QCOMPARE(idaho[HandlingRecord::Mass], QStringLiteral("12900.0"));
    QCOMPARE(idaho[HandlingRecord::DriveType], QStringLiteral("All Wheels"));
    QCOMPARE(idaho[HandlingRecord::SuspensionBias], QStringLiteral("0.37"));
    QCOMPARE(idaho[HandlingRecord::Flags], QStringLiteral("4001"));
    const HandlingRecord &stinger = model.car(2);
    QCOMPARE(stinger[HandlingRecord::Name], QStringLiteral("STINGER"));
    QCOMPARE(stinger[HandlingRecord::EngineType], QStringLiteral("Diesel"));
    QCOMPARE(stinger[HandlingRecord::CollisionMultiplier], QStringLiteral("0.1"));
    QCOMPARE(stinger[HandlingRecord::FrontLights], QStringLiteral("Tall"));
    // PONY's line ends with a blank and a tab.
    const auto pony = std::find_if(model.table.begin(), model.table.end(),
                                   [](const HandlingRecord &r) { return r[HandlingRecord::Name] == u"PONY"; });
    // std::find_if scans the whole table, so the check does not depend on the slot PONY landed in.
    QVERIFY(pony != model.table.end());
    // The trailing blank and tab add no field, so the last column still reads as the rear lights.
    QCOMPARE((*pony)[HandlingRecord::RearLights], QStringLiteral("Big"));

    // Comments: the lines before the first car, less the filtered ones.
    QVERIFY(model.comments.startsWith(QStringLiteral(";\r\n; handling.cfg\r\n; Handling test data")));
    // Kept comment lines are joined with CR LF, and the comments text has no line end after its
    // last line, as the endsWith check shows.
    QVERIFY(model.comments.contains(QStringLiteral("\r\n; (A) vehicle identifier")));
    QVERIFY(model.comments.contains(QStringLiteral("\r\n; (Z) monetary value\r\n")));
    QVERIFY(model.comments.endsWith(QStringLiteral("rear lights, as front lights\r\n;")));
    // None of the filtered header lines survives, and empty lines between comments are dropped, so
    // no two CR LF pairs follow each other.
    for (const char *absent : {"Created", "DIM-X", "; A\t", "big vehicles", "aircraft", "\r\n\r\n"})
        QVERIFY2(!model.comments.contains(QLatin1String(absent)), absent);
}

// Loads the fixture through the QIODevice overload with no pump, saves, and reads the save again.
void TestHandlingFile::roundTripOfFixture()
{
    QString error;
    HandlingModel model;
    QBuffer device;
    // The device overload of load reads from an open QIODevice; here a QBuffer holds the fixture's
    // bytes.
    device.setData(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/handling.cfg"))));
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY2(model.load(device, {}, error), qPrintable(error));

    const QString written = saved(model);
    // saved() returns an empty text on refusal, so a non-empty result means the fixture saves.
    QVERIFY(!written.isEmpty());
    HandlingModel again;
    QVERIFY2(again.load(written, {}, error), qPrintable(error));
    // The reread model must match in LastCar, in comments and in every slot of the table.
    QCOMPARE(again.LastCar, model.LastCar);
    QCOMPARE(again.comments, model.comments);
    QVERIFY(again.table == model.table);
    // A second save of the reread table is the same text.
    QCOMPARE(saved(again), written);
}

// Any run of blanks and tabs is one separator. A run at the start gives an empty first column and
// a run at the end an empty last one, so "A B \t " splits into "A", "B" and "". Only blank and tab
// separate.
void TestHandlingFile::splitsColumns_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("columns");
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QTest::newRow("tabs") << QStringLiteral("A\tB\t\t\tC") << abc;
    QTest::newRow("blanks") << QStringLiteral("A   B C") << abc;
    QTest::newRow("mixed runs") << QStringLiteral("A \t \tB\t  \t C") << abc;
    QTest::newRow("leading blank") << QStringLiteral(" A B") << QStringList{QString(), QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("leading tab") << QStringLiteral("\t\tA") << QStringList{QString(), QStringLiteral("A")};
    QTest::newRow("trailing blanks") << QStringLiteral("A B \t ")
                                     << QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()};
    QTest::newRow("tilde is part of a column") << QStringLiteral("A~B C")
                                               << QStringList{QStringLiteral("A~B"), QStringLiteral("C")};
    // A line of blanks alone is one run at both ends, giving exactly two empty columns.
    QTest::newRow("only blanks") << QStringLiteral(" \t  ") << QStringList{QString(), QString()};
}

void TestHandlingFile::splitsColumns()
{
    QFETCH(QString, line);
    QFETCH(QStringList, columns);
    // Compared as whole lists, so both the count and the order of columns matter.
    QCOMPARE(splitHandlingLine(line), columns);
}

// Rows are 32-column car lines: the name, the 14 values of head (mass to acceleration), the drive
// and engine codes, the 13 values of tail (deceleration to flags) and two light codes, 1 + 14 + 2
// + 13 + 2 = 32.
void TestHandlingFile::parsesLine_data()
{
    QTest::addColumn<QString>("line");
    // newName, when not empty, is passed to ParseHandlingLine and replaces the name read from the
    // line.
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codeFields"); // drive, engine, front, rear

    const QString tail = QStringLiteral(" 8.0 0.55 0 35.0 1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 ");
    const QString head = QStringLiteral("1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 ");
    // tail ends in a blank, so the lights text joins it as the last columns.
    const auto line = [&](const QString &name, const QString &drive, const QString &engine, const QString &lights) {
        return name + u' ' + head + drive + u' ' + engine + tail + lights;
    };
    // Codes become words: F gives "Front Wheels", D "Diesel", 1 "Small", 2 "Big".
    QTest::newRow("codes to words") << line(QStringLiteral("BUS"), QStringLiteral("F"), QStringLiteral("D"), QStringLiteral("1 2"))
                                    << QString() << QStringLiteral("BUS")
                                    << QStringList{"Front Wheels", "Diesel", "Small", "Big"};
    // 4 gives "All Wheels", E "Electric", 0 "Long", 3 "Tall".
    QTest::newRow("all wheels, electric")
        << line(QStringLiteral("BUS"), QStringLiteral("4"), QStringLiteral("E"), QStringLiteral("0 3")) << QString()
        << QStringLiteral("BUS") << QStringList{"All Wheels", "Electric", "Long", "Tall"};
    // A code in another case, or none of the table's, stays as read (a word
    // of the table is refused; one in another case is no word either).
    QTest::newRow("unknown codes kept")
        << line(QStringLiteral("BUS"), QStringLiteral("f"), QStringLiteral("X"), QStringLiteral("7 big")) << QString()
        << QStringLiteral("BUS") << QStringList{"f", "X", "7", "big"};
    // KURUMA in the line gives way to MYCAR, the newName argument.
    QTest::newRow("new name") << line(QStringLiteral("KURUMA"), QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("0 0"))
                              << QStringLiteral("MYCAR") << QStringLiteral("MYCAR")
                              << QStringList{"Rear Wheels", "Petrol", "Long", "Long"};
    // A 33rd column is ignored; the fields still come from the first 32.
    QTest::newRow("33 columns")
        << line(QStringLiteral("BUS"), QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("0 1 EXTRA")) << QString()
        << QStringLiteral("BUS") << QStringList{"Rear Wheels", "Petrol", "Long", "Small"};
    // The blanks after the rear lights make an empty 33rd column, ignored in the same way.
    QTest::newRow("32 columns and trailing blanks")
        << line(QStringLiteral("BUS"), QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("0 1 \t ")) << QString()
        << QStringLiteral("BUS") << QStringList{"Rear Wheels", "Petrol", "Long", "Small"};
    // An indented line is the same car, not a nameless one with shifted columns.
    QTest::newRow("indented line")
        << QStringLiteral(" \t") + line(QStringLiteral("BUS"), QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("0 1"))
        << QString() << QStringLiteral("BUS") << QStringList{"Rear Wheels", "Petrol", "Long", "Small"};
}

// Besides the varied name and codes, fixed values at known positions show that no column shifted:
// mass is the first value after the name, traction bias the 11th of head, deceleration the first
// of tail, and suspension bias and flags the last two of tail.
void TestHandlingFile::parsesLine()
{
    QFETCH(QString, line);
    QFETCH(QString, newName);
    QFETCH(QString, name);
    QFETCH(QStringList, codeFields);

    HandlingRecord record;
    QString error;
    // This overload fills a single record; on failure the error text is printed.
    QVERIFY2(ParseHandlingLine(record, line, newName, error), qPrintable(error));
    QCOMPARE(record[HandlingRecord::Name], name);
    QCOMPARE(record[HandlingRecord::Mass], QStringLiteral("1700.0"));
    QCOMPARE(record[HandlingRecord::TractionBias], QStringLiteral("0.5"));
    QCOMPARE(record[HandlingRecord::Deceleration], QStringLiteral("8.0"));
    QCOMPARE(record[HandlingRecord::SuspensionBias], QStringLiteral("0.5"));
    QCOMPARE(record[HandlingRecord::Flags], QStringLiteral("0002"));
    QCOMPARE((QStringList{record[HandlingRecord::DriveType], record[HandlingRecord::EngineType],
                          record[HandlingRecord::FrontLights], record[HandlingRecord::RearLights]}),
             codeFields);
}

// A failed parse into a table slot must leave that slot as it was.
void TestHandlingFile::shortLineLeavesRecord()
{
    HandlingTable table;
    table[4] = validCar(QStringLiteral("KEEP"));
    const HandlingRecord before = table[4];
    QString error;
    // validColumns holds the 31 columns after the name; with the last removed and a name put first
    // the line has 31 columns, hence "31 of the 32" in the message.
    QStringList columns = tq::test::validColumns();
    columns.removeLast();
    QVERIFY(!ParseHandlingLine(table, 4, QStringLiteral("SHORT ") + columns.join(u' '), QString(), error));
    QVERIFY2(error.contains(QStringLiteral("31 of the 32")), qPrintable(error));
    // Slot 4 still equals the copy taken before the call.
    QVERIFY(table[4] == before);

    // There is no slot 201.
    error.clear();
    // Slots run from 0 to kHandlingSlots - 1; the index just past either end is refused with an
    // error text.
    QVERIFY(!ParseHandlingLine(table, kHandlingSlots, carLine(QStringLiteral("BUS")), QString(), error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!ParseHandlingLine(table, -1, carLine(QStringLiteral("BUS")), QString(), error));
}

// Each filtered form is matched tightly: a row that changes its spacing, case, order or next
// character is kept. "; Created" alone stays while "; Created by hand" goes, and ";-" is filtered
// only when a digit follows.
void TestHandlingFile::commentFilters_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    QTest::newRow("plain comment") << QStringLiteral("; tuned for the docks") << true;
    QTest::newRow("creation line") << QStringLiteral("; Created by hand") << false;
    QTest::newRow("creation word alone") << QStringLiteral("; Created") << true;
    QTest::newRow("letter line") << QStringLiteral("; A\t\t\tB\tC\tD\tE\tF\tG\tH\t") << false;
    QTest::newRow("letters out of order") << QStringLiteral("; A B C D E G F") << true;
    QTest::newRow("author line") << QStringLiteral("; Author: Tom") << false;
    QTest::newRow("author without blank") << QStringLiteral(";Author: Tom") << true;
    QTest::newRow("dash digit") << QStringLiteral(";-1 aircraft") << false;
    QTest::newRow("dash letter") << QStringLiteral(";-x aircraft") << true;
    // The header the writer puts first is dropped on reading, so repeated saves do not stack it;
    // only the exact case matches.
    QTest::newRow("header line") << QStringLiteral("; Generated By Tarnquill V1.0 On 01/01/2001") << false;
    QTest::newRow("header in other case") << QStringLiteral("; generated by tarnquill") << true;
    // The title row the writer emits is dropped too; its words in another order stay.
    QTest::newRow("title line") << QStringLiteral("; NAME\t\t\tMASS\tDIM-X\tDIM-Y\tDIM-Z\t") << false;
    QTest::newRow("title in other order") << QStringLiteral("; DIM-Z DIM-Y DIM-X") << true;
}

// Checks the predicate alone, then the same line inside a load, between a first comment and a car.
void TestHandlingFile::commentFilters()
{
    QFETCH(QString, line);
    QFETCH(bool, kept);
    QCOMPARE(isFilteredComment(line), !kept);
    HandlingModel model;
    QString error;
    QVERIFY2(model.load(crlfLines({QStringLiteral("; first"), line, carLine(QStringLiteral("BUS"))}), {}, error),
             qPrintable(error));
    // A kept line is appended after CR LF; a filtered one leaves "; first" alone, with no line
    // end.
    QCOMPARE(model.comments, kept ? QStringLiteral("; first\r\n") + line : QStringLiteral("; first"));
}

void TestHandlingFile::commentsAndEmptyLines()
{
    // Empty lines anywhere, comments after the first car, and both kinds of line end.
    const QString text = QStringLiteral("\r\n; one\r\n\r\n;two\n") + carLine(QStringLiteral("BUS")) +
                         QStringLiteral("\n; after the first car\r\n \t\r\n") + carLine(QStringLiteral("TAXI")) +
                         QStringLiteral("\n;\r\n;the end");
    HandlingModel model;
    QString error;
    QVERIFY2(model.load(text, {}, error), qPrintable(error));
    // "; one" and ";two" are joined with CR LF though ";two" ended in a bare LF; the empty lines
    // and the comment after BUS are not kept.
    QCOMPARE(model.comments, QStringLiteral("; one\r\n;two"));
    // The blank-and-tab line between the cars holds no car, so TAXI takes slot 1.
    QCOMPARE(model.LastCar, 1);
    QCOMPARE(model.car(1)[HandlingRecord::Name], QStringLiteral("TAXI"));
    // carLine writes the same fields as validCar, whose rear light code 3 reads as Tall.
    QCOMPARE(model.car(1)[HandlingRecord::RearLights], QStringLiteral("Tall"));
}

void TestHandlingFile::fileWithoutCars()
{
    HandlingModel model;
    QString error;
    // The empty line is dropped while the lone ";" stays as a comment line.
    QVERIFY2(model.load(QStringLiteral("; only a comment\r\n\r\n;\r\n"), {}, error), qPrintable(error));
    // LastCar is -1 when no slot is in use.
    QCOMPARE(model.LastCar, -1);
    QCOMPARE(model.comments, QStringLiteral("; only a comment\r\n;"));
    QVERIFY(std::none_of(model.table.begin(), model.table.end(), [](const HandlingRecord &r) { return r.inUse(); }));

    // An empty text loads without error and clears the comments of the earlier load.
    QVERIFY(model.load(QString(), {}, error));
    QCOMPARE(model.LastCar, -1);
    QCOMPARE(model.comments, QString());

    // The writer's closing lines never come back as comments: saving and
    // reading again changes nothing, with comments or without.
    for (const QString &comments : {QString(), QStringLiteral("; mine\r\n;"), QStringLiteral(";\r\n; the end")}) {
        model.comments = comments;
        const QString first = saved(model);
        QVERIFY2(model.load(first, {}, error), qPrintable(error));
        QCOMPARE(model.comments, comments);
        QCOMPARE(model.LastCar, -1);
        // The second save of the reread model equals the first, byte for byte.
        QCOMPARE(saved(model), first);
    }
    // The game reads nothing after ";the end": the comments after it are no
    // comments of the file, but they stay behind its end.
    QVERIFY(model.load(crlfLines({QStringLiteral("; mine"), QStringLiteral(";"), QStringLiteral(";the end"),
                                  QStringLiteral("; more")}),
                       {}, error));
    // The ";" just before ";the end" does not join the comments, and the lines past ";the end" go
    // to afterEnd, each with its CR LF.
    QCOMPARE(model.comments, QStringLiteral("; mine"));
    QCOMPARE(model.afterEnd, QStringLiteral("; more\r\n"));
}

void TestHandlingFile::fullTable()
{
    QStringList lines;
    // kHandlingSlots lines, one car per slot.
    for (int i = 0; i < kHandlingSlots; ++i)
        lines << carLine(QStringLiteral("CAR%1").arg(i));
    HandlingModel model;
    QString error;
    QVERIFY2(model.load(crlfLines(lines), {}, error), qPrintable(error));
    // 201 cars fill slots 0 to 200, the last index being kHandlingSlots - 1.
    QCOMPARE(model.LastCar, 200);
    QCOMPARE(model.car(200)[HandlingRecord::Name], QStringLiteral("CAR200"));
    // isFull holds once the last slot holds a car.
    QVERIFY(model.isFull());
}

// Each row pairs a text with the exact error load must give when the file name is
// 'x/handling.cfg'; an empty expected text marks a text that loads.
void TestHandlingFile::loadFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QStringList many{QStringLiteral("; header")};
    for (int i = 0; i < kHandlingSlots + 1; ++i)
        many << carLine(QStringLiteral("CAR%1").arg(i));
    QTest::newRow("car 202") << crlfLines(many)
                             << QStringLiteral("Cannot read 'x/handling.cfg': line 203 holds car 202, and the editor holds at most 201 cars");

    QStringList columns = tq::test::validColumns();
    columns.removeLast();
    QTest::newRow("31 columns") << crlfLines({QStringLiteral(";"), carLine(QStringLiteral("BUS")),
                                              QStringLiteral("TAXI\t") + columns.join(u'\t')})
                                << QStringLiteral("Cannot read 'x/handling.cfg': line 3 has 31 of the 32 columns of a car");
    QTest::newRow("31 columns and a trailing blank")
        << crlfLines({QStringLiteral("TAXI ") + columns.join(u' ') + QStringLiteral(" ")})
        << QString(); // reads as 32 columns with an empty last one; the writer refuses it
    // "~" is no separator: a line of 32 columns glued by it is one column.
    QTest::newRow("tilde is no separator") << crlfLines({carLine(QStringLiteral("BUS"), QStringLiteral("~"))})
                                           << QStringLiteral("Cannot read 'x/handling.cfg': line 1 has 1 of the 32 columns of a car");
    // The leading blank makes this a car line, not a comment; the leading run adds no column, as
    // in the indented-line row of parsesLine_data, so ";", "not", "a" and "comment" count 4.
    QTest::newRow("blank before a semicolon") << crlfLines({QStringLiteral(" ; not a comment")})
                                              << QStringLiteral("Cannot read 'x/handling.cfg': line 1 has 4 of the 32 columns of a car");
    // A word where a code belongs would be saved as the code, which the game
    // reads otherwise.
    QStringList words = tq::test::validColumns();
    // validColumns omits the name, so a field's index there is its record index minus 1; engine is
    // column Q, the 17th when the name is column A.
    words[HandlingRecord::EngineType - 1] = QStringLiteral("Diesel");
    QTest::newRow("engine word") << crlfLines({carLine(QStringLiteral("BUS")), QStringLiteral("TAXI ") + words.join(u' ')})
                                 << QStringLiteral("Cannot read 'x/handling.cfg': line 2, column Q (ENGINE) holds "
                                                   "'Diesel', the editor's word for the code 'D'; it would be saved as "
                                                   "'D', which the game reads otherwise");
    words = tq::test::validColumns();
    // Rear lights is column AF, the 32nd and last.
    words[HandlingRecord::RearLights - 1] = QStringLiteral("Small");
    QTest::newRow("light word") << crlfLines({QStringLiteral("TAXI ") + words.join(u' ')})
                                << QStringLiteral("Cannot read 'x/handling.cfg': line 1, column AF (RLIGHTS) holds "
                                                  "'Small', the editor's word for the code '1'; it would be saved as "
                                                  "'1', which the game reads otherwise");
}

// The model starts with a car, a comment and LastCar 0, so the test can see that a refused load
// changes none of them.
void TestHandlingFile::loadFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    HandlingModel model;
    model.LastCar = 0;
    model.car(0) = validCar(QStringLiteral("BEFORE"));
    model.comments = QStringLiteral("; kept");
    const HandlingTable before = model.table;

    QString error;
    // The fourth argument names the file in the error text.
    const bool ok = model.load(text, {}, error, QStringLiteral("x/handling.cfg"));
    // The trailing-blank row loads; its empty rear lights then make fileText refuse.
    if (expected.isEmpty()) {
        QVERIFY2(ok, qPrintable(error));
        QString written;
        QVERIFY(!model.fileText(QStringLiteral("V1.2"), kDate, written, error));
        QVERIFY2(error.contains(QStringLiteral("RLIGHTS (RearLights) is empty")), qPrintable(error));
        return;
    }
    // robust::checkHandlingFile gives an empty result for each refused text, so the refusals come
    // from the model's own rules.
    QCOMPARE(robust::checkHandlingFile(text.toLatin1()), QString());
    QVERIFY(!ok);
    QCOMPARE(error, expected);
    // A failed load leaves the model as it was.
    QCOMPARE(model.LastCar, 0);
    QCOMPARE(model.comments, QStringLiteral("; kept"));
    QVERIFY(model.table == before);

    // Without a file name the error starts with the line.
    QVERIFY(!model.load(text, {}, error));
    QVERIFY2(error.startsWith(QStringLiteral("Line ")), qPrintable(error));
}

void TestHandlingFile::lineEnds_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("CR LF") << QStringLiteral("\r\n");
    // Both line ends must read alike; a lone CR is covered in readsAsTheGame_data.
    QTest::newRow("LF") << QStringLiteral("\n");
}

void TestHandlingFile::lineEnds()
{
    QFETCH(QString, lineEnd);
    const QStringList lines{QStringLiteral(";one"), QString(), carLine(QStringLiteral("BUS")), QStringLiteral("; after"),
                            carLine(QStringLiteral("TAXI"), QStringLiteral(" "))};
    HandlingModel model;
    QString error;
    int pumped = 0;
    // join leaves the last line unended, so one end is appended; the pump still runs five times,
    // once per line, and not for the empty rest after the last end.
    QVERIFY2(model.load(lines.join(lineEnd) + lineEnd, [&] { ++pumped; }, error), qPrintable(error));
    QCOMPARE(pumped, lines.size());
    // The empty line and "; after", which follows the first car, are not comments.
    QCOMPARE(model.comments, QStringLiteral(";one"));
    QCOMPARE(model.LastCar, 1);
    QCOMPARE(model.car(0), validCar(QStringLiteral("BUS")));
    // TAXI's blank separators read to the same record as validCar, just as BUS's default
    // separators do.
    QCOMPARE(model.car(1), validCar(QStringLiteral("TAXI")));
}

void TestHandlingFile::reloadOverFilledTable()
{
    // A second load writes over the strings of the first: it must give what a
    // load into an empty model gives, and a text taken from a car before it
    // must keep its value.
    const auto file = [](int cars, const QString &mass, const QString &drive, const QString &rearLights) {
        // Every car of a file gets the same columns with three fields swapped in.
        QStringList columns = tq::test::validColumns();
        columns[HandlingRecord::Mass - 1] = mass;
        columns[HandlingRecord::DriveType - 1] = drive;
        columns[HandlingRecord::RearLights - 1] = rearLights;
        QStringList lines{QStringLiteral("; file with %1 cars").arg(cars)};
        for (int i = 0; i < cars; ++i)
            lines << QStringLiteral("CAR%1 ").arg(QString(i + 1, u'X')) + columns.join(u' ');
        return crlfLines(lines);
    };
    const QString first = file(5, QStringLiteral("1700.0"), QStringLiteral("F"), QStringLiteral("3"));
    // The second file has fewer cars, a longer mass text, the lower-case drive code r and rear
    // light code 1.
    const QString second = file(3, QStringLiteral("123456.75"), QStringLiteral("r"), QStringLiteral("1"));

    HandlingModel model;
    QString error;
    QVERIFY2(model.load(first, {}, error), qPrintable(error));
    const QString massBefore = model.car(0)[HandlingRecord::Mass];
    const QString nameBefore = model.car(4)[HandlingRecord::Name];
    QVERIFY2(model.load(second, {}, error), qPrintable(error));

    HandlingModel fresh;
    QVERIFY2(fresh.load(second, {}, error), qPrintable(error));
    QCOMPARE(model.LastCar, 2);
    QCOMPARE(model.comments, fresh.comments);
    // Slots 3 and 4 of the first load must be empty again, or the two tables would differ.
    QVERIFY(model.table == fresh.table);
    QCOMPARE(model.car(0)[HandlingRecord::Mass], QStringLiteral("123456.75"));
    QCOMPARE(model.car(0)[HandlingRecord::DriveType], QStringLiteral("r"));
    // Rear light code 1 reads as Small, replacing Tall from code 3 of the first file.
    QCOMPARE(model.car(0)[HandlingRecord::RearLights], QStringLiteral("Small"));
    QCOMPARE(massBefore, QStringLiteral("1700.0"));
    // The copies taken before the second load keep the first file's texts.
    QCOMPARE(nameBefore, QStringLiteral("CARXXXXX"));

    // And back to the first file, whose texts are shorter again.
    QVERIFY2(model.load(first, {}, error), qPrintable(error));
    HandlingModel freshFirst;
    QVERIFY2(freshFirst.load(first, {}, error), qPrintable(error));
    // Five cars again, so LastCar is 4.
    QCOMPARE(model.LastCar, 4);
    QCOMPARE(model.car(0)[HandlingRecord::Mass], QStringLiteral("1700.0"));
    QVERIFY(model.table == freshFirst.table);
    // Both saves must match text for text.
    QCOMPARE(saved(model), saved(freshFirst));
}

void TestHandlingFile::loadFromThePump()
{
    // The pump runs the window's events, which may start another load of the
    // same model; the outer load must still read its own text.
    HandlingModel model;
    QString error, innerError;
    bool nested = false;
    // The pump starts the inner load on its first call only; nested stops it from doing so on the
    // outer load's later lines.
    const auto pump = [&] {
        if (nested)
            return;
        nested = true;
        QVERIFY2(model.load(crlfLines({carLine(QStringLiteral("PONY")), carLine(QStringLiteral("IDAHO")),
                                       carLine(QStringLiteral("STINGER"))}),
                            {}, innerError),
                 qPrintable(innerError));
    };
    QVERIFY2(model.load(crlfLines({carLine(QStringLiteral("BUS")), carLine(QStringLiteral("TAXI"))}), pump, error),
             qPrintable(error));
    // nested shows the pump did run inside the outer load.
    QVERIFY(nested);
    // The outer load's two cars are what remains, and STINGER, which the inner load put in slot 2,
    // is gone.
    QCOMPARE(model.LastCar, 1);
    QCOMPARE(model.car(0), validCar(QStringLiteral("BUS")));
    QCOMPARE(model.car(1), validCar(QStringLiteral("TAXI")));
    QVERIFY(!model.car(2).inUse());
}

void TestHandlingFile::writerLayout()
{
    HandlingModel model;
    // Comment text with blanks at both ends and a bare LF between its lines.
    model.comments = QStringLiteral("  ; first\n; second  ");
    model.car(0) = validCar(QStringLiteral("STINGER"));
    model.car(1) = validCar(QStringLiteral("LANDSTAL"));
    model.car(1)[HandlingRecord::SuspensionBias] = QStringLiteral("0.9");
    model.car(1)[HandlingRecord::DriveType] = QStringLiteral("All Wheels");
    model.car(1)[HandlingRecord::FrontLights] = QStringLiteral("Big");
    // Slot 2 is empty; slot 3 lies past LastCar and is written all the same.
    model.car(3) = validCar(QStringLiteral("ABCDEFGHIJKLMNOP"));
    model.LastCar = 1;

    // The letter row and the title row are written before the cars and again, in reverse order,
    // after them.
    const QString letters =
        QStringLiteral("; A\t\t\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\tO\tP\tQ\tR\tS\tT\tU\tV\tW\tX\tY\tZ\tAA\tAB\tAC\tAD\tAE\tAF\t");
    const QString titles = QStringLiteral(
        "; NAME\t\t\tMASS\tDIM-X\tDIM-Y\tDIM-Z\tMASS-X\tMASS-Y\tMASS-Z\tSUBM.\tMULTI.\tLOSS\tBIAS\tGEARS\tVELOCI.\tACCEL.\t"
        "DRIVE\tENGINE\tDECEL.\tBR-BIAS\tABS\tS-LOCK\tFORCE\tDAMPING\tSEAT\tCOMULTI\tMONEY\tUPPER\tLOWER\tS-BIAS\tFLAGS\t"
        "FLIGHTS\tRLIGHTS\t");
    // The save: the header line with version and time stamp, the comment lines stripped of outer
    // blanks and ended with CR LF, the letter and title rows, the cars, the rows again, then ";"
    // and ";the end". Every field, the last included, is followed by a tab; names get three, two
    // or one tab by length (STINGER 7 characters, LANDSTAL 8, the third name 16).
    const QString expected =
        QStringLiteral("; Generated By Tarnquill V1.2 On 03/08/2002 09:05:07\r\n"
                       "; first\r\n"
                       "; second\r\n") +
        letters + kCrLf + titles + kCrLf +
        QStringLiteral("STINGER\t\t\t1700.0\t2.2\t4.5\t1.4\t0.0\t-0.1\t-0.2\t75\t0.85\t0.8\t0.5\t5\t160.0\t25.0\tR\tP\t8.0\t"
                       "0.55\t0\t35.0\t1.6\t0.1\t0.3\t0.5\t15000\t0.25\t-0.15\t0.5\t0002\t0\t3\t\r\n"
                       "LANDSTAL\t\t1700.0\t2.2\t4.5\t1.4\t0.0\t-0.1\t-0.2\t75\t0.85\t0.8\t0.5\t5\t160.0\t25.0\t4\tP\t8.0\t"
                       "0.55\t0\t35.0\t1.6\t0.1\t0.3\t0.5\t15000\t0.25\t-0.15\t0.9\t0002\t2\t3\t\r\n"
                       "ABCDEFGHIJKLMNOP\t1700.0\t2.2\t4.5\t1.4\t0.0\t-0.1\t-0.2\t75\t0.85\t0.8\t0.5\t5\t160.0\t25.0\tR\tP\t8.0\t"
                       "0.55\t0\t35.0\t1.6\t0.1\t0.3\t0.5\t15000\t0.25\t-0.15\t0.5\t0002\t0\t3\t\r\n") +
        titles + kCrLf + letters + kCrLf + QStringLiteral(";\r\n;the end\r\n");

    QString text, error;
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), kDate, text, error), qPrintable(error));
    QCOMPARE(text, expected);

    // It reads back: the changed suspension bias stays in column AC.
    HandlingModel again;
    QVERIFY2(again.load(text, {}, error), qPrintable(error));
    // The save has three car lines, so rereading puts the car from slot 3 in slot 2 and LastCar is
    // 2.
    QCOMPARE(again.LastCar, 2);
    QCOMPARE(again.comments, QStringLiteral("; first\r\n; second"));
    // All Wheels and Big were written as codes 4 and 2 and read back as the same words.
    QCOMPARE(again.car(1), model.car(1));
    QCOMPARE(again.car(1)[HandlingRecord::TractionBias], QStringLiteral("0.5"));
    QCOMPARE(again.car(2), model.car(3));
}

void TestHandlingFile::nameTabs()
{
    // The Name is padded as PadField pads it: three tabs up to 7 characters,
    // two up to 15, then one.
    for (int length = 1; length <= 17; ++length) {
        // Lengths 1 to 17 cross both limits, 7 to 8 and 15 to 16.
        const QString name(length, u'N');
        const QString line = handlingDataLine(validCar(name));
        // handlingDataLine writes one car; its start must be the padded name followed by the mass
        // and its tab.
        QVERIFY2(line.startsWith(PadField(name, 2, 1) + QStringLiteral("1700.0\t")), qPrintable(line));
    }
}

void TestHandlingFile::writerWithoutComments()
{
    HandlingModel model;
    // Comments of blanks alone write no comment text: the header is followed by one empty line and
    // then the letter row.
    model.comments = QStringLiteral("   ");
    model.car(0) = validCar(QStringLiteral("BUS"));
    model.LastCar = 0;
    const QStringList lines = saved(model).split(kCrLf);
    QCOMPARE(lines.value(0), QStringLiteral("; Generated By Tarnquill V1.2 On ") + kDate);
    QCOMPARE(lines.value(1), QString());
    QVERIFY(lines.value(2).startsWith(QStringLiteral("; A\t")));

    // Comments ending in a line break are written as they stand: an empty line follows.
    model.comments = QStringLiteral("; a\r\n");
    const QStringList withBreak = saved(model).split(kCrLf);
    QCOMPARE(withBreak.value(1), QStringLiteral("; a"));
    QCOMPARE(withBreak.value(2), QString());
    QVERIFY(withBreak.value(3).startsWith(QStringLiteral("; A\t")));
}

void TestHandlingFile::unknownCodesRoundTrip()
{
    QStringList columns = tq::test::validColumns();
    columns[HandlingRecord::DriveType - 1] = QStringLiteral("r");
    columns[HandlingRecord::EngineType - 1] = QStringLiteral("G");
    columns[HandlingRecord::FrontLights - 1] = QStringLiteral("9");
    // The line is built in the writer's layout, three tabs after a short name and a tab after
    // every column, so the save must hold it unchanged.
    const QString line = QStringLiteral("ODDCAR\t\t\t") + columns.join(u'\t') + u'\t';
    HandlingModel model;
    QString error;
    // A single line with no line end loads.
    QVERIFY(model.load(line, {}, error));
    // Lower-case r, G and 9 are none of the table's codes and stay as read.
    QCOMPARE(model.car(0)[HandlingRecord::DriveType], QStringLiteral("r"));
    QCOMPARE(model.car(0)[HandlingRecord::EngineType], QStringLiteral("G"));
    QCOMPARE(model.car(0)[HandlingRecord::FrontLights], QStringLiteral("9"));
    QVERIFY(saved(model).contains(kCrLf + line + kCrLf));
}

// Each row edits one field of car 2 and expects the fault text inside fileText's error; field ids
// pass as int because the column is int.
void TestHandlingFile::refusedSave_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fault");
    QTest::newRow("empty mass") << int(HandlingRecord::Mass) << QString() << QStringLiteral("MASS (Mass) is empty");
    QTest::newRow("blank in a number") << int(HandlingRecord::DimX) << QStringLiteral("2 .2")
                                       << QStringLiteral("DIM-X (DimX) holds a blank or tab");
    QTest::newRow("tab") << int(HandlingRecord::Flags) << QStringLiteral("00\t02")
                         << QStringLiteral("FLAGS (Flags) holds a blank or tab");
    QTest::newRow("line break") << int(HandlingRecord::Gears) << QStringLiteral("5\n")
                                << QStringLiteral("GEARS (Gears) holds a line break");
    QTest::newRow("not single-byte") << int(HandlingRecord::MonetaryValue) << QStringLiteral("15\u20ac")
                                     << QStringLiteral("MONEY (MonetaryValue) holds the character");
    QTest::newRow("empty code field") << int(HandlingRecord::RearLights) << QString()
                                      << QStringLiteral("RLIGHTS (RearLights) is empty");
    QTest::newRow("unknown code with a blank") << int(HandlingRecord::DriveType) << QStringLiteral("Two Wheels")
                                               << QStringLiteral("DRIVE (DriveType) holds a blank or tab");
    QTest::newRow("name with a blank") << int(HandlingRecord::Name) << QStringLiteral("MY CAR")
                                       << QStringLiteral("NAME (Name) holds a blank or tab");
    // A "%1" in the player's text must not take the place of the slot number.
    QTest::newRow("name with a blank and %1") << int(HandlingRecord::Name) << QStringLiteral("MY%1 CAR")
                                              << QStringLiteral("NAME (Name) holds a blank or tab");
    // A number field the player changed must hold a number the game reads.
    QTest::newRow("letters in a number") << int(HandlingRecord::Mass) << QStringLiteral("abc")
                                         << QStringLiteral("MASS (Mass) holds 'abc', which is no number the game reads");
    // Values over 20 characters are cut in the message and end in "...", here twenty nines.
    QTest::newRow("too large for the game") << int(HandlingRecord::Velocity) << QString(300, u'9')
                                            << QStringLiteral("VELOCI. (Velocity) holds '99999999999999999999...', "
                                                              "which is no number the game reads");
    QTest::newRow("comma as decimal sign") << int(HandlingRecord::TractionLoss) << QStringLiteral("0,8")
                                           << QStringLiteral("LOSS (TractionLoss) holds '0,8', which is no number the game reads");
    QTest::newRow("name as a comment") << int(HandlingRecord::Name) << QStringLiteral(";CAR")
                                       << QStringLiteral("NAME (Name) begins with ';'");
    // A whole-number field the player changed must hold a sign and digits
    // within the game's range: of anything else the game reads only a part.
    QTest::newRow("exponent in money") << int(HandlingRecord::MonetaryValue) << QStringLiteral("1e5")
                                       << QStringLiteral("MONEY (MonetaryValue) holds '1e5', which is no whole number "
                                                         "the game reads as written (it reads 1)");
    QTest::newRow("fraction in gears") << int(HandlingRecord::Gears) << QStringLiteral("4.5")
                                       << QStringLiteral("GEARS (Gears) holds '4.5', which is no whole number the game "
                                                         "reads as written (it reads 4)");
    QTest::newRow("fraction in submerged") << int(HandlingRecord::PercentSubmerged) << QStringLiteral("75.0")
                                           << QStringLiteral("SUBM. (PercentSubmerged) holds '75.0'");
    QTest::newRow("fraction in ABS") << int(HandlingRecord::ABS) << QStringLiteral("0.5")
                                     << QStringLiteral("ABS (ABS) holds '0.5', which is no whole number the game reads "
                                                       "as written (it reads 0)");
    // 2147483648 is one past the largest 32-bit signed value; the message reports what the game
    // reads instead.
    QTest::newRow("past the game's largest") << int(HandlingRecord::MonetaryValue) << QStringLiteral("2147483648")
                                             << QStringLiteral("(it reads -2147483648)");
    QTest::newRow("letters in a whole number") << int(HandlingRecord::Gears) << QStringLiteral("five")
                                               << QStringLiteral("GEARS (Gears) holds 'five', which is no whole number "
                                                                 "the game reads as written (it reads 0)");
    // Light fields count as whole numbers, so "1.5" and "+2e1" are refused like fractions in
    // gears.
    QTest::newRow("fraction as lights") << int(HandlingRecord::FrontLights) << QStringLiteral("1.5")
                                        << QStringLiteral("FLIGHTS (FrontLights) holds '1.5'");
    QTest::newRow("fraction as rear lights") << int(HandlingRecord::RearLights) << QStringLiteral("+2e1")
                                             << QStringLiteral("RLIGHTS (RearLights) holds '+2e1'");
}

void TestHandlingFile::refusedSave()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, fault);

    HandlingModel model;
    model.car(0) = validCar(QStringLiteral("BUS"));
    model.car(1) = validCar(QStringLiteral("TAXI"));
    model.car(2) = validCar(QStringLiteral("BANSHEE"));
    model.LastCar = 2;
    // edit changes one field of the record by its int id.
    model.car(2).edit(field, value);
    // Read after the edit, so for Name rows it is the new, refused name.
    const QString name = model.car(2)[HandlingRecord::Name];

    QString text = QStringLiteral("untouched"), error;
    // The fifth argument names the target file in the error.
    QVERIFY(!model.fileText(QStringLiteral("V1.2"), kDate, text, error, QStringLiteral("/games/gta3/data/handling.cfg")));
    // On a refusal the output text is left as it was.
    QCOMPARE(text, QStringLiteral("untouched"));
    // "#3" is slot 2 counted from 1.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot save '/games/gta3/data/handling.cfg': car '%1' #3, ").arg(name)),
             qPrintable(error));
    QVERIFY2(error.contains(fault), qPrintable(error));

    // An empty name takes the slot out of the file instead.
    if (field != HandlingRecord::Name) {
        // With the name cleared the slot is skipped, so the same bad field no longer stops the
        // save.
        model.car(2)[HandlingRecord::Name].clear();
        QVERIFY2(model.fileText(QStringLiteral("V1.2"), kDate, text, error), qPrintable(error));
    }
}

// Values a save must take: whole numbers with a sign, fractions, an exponent, hexadecimal flags,
// an unknown code, the largest money value and a light code.
void TestHandlingFile::typedNumbers_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("whole number") << int(HandlingRecord::Gears) << QStringLiteral("6");
    QTest::newRow("negative with a point") << int(HandlingRecord::CenterMassZ) << QStringLiteral("-1.5");
    QTest::newRow("exponent") << int(HandlingRecord::TractionLoss) << QStringLiteral("1e-3");
    QTest::newRow("letters in the name") << int(HandlingRecord::Name) << QStringLiteral("MYCAR");
    QTest::newRow("hexadecimal flags") << int(HandlingRecord::Flags) << QStringLiteral("C00B");
    QTest::newRow("unknown code") << int(HandlingRecord::EngineType) << QStringLiteral("X");
    QTest::newRow("the game's largest money") << int(HandlingRecord::MonetaryValue) << QStringLiteral("2147483647");
    QTest::newRow("negative submerged") << int(HandlingRecord::PercentSubmerged) << QStringLiteral("-5");
    QTest::newRow("signed gears") << int(HandlingRecord::Gears) << QStringLiteral("+4");
    QTest::newRow("a light's code") << int(HandlingRecord::RearLights) << QStringLiteral("2");
}

void TestHandlingFile::typedNumbers()
{
    // Numbers the game reads, and texts in the fields that are no numbers, save.
    QFETCH(int, field);
    QFETCH(QString, value);
    HandlingModel model;
    model.car(0) = validCar(QStringLiteral("BUS"));
    model.LastCar = 0;
    model.car(0).edit(field, value);
    QString text, error;
    QVERIFY2(model.fileText(QStringLiteral("V1.2"), kDate, text, error), qPrintable(error));
    // The value followed by its tab appears in the save, so it was written as typed.
    QVERIFY(text.contains(value + u'\t'));
}

void TestHandlingFile::readTextsStayAsRead()
{
    // A number field that holds no number in the file is written as it was
    // read, also after the car was read again from a backup line.
    QStringList columns = tq::test::validColumns();
    columns[HandlingRecord::Mass - 1] = QStringLiteral("heavy");
    // The game reads 1 and 4 from these, the same from the file written.
    columns[HandlingRecord::MonetaryValue - 1] = QStringLiteral("1e5");
    columns[HandlingRecord::Gears - 1] = QStringLiteral("4.5");
    const QString line = QStringLiteral("BUS ") + columns.join(u' ');
    HandlingModel model;
    QString error;
    QVERIFY2(model.load(line, {}, error), qPrintable(error));
    // Edits to two of these fields; RestoreOriginalLine then puts back what the line held.
    model.car(0).edit(HandlingRecord::Mass, QStringLiteral("abc"));
    model.car(0).edit(HandlingRecord::MonetaryValue, QStringLiteral("1e6"));
    // A restore that succeeds reports the kind "info".
    QCOMPARE(model.RestoreOriginalLine(0, line).kind, QStringLiteral("info"));
    // The name, three tabs and then "heavy": the mass text as read.
    QVERIFY(saved(model).contains(QStringLiteral("BUS\t\t\theavy\t")));
    QVERIFY(saved(model).contains(QStringLiteral("\t4.5\t")));
    QVERIFY(saved(model).contains(QStringLiteral("\t1e5\t")));
    // Another field edited leaves them as read.
    model.car(0).edit(HandlingRecord::Velocity, QStringLiteral("180.5"));
    // "1e5" is still written though refusedSave refuses it when typed: a read text is kept, an
    // edited one is checked.
    QVERIFY(saved(model).contains(QStringLiteral("\t1e5\t")));
}

// Each row is a text the game reads; afterEnd is what the save must write after its own ";the
// end".
void TestHandlingFile::readsAsTheGame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterEnd"); // what the save writes after its own ";the end"

    const QString bus = carLine(QStringLiteral("BUS"));
    const QString taxi = carLine(QStringLiteral("TAXI"), QStringLiteral(" "));
    // A car and a note past ";the end" move to afterEnd as written, blank separators included.
    QTest::newRow("cars after the end") << crlfLines({bus, QStringLiteral(";"), QStringLiteral(";the end"), taxi,
                                                      QStringLiteral("; note")})
                                        << taxi + QStringLiteral("\r\n; note\r\n");
    // A ";the end" before any car leaves BUS behind the end; the rest is copied as it stands,
    // without an added line end.
    QTest::newRow("the end before any car, LF only")
        << (QStringLiteral("; mine\n;the end\n") + bus) << bus;
    // ";the end" as the last, unended line leaves nothing after it.
    QTest::newRow("the end without a line end") << (bus + QStringLiteral("\r\n;the end")) << QString();
    QTest::newRow("blank-only lines") << crlfLines({QStringLiteral(" \t "), bus, QStringLiteral("\t"), taxi}) << QString();
    QTest::newRow("indented cars") << crlfLines({QStringLiteral("  ") + bus, QStringLiteral("\t \t") + taxi}) << QString();
    QTest::newRow("blanks and tabs mixed") << crlfLines({carLine(QStringLiteral("BUS"), QStringLiteral(" \t  \t"))})
                                           << QString();
    QStringList wide = tq::test::validColumns();
    wide[HandlingRecord::Mass - 1] = QStringLiteral("123456789012.345678901");
    QTest::newRow("wide values") << crlfLines({QStringLiteral("AVERYLONGCARNAME1234 ") + wide.join(u' ')}) << QString();
    QTest::newRow("tilde inside columns") << crlfLines({carLine(QStringLiteral("BUS~2")).replace(
                                                 QStringLiteral("1700.0"), QStringLiteral("17~00.0"))})
                                          << QString();
    // Only LF ends a line: a lone CR is part of a column or a comment.
    QTest::newRow("lone CR in a comment") << crlfLines({QStringLiteral("; note\r") + taxi, bus}) << QString();
    // The lone CR and the X stay inside BUS's last column.
    QTest::newRow("lone CR in a car") << crlfLines({bus + QStringLiteral("\rX"), taxi}) << QString();
    QTest::newRow("33 columns") << crlfLines({bus + QStringLiteral("\tEXTRA")}) << QString();
    // "Long" reads 0 to the game like its code; the other words of the code
    // fields do not load at all.
    QStringList longLights = tq::test::validColumns();
    longLights[HandlingRecord::FrontLights - 1] = QStringLiteral("Long");
    // The front light word Long, which the game reads as 0, loads as that code.
    QTest::newRow("light word read as its code") << crlfLines({QStringLiteral("BUS ") + longLights.join(u' ')}) << QString();
    // A car listed twice saves as read; whole-number fields in odd forms are
    // kept as read.
    QTest::newRow("car listed twice") << crlfLines({bus, carLine(QStringLiteral("TAXI")), bus}) << QString();
    QStringList odd = tq::test::validColumns();
    odd[HandlingRecord::PercentSubmerged - 1] = QStringLiteral("1e2");
    odd[HandlingRecord::MonetaryValue - 1] = QStringLiteral("2.2e4");
    odd[HandlingRecord::Gears - 1] = QStringLiteral("+05");
    odd[HandlingRecord::ABS - 1] = QStringLiteral("1.0");
    // Odd forms such as "1e2", "2.2e4", "+05" and "1.0" load and save as read.
    QTest::newRow("whole numbers in odd forms") << crlfLines({QStringLiteral("INFERNUS ") + odd.join(u' ')}) << QString();
    // Control characters other than blank and tab stay inside their column.
    QTest::newRow("vertical tab and form feed") << crlfLines({carLine(QStringLiteral("BUS")).replace(
                                                       QStringLiteral("1700.0"), QStringLiteral("\v1700.0\f"))})
                                                << QString();
}

void TestHandlingFile::readsAsTheGame()
{
    // A file the game reads opens, and saving it changes nothing the game reads.
    QFETCH(QString, text);
    QFETCH(QString, afterEnd);
    HandlingModel model;
    QString error;
    QVERIFY2(model.load(text, {}, error), qPrintable(error));
    // The table as read is what the game reads, field by field, and so is the save.
    QCOMPARE(robust::checkHandlingFile(text.toLatin1()), QString());
    const QString written = saved(model);
    QVERIFY(!written.isEmpty());
    // game::readHandling reads each text as the game would, and compare gives an empty text when
    // both readings agree.
    QCOMPARE(game::compare(game::readHandling(text.toLatin1()), game::readHandling(written.toLatin1())), QString());
    const QString end = QStringLiteral("\r\n;\r\n;the end\r\n");
    // Everything after the first end block of the save must equal afterEnd.
    QCOMPARE(written.mid(written.indexOf(end) + end.size()), afterEnd);
    // Read and written again, the file does not change.
    HandlingModel again;
    QVERIFY2(again.load(written, {}, error), qPrintable(error));
    // A save of the reread save must not differ from it.
    QCOMPARE(saved(again), written);
}

void TestHandlingFile::commentEndingTheReading()
{
    // A comment line ";the end" would hide every car from the game.
    HandlingModel model;
    model.car(0) = validCar(QStringLiteral("BUS"));
    model.LastCar = 0;
    model.comments = QStringLiteral("; mine\r\n;the end");
    QString text, error;
    QVERIFY(!model.fileText(QStringLiteral("V1.2"), kDate, text, error, QStringLiteral("handling.cfg")));
    QCOMPARE(error, QStringLiteral("Cannot save 'handling.cfg': comment line 2 is ';the end', after which the game "
                                   "reads no car"));
}

void TestHandlingFile::targetPaths()
{
    TestEnv env;
    QString path, error;
    // Without a game folder the lookup fails unless the flag allows the root folder of TestEnv.
    QVERIFY(!handlingTargetPath(false, path, error));
    QVERIFY2(error.contains(QStringLiteral("No game folder")), qPrintable(error));
    QVERIFY(handlingTargetPath(true, path, error));
    // With the flag set, the file goes straight into the root folder.
    QCOMPARE(path, env.rootDir() + QStringLiteral("handling.cfg"));

    env.setGameFolder();
    // With a game folder the target is data/handling.cfg inside it.
    QVERIFY(handlingTargetPath(false, path, error));
    QCOMPARE(path, env.gameDir() + QStringLiteral("data/handling.cfg"));

    // A file of other case is the one replaced.
    QVERIFY(QDir(env.gameDir()).rename(QStringLiteral("data"), QStringLiteral("Data")));
    QVERIFY(QFile::rename(env.gameDir() + QStringLiteral("Data/handling.cfg"),
                          env.gameDir() + QStringLiteral("Data/HANDLING.CFG")));
    // The lookup finds the existing file whatever the case of folder and name, and returns its
    // spelling on disk.
    QVERIFY(handlingTargetPath(false, path, error));
    QCOMPARE(path, env.gameDir() + QStringLiteral("Data/HANDLING.CFG"));
    // handlingFilePath gives the same path as the save target.
    QCOMPARE(handlingFilePath(), path);
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestHandlingFile)
#include "tst_handlingfile.moc"
