// pedstats.dat: the fixed-width stat table, the reader, the writer and the presets.
#include "pedstats/model/pedstatsmodel.h"
#include "robustness/formatchecks.h"
#include "support/gamereading.h"
#include "support/testenv.h"

#include <QtTest>

using namespace tq;
using namespace tq::test;
using F = PedStatRecord::Field;

namespace {
// Tests the pedstats.dat model: PedStatRecord's fixed-width fields, and PedStatsModel's load and
// its saveText. Load splits stat lines at white space the way the game's reader does and collects
// comment lines. saveText writes a header, the comments and fixed-column stat lines, and refuses
// values that would read back differently. The file also tests the flag-bit helpers and the preset
// edits. Many tests cross-check with game::readPedStats, a separate reading of the bytes as the
// game reads them, and with robust::checkPedStatsFile. Together they confirm that a load followed
// by a save leaves the game's reading unchanged. kVersion and kWhen are passed to every save here,
// so the header is the fixed kHeader.
const QString kVersion = QStringLiteral("V1.2");
const QString kWhen = QStringLiteral("12/16/2026 1:02:03 PM");
// This is the header line saveText writes first for kVersion and kWhen, ending in CR LF; every
// byte comparison of a save begins with it.
const QByteArray kHeader = "#    Created with Tarnquill V1.2 On 12/16/2026 1:02:03 PM\r\n";

QString fixtureText()
{
    // The file is read as Latin-1, so each byte is one character, and the tests compare saves back
    // as bytes with toLatin1.
    return QString::fromLatin1(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/pedstats.dat"))));
}

// A stat line in the writer's layout.
QString layoutLine(const QStringList &values)
{
    // Fields not listed in values keep the blank-padded state of a new record, and the line comes
    // from the same pedStatDataLine the writer uses.
    PedStatRecord r;
    for (int f = 0; f < values.size(); ++f)
        r.set(f, values[f]);
    return pedStatDataLine(r);
}

QString saved(PedStatsModel &m)
{
    QString text, error;
    // On failure the error is only logged and the empty text is returned, so callers' content
    // comparisons fail instead of the helper aborting.
    if (!m.saveText(kVersion, kWhen, text, error))
        qWarning() << error;
    return text;
}
} // namespace

class PedStatsFileTest : public QObject
{
    Q_OBJECT
private slots:
    void fixedWidths_data();
    void fixedWidths();
    void readsFixture();
    void savesTheLayoutByteForByte();
    void statLine_data();
    void statLine();
    void badFile_data();
    void badFile();
    void comments_data();
    void comments();
    void refusesWhatWouldNotReadBack_data();
    void refusesWhatWouldNotReadBack();
    void flagsTrimmedOnSave();
    void flagBits_data();
    void flagBits();
    void typedNumbers_data();
    void typedNumbers();
    void presets();
    void authorLine();
    void gameReading();
    void saveKeepsWhatTheGameReads_data();
    void saveKeepsWhatTheGameReads();
};

void PedStatsFileTest::fixedWidths_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    // The name field is 20 wide: a 23-character name is stored whole, while "STAT_COP" (8
    // characters) gains 12 trailing blanks.
    QTest::newRow("name of 23 kept whole") << int(F::Name) << "STAT_ABCDEFGHIJKLMNOPQR"
                                           << "STAT_ABCDEFGHIJKLMNOPQR";
    QTest::newRow("short name padded") << int(F::Name) << "STAT_COP"
                                       << "STAT_COP            ";
    QTest::newRow("five digits into Fear kept whole") << int(F::Fear) << "12345"
                                                      << "12345";
    // An empty value becomes the field's full width of blanks: 5 for FleeDistance, and 4 for Flags
    // in the row below.
    QTest::newRow("empty flee") << int(F::FleeDistance) << ""
                                << "     ";
    QTest::newRow("heading exact") << int(F::HeadingChangeRate) << "10.125"
                                   << "10.125";
    QTest::newRow("flags") << int(F::Flags) << "14"
                           << "14  ";
}

void PedStatsFileTest::fixedWidths()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    PedStatRecord r;
    // A new record already holds every field at its column width.
    for (int f = 0; f < PedStatRecord::kFieldCount; ++f)
        QCOMPARE(r[f].size(), PedStatRecord::kWidths[f]);
    r.set(field, value);
    QCOMPARE(r[field], stored);
    // The stored size is the larger of the column width and the value's length: values are padded
    // but never cut.
    QCOMPARE(r[field].size(), std::max<qsizetype>(PedStatRecord::kWidths[field], value.size()));
    // Storing a view of the field itself, shorter or as long.
    r.set(field, QStringView(r[field]).mid(1));
    QCOMPARE(r[field].trimmed(), stored.mid(1).trimmed());
    // Setting any field but Name leaves a new record not in use.
    QVERIFY(!r.inUse() || field == F::Name);
}

void PedStatsFileTest::readsFixture()
{
    PedStatsModel m;
    int pumps = 0;
    QString error;
    // The callback given to load is counted; for the fixture it runs 40 times.
    QVERIFY2(m.load(
                 fixtureText(), [&] { ++pumps; }, error),
             qPrintable(error));
    QCOMPARE(pumps, 40);
    QCOMPARE(m.statCount(), 34);
    // The 34 stats fill slots 1 to 34 in order, so the first free slot is 35.
    QCOMPARE(m.firstFreeSlot(), 35);
    // operator[] returns the stored, padded text, while value() returns it without the padding.
    QCOMPARE(m.stat(1)[F::Name], QStringLiteral("STAT_PLAYER         "));
    QCOMPARE(m.stat(1).value(F::HeadingChangeRate), QStringLiteral("10.25"));
    QCOMPARE(m.stat(10).value(F::Flags), QStringLiteral("255"));
    // The negative value stays in its field; nothing after it moves.
    QCOMPARE(m.stat(32).value(F::Name), QStringLiteral("STAT_PSYCHO"));
    QCOMPARE(m.stat(32).value(F::Fear), QStringLiteral("-5"));
    QCOMPARE(m.stat(32).value(F::Flags), QStringLiteral("60"));
    QVERIFY(!m.stat(35).inUse());
    QVERIFY(m.comments.startsWith(QStringLiteral("# Pedestrian stats of the Tarnquill test game")));
    QVERIFY(m.comments.contains(QStringLiteral("\r\n#\tName\t\t\tFlee\t")));
    QVERIFY(m.comments.endsWith(QStringLiteral("gun panic\r\n")));
}

void PedStatsFileTest::savesTheLayoutByteForByte()
{
    // The fixture is in the writer's layout: a save is the header and the file.
    PedStatsModel m;
    QString error;
    QVERIFY(m.load(fixtureText(), {}, error));
    const QString text = saved(m);
    // A save of the fixture is exactly kHeader followed by the fixture's bytes, because the
    // fixture is already in the writer's layout.
    QCOMPARE(text.toLatin1(), kHeader + fixtureText().toLatin1());

    // Reading the save back gives the same table and comments.
    PedStatsModel again;
    QVERIFY(again.load(text, {}, error));
    QCOMPARE(again.table(), m.table());
    QCOMPARE(again.comments, m.comments);

    // The columns of a data line.
    const QString line = m.stat(5).value(F::Name).isEmpty() ? QString() : pedStatDataLine(m.stat(5));
    QCOMPARE(line, QStringLiteral("STAT_GANG_MAFIA      12.5  8.0    45  65  20  85  0.5   1.2   14"));
    // These are 1-based columns of the blanks between fields, so the index is column - 1; column
    // 21 follows the 20-wide name, and column 62 comes before Flags.
    for (int column : {21, 27, 34, 38, 42, 46, 50, 56, 62})
        QCOMPARE(line.at(column - 1), QLatin1Char(' '));
}

void PedStatsFileTest::statLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    // Rows give a raw line and the ten fields the loader must produce. Runs of white space
    // separate values, nine values leave Flags empty, values past ten are dropped, and long values
    // are kept whole.
    const QStringList cop{"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"};
    QTest::newRow("one blank each") << cop.join(u' ') << cop;
    QTest::newRow("runs of blanks") << QStringLiteral("STAT_COP    25.0   7.5 80 30 5 10 1.5 1.5     2") << cop;
    QTest::newRow("trailing blanks") << cop.join(u' ') + QStringLiteral("   ") << cop;
    QTest::newRow("tabs separate values") << QStringLiteral("STAT_COP\t25.0\t\t7.5 \t80\t30 5 10 1.5 1.5\t2\t") << cop;
    QTest::newRow("indented") << QStringLiteral("  \t STAT_COP 25.0 7.5 80 30 5 10 1.5 1.5 2") << cop;
    QTest::newRow("lower case, any first word")
        << QStringLiteral("stat_medic 25.0 7.5 80 30 5 10 1.5 1.5 2")
        << QStringList{"stat_medic", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"};
    QTest::newRow("negative values keep their sign")
        << QStringLiteral("STAT_COP 25.0 -7.5 -1 30 5 10 1.5 1.5 2")
        << QStringList{"STAT_COP", "25.0", "-7.5", "-1", "30", "5", "10", "1.5", "1.5", "2"};
    QTest::newRow("nine values: empty flags")
        << QStringLiteral("STAT_COP 25.0 7.5 80 30 5 10 1.5 1.5")
        << QStringList{"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", ""};
    QTest::newRow("nine values and a blank")
        << QStringLiteral("STAT_COP 25.0 7.5 80 30 5 10 1.5 1.5 ")
        << QStringList{"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", ""};
    QTest::newRow("more than ten keeps ten") << cop.join(u' ') + QStringLiteral(" 99 98") << cop;
    // The game's sscanf splits at every white space, and skips every byte up
    // to the blank before the name.
    QTest::newRow("form feed after the name") << QStringLiteral("STAT_COP\f25.0 7.5 80 30 5 10 1.5 1.5 2") << cop;
    QTest::newRow("vertical tab between values") << QStringLiteral("STAT_COP 25.0 7.5\v80 30 5 10 1.5 1.5 2") << cop;
    QTest::newRow("carriage return between values") << QStringLiteral("STAT_COP 25.0 7.5 80 30 5 10\r1.5 1.5 2") << cop;
    QTest::newRow("carriage returns and form feeds at the end") << cop.join(u' ') + QStringLiteral("\f\r\r") << cop;
    QTest::newRow("control bytes before the name")
        << QStringLiteral("\x01\x1f\f STAT_COP 25.0 7.5 80 30 5 10 1.5 1.5 2") << cop;
    QTest::newRow("a control byte inside a value stays in it")
        << QStringLiteral("STAT_\001COP 25.0 7.5 80 30 5 10 1.5 1.5 2")
        << QStringList{"STAT_\001COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"};
    QTest::newRow("long values kept whole")
        << QStringLiteral("STAT_A_VERY_LONG_NAME_INDEED 25.0 7.5 12345 30 5 10 1.5 1.5 123456")
        << QStringList{"STAT_A_VERY_LONG_NAME_INDEED", "25.0", "7.5", "12345", "30", "5", "10", "1.5", "1.5", "123456"};
}

void PedStatsFileTest::statLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    PedStatsModel m;
    QString error;
    // A comment line comes first, so the stat under test is the only stat and lands in slot 1.
    const QString text = QStringLiteral("# top\r\n") + line + QStringLiteral("\r\n");
    QVERIFY2(m.load(text, {}, error), qPrintable(error));
    QCOMPARE(m.statCount(), 1);
    for (int f = 0; f < PedStatRecord::kFieldCount; ++f)
        QCOMPARE(m.stat(1).value(f), fields[f]);
    // The table is the game's reading, and a save keeps it.
    const QString problem = robust::checkPedStatsFile(text.toLatin1());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void PedStatsFileTest::badFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // good is a valid stat line in the writer's layout, built from the same ten values that
    // statLine_data uses.
    const QString good = layoutLine({"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"});
    QTest::newRow("eight values") << QStringLiteral("# c\r\n") + good + QStringLiteral("\r\nSTAT_X 1 2 3 4 5 6 7\r\n")
                                  << "Cannot read 'pedstats.dat': line 3 holds 8 values, and a stat line needs 9 or 10";
    QTest::newRow("a short lower-case line") << good + QStringLiteral("\r\n  stat lower case\r\n")
                                             << "Cannot read 'pedstats.dat': line 2 holds 3 values, and a stat line "
                                                "needs 9 or 10";
    // A lone CR ends the comment early for the game, and the rest of that line would be taken as a
    // stat, so the load is refused.
    QTest::newRow("CR inside a comment, a stat after it")
        << QStringLiteral("# c\r") + good + QStringLiteral("\r\n")
        << "Cannot read 'pedstats.dat': line 1 holds a carriage return that does not end it, and the text after it "
           "would be read as a stat";
    QString hundred;
    for (int i = 0; i < 100; ++i)
        hundred += good + QStringLiteral("\n");
    QTest::newRow("100 stats") << hundred
                               << "Cannot read 'pedstats.dat': line 100 holds stat 100, and the editor holds at most "
                                  "99 stats";
}

void PedStatsFileTest::badFile()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    PedStatsModel m;
    QString e;
    // The fixture is loaded first so the test can show that a failed load keeps the earlier table
    // and comments.
    QVERIFY(m.load(fixtureText(), {}, e));
    const PedStatTable before = m.table();
    const QString comments = m.comments;
    // The fourth argument is the file name quoted in the error message.
    QVERIFY(!m.load(text, {}, e, QStringLiteral("pedstats.dat")));
    QCOMPARE(e, error);
    // Nothing of the failed read is kept.
    QVERIFY(m.table() == before);
    QCOMPARE(m.comments, comments);
}

void PedStatsFileTest::comments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comments");
    // The saved column holds what follows kHeader.
    QTest::addColumn<QString>("saved"); // after the header
    const QString cop = layoutLine({"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"});
    // With no comments the save still has an empty line between the header and the first stat.
    QTest::newRow("no comments") << cop + "\r\n"
                                 << ""
                                 << "\r\n" + cop + "\r\n";
    // An older "Created with" header is dropped, so repeated saves do not pile up headers.
    QTest::newRow("only an old header") << "#    Created with Tarnquill V1.1 On yesterday\r\n" + cop + "\r\n"
                                        << ""
                                        << "\r\n" + cop + "\r\n";
    // A comment line holding "created" in any case is dropped. Comments found after a stat move up
    // to sit before the stats in the save.
    QTest::newRow("created in any case goes, the rest moves up")
        << "# one\r\n" + cop + "\r\n#\tCREATED by hand\r\n  # indented\r\n\t#tabbed\r\n \t \r\n# last"
        << "# one\r\n  # indented\r\n\t#tabbed\r\n \t \r\n# last"
        << "# one\r\n  # indented\r\n\t#tabbed\r\n \t \r\n# last\r\n" + cop + "\r\n";
    // Leading blanks before the first comment are trimmed, and a lone CR splits the comment into
    // two lines, saved with CR LF.
    QTest::newRow("blanks around the text go, a CR inside a comment ends its line")
        << "   # indented\r# two\n\n" + cop + "\r\n"
        << "# indented\r\n# two\r\n"
        << "# indented\r\n# two\r\n\r\n" + cop + "\r\n";
    // The game skips every byte up to the blank before the "#".
    QTest::newRow("control bytes before the #")
        << "\f# form feed\r\n\x01\x1f#\tcontrol bytes\r\n\v\x02\r\n" + cop + "\r\n"
        << "\f# form feed\r\n\x01\x1f#\tcontrol bytes\r\n\v\x02"
        << "\f# form feed\r\n\x01\x1f#\tcontrol bytes\r\n\v\x02\r\n" + cop + "\r\n";
    // A final lone CR ends the stat line, and the save ends that line with CR LF.
    QTest::newRow("a CR at the very end") << "# one\r\n" + cop + "\r"
                                          << "# one"
                                          << "# one\r\n" + cop + "\r\n";
}

void PedStatsFileTest::comments()
{
    QFETCH(QString, text);
    QFETCH(QString, comments);
    QFETCH(QString, saved);
    PedStatsModel m;
    QString error;
    QVERIFY2(m.load(text, {}, error), qPrintable(error));
    QCOMPARE(m.comments, comments);
    QCOMPARE(::saved(m).toLatin1(), kHeader + saved.toLatin1());
    const QString problem = robust::checkPedStatsFile(text.toLatin1());
    // The input itself must also pass checkPedStatsFile.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void PedStatsFileTest::refusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    // field -1 leaves every stat as loaded and tests only the comments text.
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("error");
    QTest::newRow("blank in a value") << int(F::Fear) << "5 0"
                                      << ""
                                      << "Cannot save 'x.dat': stat 'STAT_COP' #2, Fear holds a blank";
    QTest::newRow("blank in the name") << int(F::Name) << "STAT_MY GUY"
                                       << ""
                                       << "Cannot save 'x.dat': stat 'STAT_MY GUY' #2, Name holds a blank";
    // A "%1" in the name must not take the place of the slot number.
    QTest::newRow("blank and %1 in the name") << int(F::Name) << "STAT_%1 GUY"
                                              << ""
                                              << "Cannot save 'x.dat': stat 'STAT_%1 GUY' #2, Name holds a blank";
    QTest::newRow("empty value") << int(F::AttackStrength) << ""
                                 << ""
                                 << "Cannot save 'x.dat': stat 'STAT_COP' #2, AttackStrength is empty";
    QTest::newRow("blank inside flags") << int(F::Flags) << "1 2"
                                        << ""
                                        << "Cannot save 'x.dat': stat 'STAT_COP' #2, Flags holds a blank";
    QTest::newRow("character beyond the code page")
        << int(F::Temper) << QStringLiteral("5\u20ac") << ""
        << QStringLiteral("Cannot save 'x.dat': stat 'STAT_COP' #2, Temper holds the character '\u20ac', which "
                          "pedstats.dat cannot hold");
    QTest::newRow("tab in a value") << int(F::Lawfulness) << "5\t0"
                                    << ""
                                    << "Cannot save 'x.dat': stat 'STAT_COP' #2, Lawfulness holds a tab";
    // The game reads these as blanks too: the value would read back as two.
    QTest::newRow("form feed in a value") << int(F::Temper) << "5\f0"
                                          << ""
                                          << "Cannot save 'x.dat': stat 'STAT_COP' #2, Temper holds a vertical tab or "
                                             "form feed, which the game reads as a blank";
    QTest::newRow("vertical tab in the name") << int(F::Name) << "STAT_\vCOP"
                                              << ""
                                              << "Cannot save 'x.dat': stat 'STAT_\vCOP' #2, Name holds a vertical tab "
                                                 "or form feed, which the game reads as a blank";
    QTest::newRow("name after a control byte") << int(F::Name) << "\x01#COP"
                                               << ""
                                               << "Cannot save 'x.dat': stat '\x01#COP' #2, Name begins with a control "
                                                  "character, which the game skips";
    QTest::newRow("name read as a comment") << int(F::Name) << "#COP"
                                            << ""
                                            << "Cannot save 'x.dat': stat '#COP' #2, Name begins with '#', and the "
                                               "game would skip the line";
    QTest::newRow("comment read as a stat") << -1 << ""
                                            << "# fine\n\t \n  # indented\n  cop is the police"
                                            << "Cannot save 'x.dat': comment line 4 '  cop is the police' does not "
                                               "begin with '#', and the game would read it as a stat";
}

void PedStatsFileTest::refusesWhatWouldNotReadBack()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, comments);
    QFETCH(QString, error);
    PedStatsModel m;
    QString e;
    // Two stats are loaded, so the stat edited below is slot 2, the "#2" in each expected message.
    QVERIFY(m.load(layoutLine({"STAT_PLAYER", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"}) + "\r\n" +
                       layoutLine({"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"}),
                   {}, e));
    if (field >= 0)
        m.stat(2).set(field, value);
    m.comments = comments;
    // The output starts as "untouched", so the check below shows that a refused save writes
    // nothing into it.
    QString text = QStringLiteral("untouched");
    QVERIFY(!m.saveText(kVersion, kWhen, text, e, QStringLiteral("x.dat")));
    QCOMPARE(e, error);
    QCOMPARE(text, QStringLiteral("untouched"));
}

void PedStatsFileTest::flagsTrimmedOnSave()
{
    PedStatsModel m;
    QString e;
    QVERIFY(m.load(layoutLine({"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", ""}), {}, e));
    // The leading blank is trimmed and the value stored left-aligned, padded to the 4-wide Flags
    // field as "14  ".
    m.stat(1).set(F::Flags, QStringLiteral(" 14"));
    QVERIFY(saved(m).endsWith(QStringLiteral("1.5   14\r\n")));
    QCOMPARE(m.stat(1)[F::Flags], QStringLiteral("14  "));
    // Empty flags: the line ends with the blank of column 62.
    m.stat(1).set(F::Flags, QString());
    QVERIFY(saved(m).endsWith(QStringLiteral("1.5   \r\n")));
}

void PedStatsFileTest::flagBits_data()
{
    QTest::addColumn<QString>("flags");
    // shown is the value's low eight bits, or -1 when pedFlagBits finds no number.
    QTest::addColumn<int>("shown"); // the eight bits the boxes show, -1: no number
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("result");
    // 14 | 128 = 142; for 300 the low byte is 300 & 255 = 44, and setting bit 1 gives 301.
    QTest::newRow("gun panic on 14") << "14" << 14 << 128 << true << "142";
    QTest::newRow("bits above 255 survive") << "300" << 44 << 1 << true << "301";
    QTest::newRow("clearing keeps the others") << "255" << 255 << 32 << false << "223";
    QTest::newRow("leading zero, blanks") << " 014 " << 14 << 1 << true << "15";
    // The game reads a sign and digits up to the first other character.
    QTest::newRow("plus sign") << "+130" << 130 << 1 << true << "131";
    QTest::newRow("fraction") << "130.0" << 130 << 1 << true << "131";
    QTest::newRow("exponent") << "1e3" << 1 << 2 << true << "3";
    QTest::newRow("digits then a word") << "14abc" << 14 << 4 << false << "10";
    // Negative values are worked on as whole numbers: -3 has low byte 253, and -3 | 2 = -1;
    // clearing 32 from -1 gives -33.
    QTest::newRow("negative: its bits") << "-3" << 253 << 2 << true << "-1";
    QTest::newRow("negative, bit cleared") << "-1" << 255 << 32 << false << "-33";
    // With no number the last argument of withPedFlag, 40, is the starting value; 40 already holds
    // bit 32, so the result is 40.
    QTest::newRow("a word: the ticked boxes") << "abc" << -1 << 32 << true << "40";
    QTest::newRow("a sign alone: the ticked boxes") << "+" << -1 << 32 << true << "40";
    QTest::newRow("empty: the ticked boxes") << "" << -1 << 32 << true << "40";
    // 9999 has low byte 15 and no bit 128, so setting it gives 9999 + 128 = 10127.
    QTest::newRow("wider than the column kept whole") << "9999" << 15 << 128 << true << "10127";
    QTest::newRow("the largest whole number") << "2147483647" << 255 << 1 << false << "2147483646";
    QTest::newRow("the smallest whole number") << "-2147483648" << 0 << 1 << true << "-2147483647";
    QTest::newRow("long leading zeros") << "000000000000000014" << 14 << 1 << true << "15";
    // Beyond the game's whole numbers the game wraps what it reads: no bit
    // can be changed so that the rest reads as before.
    QTest::newRow("too large: refused") << "2147483648" << 0 << 1 << true << "refused";
    QTest::newRow("too small: refused") << "-2147483649" << 255 << 1 << true << "refused";
    QTest::newRow("far too large: refused") << "99999999999999999999999" << 255 << 1 << false << "refused";
}

void PedStatsFileTest::flagBits()
{
    QFETCH(QString, flags);
    QFETCH(int, shown);
    QFETCH(int, bit);
    QFETCH(bool, on);
    QFETCH(QString, result);
    // pedFlagBits returns no value when the text holds no number.
    const std::optional<qint32> bits = pedFlagBits(flags);
    QCOMPARE(bits ? *bits & 255 : -1, shown);
    QCOMPARE(withPedFlag(flags, bit, on, 40).value_or(QStringLiteral("refused")), result);
    // pedFlagsInRange must agree with withPedFlag: false exactly when the change is refused.
    QCOMPARE(pedFlagsInRange(flags), result != QStringLiteral("refused"));
}

void PedStatsFileTest::typedNumbers_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    // Rows cover whole-number fields (Fear, Temper, Lawfulness, Sexiness, Flags) and decimal
    // fields (FleeDistance, AttackStrength, DefendWeakness, HeadingChangeRate).
    QTest::addColumn<QString>("error"); // empty: saved
    const QString whole = QStringLiteral(
        "Cannot save 'x.dat': stat 'STAT_COP' #2, %1 holds '%2', and the game reads a whole number there (a sign and "
        "digits, from -2147483648 to 2147483647)");
    const QString number = QStringLiteral("Cannot save 'x.dat': stat 'STAT_COP' #2, %1 holds '%2', and the game reads "
                                          "a number there (digits with '.' as the decimal sign)");
    const auto refused = [](const QString &pattern, const char *field, const char *value) {
        return pattern.arg(QLatin1String(field), QLatin1String(value));
    };
    // The game would read 9 and take ".5" as Temper, moving every later value.
    QTest::newRow("fraction in Fear") << int(F::Fear) << "9.5" << refused(whole, "Fear", "9.5");
    QTest::newRow("exponent in Lawfulness") << int(F::Lawfulness) << "1e3" << refused(whole, "Lawfulness", "1e3");
    QTest::newRow("past the game's limit")
        << int(F::Sexiness) << "2147483648" << refused(whole, "Sexiness", "2147483648");
    QTest::newRow("a word in Temper") << int(F::Temper) << "abc" << refused(whole, "Temper", "abc");
    QTest::newRow("a sign alone") << int(F::Temper) << "-" << refused(whole, "Temper", "-");
    QTest::newRow("fraction in Flags") << int(F::Flags) << "14.0" << refused(whole, "Flags", "14.0");
    QTest::newRow("comma as decimal sign") << int(F::FleeDistance) << "17,0" << refused(number, "FleeDistance", "17,0");
    QTest::newRow("a word in AttackStrength")
        << int(F::AttackStrength) << "x" << refused(number, "AttackStrength", "x");
    // 1e39 is beyond a single-precision float's largest value of about 3.4e38.
    QTest::newRow("too large for the game's float")
        << int(F::DefendWeakness) << "1e39"
        << "Cannot save 'x.dat': stat 'STAT_COP' #2, DefendWeakness holds '1e39', which is too large for the game";
    QTest::newRow("plus sign") << int(F::Fear) << "+5"
                               << "";
    QTest::newRow("negative") << int(F::Temper) << "-5"
                              << "";
    QTest::newRow("leading zero") << int(F::Lawfulness) << "007"
                                  << "";
    QTest::newRow("the largest whole number") << int(F::Flags) << "2147483647"
                                              << "";
    QTest::newRow("the smallest whole number") << int(F::Sexiness) << "-2147483648"
                                               << "";
    QTest::newRow("exponent in a float") << int(F::DefendWeakness) << "1e3"
                                         << "";
    QTest::newRow("no digit before the point") << int(F::HeadingChangeRate) << ".5"
                                               << "";
    QTest::newRow("whole number in a float") << int(F::FleeDistance) << "17"
                                             << "";
}

void PedStatsFileTest::typedNumbers()
{
    // A typed number must read to the game as written; what the file held is
    // saved as it was read, whatever the game makes of it.
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, error);
    // STAT_ODD holds values that would be refused if typed, but it must still load, pass the check
    // and save, because only the value passed to edit is checked.
    const QByteArray odd = "STAT_ODD 17,0 7.5 9.5 1e3 50 50 1.0 1.0 +130\r\n";
    QStringList cop{"STAT_COP", "25.0", "7.5", "80", "30", "5", "10", "1.5", "1.5", "2"};
    const QByteArray file = odd + cop.join(u' ').toLatin1() + "\r\n";
    const QString problem = robust::checkPedStatsFile(file);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    PedStatsModel m;
    QString e;
    QVERIFY(m.load(QString::fromLatin1(file), {}, e));
    m.stat(2).edit(field, value);
    QString text = QStringLiteral("untouched");
    // saveText must succeed exactly when the row expects no error.
    QCOMPARE(m.saveText(kVersion, kWhen, text, e, QStringLiteral("x.dat")), error.isEmpty());
    if (!error.isEmpty()) {
        QCOMPARE(e, error);
        QCOMPARE(text, QStringLiteral("untouched"));
        return;
    }
    // The expected file has the typed value in place of the original, and the game must read the
    // saved text the same way.
    cop[field] = value;
    const game::Reading expected = game::readPedStats(odd + cop.join(u' ').toLatin1());
    const QString changed = game::compare(expected, game::readPedStats(text.toLatin1()));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void PedStatsFileTest::presets()
{
    PedStatsModel m;
    QString e;
    QVERIFY(m.load(fixtureText(), {}, e));
    // This copy lets each preset below start again from the loaded fixture.
    PedStatsModel original = m;

    // One hit knock down on every stat but the first; 14 gives 46, 46 stays.
    QCOMPARE(m.stat(5).value(F::Flags), QStringLiteral("14"));
    // 14 | 32 = 46, so OneAll turns 14 into 46 and leaves 46 as it is.
    QCOMPARE(m.stat(6).value(F::Flags), QStringLiteral("46"));
    // "x" holds no number, so after OneAll it holds only the new bit, 32.
    m.stat(7).set(F::Flags, QStringLiteral("x"));
    QVERIFY(m.OneAll());
    QCOMPARE(m.stat(1).value(F::Flags), QStringLiteral("0"));
    QCOMPARE(m.stat(5).value(F::Flags), QStringLiteral("46"));
    QCOMPARE(m.stat(6).value(F::Flags), QStringLiteral("46"));
    QCOMPARE(m.stat(7).value(F::Flags), QStringLiteral("32"));
    QCOMPARE(m.stat(10).value(F::Flags), QStringLiteral("255"));
    QCOMPARE(m.stat(34).value(F::Flags), QStringLiteral("160"));
    QVERIFY(!m.stat(35).inUse());
    // A second run changes nothing and returns false, and oneAllProblem reports no problem.
    QVERIFY(!m.OneAll());
    QCOMPARE(m.oneAllProblem(), QString());
    // A Flags value too large to keep its bits is named; OneAll leaves it.
    m.stat(9).set(F::Flags, QStringLiteral("99999999999"));
    QCOMPARE(m.oneAllProblem(),
             QStringLiteral("Cannot change the flags of stat '%1' #9: its Flags value "
                            "'99999999999' lies beyond the game's whole numbers (-2147483648 to 2147483647)")
                 .arg(m.stat(9).value(F::Name)));
    QVERIFY(!m.OneAll());
    // The value beyond the game's whole numbers is left as it was.
    QCOMPARE(m.stat(9).value(F::Flags), QStringLiteral("99999999999"));

    // Every stat in use from slot 2 gets the harder values; slot 1 and the
    // free slots stay, so that a second run changes nothing.
    m = original;
    // Slot 1 and the free slots are compared with the original copy; slots 2 and 34 are sampled
    // for the new values, and names are kept.
    QVERIFY(m.IncDifficulty());
    QVERIFY(m.stat(1) == original.stat(1));
    QVERIFY(m.stat(35) == original.stat(35));
    QVERIFY(m.stat(99) == original.stat(99));
    QVERIFY(!m.IncDifficulty());
    for (int slot : {2, 34}) {
        QCOMPARE(m.stat(slot).value(F::Flags), QStringLiteral("14"));
        QCOMPARE(m.stat(slot).value(F::Temper), QStringLiteral("100"));
        QCOMPARE(m.stat(slot).value(F::AttackStrength), QStringLiteral("4.0"));
        QCOMPARE(m.stat(slot).value(F::HeadingChangeRate), QStringLiteral("7.5"));
    }
    QCOMPARE(m.stat(2)[F::Name], original.stat(2)[F::Name]);
    QCOMPARE(m.statCount(), 34);

    m = original;
    // Unlike IncDifficulty, AllHarmless also sets Fear to 100 on slot 1.
    QVERIFY(m.AllHarmless());
    for (int slot = 1; slot <= 34; ++slot)
        QCOMPARE(m.stat(slot).value(F::Fear), QStringLiteral("100"));
    QVERIFY(m.stat(35) == original.stat(35));
    QVERIFY(!m.AllHarmless());
    // Nothing in use, nothing to change.
    PedStatsModel empty;
    // An empty model has nothing in use, so both presets return false and its table equals that of
    // a new model.
    QVERIFY(!empty.AllHarmless());
    QVERIFY(!empty.IncDifficulty());
    QVERIFY(empty.table() == PedStatsModel().table());

    // Gangs: the name begins with STAT_GANG in capitals.
    m = original;
    // Slot 14 gets a lower-case name, so the capital-letter match on STAT_GANG leaves its Fear as
    // it was.
    m.stat(14).set(F::Name, QStringLiteral("STAT_gang_x"));
    QVERIFY(m.SwitchGangs());
    for (int slot = 1; slot <= 34; ++slot) {
        const bool gang = m.stat(slot)[F::Name].startsWith(QStringLiteral("STAT_GANG"));
        // After SwitchGangs a stat reads Fear 100 if it is a gang or already read 100; every other
        // stat keeps its Fear.
        QCOMPARE(m.stat(slot).value(F::Fear) == QStringLiteral("100"),
                 gang || original.stat(slot).value(F::Fear) == QStringLiteral("100"));
        if (!gang)
            QCOMPARE(m.stat(slot).value(F::Fear), original.stat(slot).value(F::Fear));
    }
    QCOMPARE(m.stat(5).value(F::Fear), QStringLiteral("100"));
    QCOMPARE(m.stat(12).value(F::Fear), QStringLiteral("100")); // STAT_GANG8
    QVERIFY(!m.SwitchGangs());
    QVERIFY(m.gangStatCount() > 0);
    QCOMPARE(PedStatsModel().gangStatCount(), 0);
}

void PedStatsFileTest::authorLine()
{
    PedStatsModel m;
    m.comments = QStringLiteral("# one\r\n# two");
    m.addAuthorLine(QStringLiteral("Jo"));
    // The author line is put in front of the existing comments as "#\tAuthor:\t" plus the name and
    // CR LF.
    QCOMPARE(m.comments, QStringLiteral("#\tAuthor:\tJo\r\n# one\r\n# two"));
    // The save places the author line directly after the header.
    QVERIFY(saved(m).toLatin1().startsWith(kHeader + "#\tAuthor:\tJo\r\n# one\r\n# two\r\n"));
}

void PedStatsFileTest::gameReading()
{
    // The test's own reading, as the game reads the file.
    const game::Reading reading = game::readPedStats("#    Created\r\n \t# skipped\r\n\t\r\n"
                                                     "  stat_a 1\t 2 3 4 5 6 7 8 9 10 11\r\n"
                                                     "B #1\nC\r");
    const game::Reading expected{{"stat_a", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"B", "#1"}, {"C"}};
    QCOMPARE(reading, expected);
}

void PedStatsFileTest::saveKeepsWhatTheGameReads_data()
{
    QTest::addColumn<QByteArray>("file");
    // slot is 1-based; expected is indexed with slot - 1.
    QTest::addColumn<int>("slot"); // 0: nothing edited
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    const QByteArray cop = "STAT_COP 25.0 7.5 80 30 5 10 1.5 1.5 2\r\n";
    QTest::newRow("the fixture") << TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/pedstats.dat"))) << 0
                                 << 0 << QString();
    QTest::newRow("indented and lower-case stats in place")
        << QByteArray("# top\r\n") + cop + "  STAT_MEDIC 1 2 3 4 5 6 7 8 9\r\nstat_fire 1 2 3 4 5 6 7 8 9\r\n" + cop
        << 0 << 0 << QString();
    QTest::newRow("tabs between values")
        << QByteArray("STAT_A\t17.0\t7.5\t50\t50\t50\t50\t1.0\t1.0\t14\n\tSTAT_B\t1 2\t 3 4 5 6 7 8\n") << 0 << 0
        << QString();
    QTest::newRow("values wider than their columns")
        << QByteArray("STAT_A_NAME_LONGER_THAN_ITS_COLUMN 123456 1234567 3000 1000 100.5 12345 123456 123456 99999\r\n")
        << 0 << 0 << QString();
    QTest::newRow("eleven values, a blank line, comments between")
        << QByteArray("STAT_A 1 2 3 4 5 6 7 8 9 10 extra\r\n \t \r\n  # indented\r\n") + cop + "#end" << 0 << 0
        << QString();
    QTest::newRow("no flags") << QByteArray("STAT_A 1 2 3 4 5 6 7 8  \r\n") + cop << 0 << 0 << QString();
    QTest::newRow("LF and CR at the end")
        << QByteArray("# a\n") + cop.chopped(2) + "\n" + cop.chopped(1) << 0 << 0 << QString();
    // Fear as the game reads it, whatever separates the values before it
    // (Make Gangs Harmless and the other presets store Fear so).
    QTest::newRow("form feed after the name, Fear set")
        << QByteArray("# gangs\r\nSTAT_GANG1\f12.5 8.0 45 65 20 85 0.5 1.2 14\r\n") + cop << 1 << int(F::Fear) << "100";
    QTest::newRow("vertical tab and CR between values, Temper set")
        << QByteArray("STAT_A 1\v2 3 4\r5 6 7 8 9\r\n") + cop << 1 << int(F::Temper) << "50";
    QTest::newRow("control bytes before the name, Flags set")
        << QByteArray("\x01\x02STAT_A 1 2 3 4 5 6 7 8 9\r\n\f# a remark\r\n") + cop << 1 << int(F::Flags) << "255";
    // 9999 with bit 128 set is 10127, wider than the Flags column, and it must be saved whole.
    QTest::newRow("a wide value edited") << QByteArray("STAT_A 1 2 3 4 5 6 7 8 9999\n") + cop << 1 << int(F::Flags)
                                         << "10127";
    QTest::newRow("a long value typed") << QByteArray("stat_a 1 2 3 4 5 6 7 8 9\n") + cop << 2 << int(F::Fear)
                                        << "12345";
}

void PedStatsFileTest::saveKeepsWhatTheGameReads()
{
    QFETCH(QByteArray, file);
    QFETCH(int, slot);
    QFETCH(int, field);
    QFETCH(QString, value);
    const QString problem = robust::checkPedStatsFile(file);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    PedStatsModel m;
    QString error;
    QVERIFY2(m.load(QString::fromLatin1(file), {}, error), qPrintable(error));
    // The game's reading of the original bytes, with the edited field patched in, is what the
    // saved text must read back as.
    game::Reading expected = game::readPedStats(file);
    if (slot > 0) {
        m.stat(slot).set(field, value);
        expected[slot - 1][field] = value;
    }
    const QString text = saved(m);
    QVERIFY(!text.isEmpty());
    const QString changed = game::compare(expected, game::readPedStats(text.toLatin1()));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

QTEST_GUILESS_MAIN(PedStatsFileTest)
#include "tst_pedstatsfile.moc"
