// default.ide: the tables, the reader, the writer and the ped comments.
#include "objects/model/idemodel.h"
#include "platform/model/textfile.h"
#include "robustness/formatchecks.h"
#include "support/gamereading.h"
#include "support/testenv.h"

#include <QtTest>

using namespace tq;
using namespace tq::test;
using C = CarDef;
using P = PedDef;

namespace {
// Joins the lines with CRLF and ends the last one with CRLF as well, so {"a", "b"} gives
// "a\r\nb\r\n". A trailing empty element adds one more empty line after the others.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Decodes the fixture's bytes as Latin-1, so each byte becomes exactly one character and the model
// reads the same text that the game-side reader gets from the raw bytes.
QString fixtureText()
{
    return QString::fromLatin1(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/default.ide"))));
}

// The empty second argument passes no callback. A failed load only prints a warning and still
// returns the model, so a bad input shows up as failed comparisons in the caller rather than here.
IdeModel loaded(const QString &text)
{
    IdeModel m;
    QString error;
    if (!m.load(text, {}, error))
        qWarning("%s", qPrintable(error));
    return m;
}

// Lines inside a section: its word, the lines, "end".
QStringList section(const char *word, const QStringList &lines)
{
    // The result is meant for crlf. section("cars", {"90, a"}) becomes {"cars", "90, a", "end"}.
    return QStringList{QLatin1String(word)} + lines + QStringList{QStringLiteral("end")};
}

// Saves with the version "1.2" and the stamp "now", both of which end up in the file's first line.
// refusesWhatWouldNotReadBack shows that a refused save leaves the output string alone, so a
// failure here returns an empty string after the warning.
QString saved(const IdeModel &m)
{
    QString text, error;
    if (!m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error))
        qWarning("%s", qPrintable(error));
    return text;
}

// "" when the save reads to the game as the input did.
QString gameDifference(const QByteArray &input, const QString &text)
{
    // Runs both the original bytes and the saved text, turned back into file bytes, through the
    // game-side reader, then compares the two readings. The saved text may differ in layout and
    // comments as long as the game would see the same records.
    return game::compare(game::readIde(input), game::readIde(toFileBytes(text)));
}

// Field k of the list goes to slot k of the Definition. Slots past the end of the list keep the
// Definition's defaults, which the tests treat as empty.
Definition def(const QStringList &fields)
{
    Definition d;
    for (int k = 0; k < fields.size(); ++k)
        d[static_cast<std::size_t>(k)] = fields[k];
    return d;
}
} // namespace

// Each private slot is one QtTest case. A slot whose name ends in _data fills the row table for
// the slot of the same name, and QtTest then runs that slot once per row, with QFETCH picking up
// that row's columns.
class IdeFileTest : public QObject
{
    Q_OBJECT
private slots:
    void readsFixture();
    void skipsWhatIsNoDefinition();
    void fieldsAsTheGameSplitsThem();
    void labelsOfTheReadRecords();
    void refusedLines_data();
    void refusedLines();
    void keepsLinesItDoesNotHold();
    void savesWhatTheGameReads_data();
    void savesWhatTheGameReads();
    void hashInPedLineIsKeptAndRefused();
    void pedLineKeepsWhatFollows_data();
    void pedLineKeepsWhatFollows();
    void changedNumbersMustRead_data();
    void changedNumbersMustRead();
    void wholeFileForSmallTable();
    void emptyTablesGiveSkeleton();
    void keyFieldDecidesWhatIsWritten();
    void trailingEmptyFieldsAreWritten();
    void refusesWhatWouldNotReadBack_data();
    void refusesWhatWouldNotReadBack();
    void roundTripOfFixture();
    void pedComment_data();
    void pedComment();
    void maskValue_data();
    void maskValue();
    void labels();
};

// Checks one value of each kind of table after reading the fixture. Values are stored exactly as
// written in the file: the frequency "07" and the masks "07" and "7f" keep their leading zero and
// lower case.
void IdeFileTest::readsFixture()
{
    const IdeModel m = loaded(fixtureText());
    QCOMPARE(m.CarDefs[90][C::ModelName], QStringLiteral("runabout"));
    QCOMPARE(m.CarDefs[90][C::WheelScale], QStringLiteral("0.7"));
    QCOMPARE(m.CarDefs[91][C::Frequency], QStringLiteral("07"));
    // Nine fields: Wheels and WheelScale stay as they were.
    QCOMPARE(m.CarDefs[95][C::Rules], QStringLiteral("0"));
    QVERIFY(m.CarDefs[95][C::Wheels].isEmpty());
    // Car 96 holds no RULES value, so a line that stops earlier leaves every later field empty as
    // well.
    QVERIFY(m.CarDefs[96][C::Rules].isEmpty());
    // Blanks and tabs around the commas are gone; the remark after the mask
    // is kept apart from the fields.
    QCOMPARE(m.PedDefs.extras(7), (QStringList{QStringLiteral("#"), QStringLiteral("walks"), QStringLiteral("about")}));
    QCOMPARE(m.PedDefs[7][P::ModelId], QStringLiteral("street1"));
    QCOMPARE(m.PedDefs[7][P::PedType], QStringLiteral("STAT_STREET_GUY"));
    QCOMPARE(m.PedDefs[7][P::VehicleMask], QStringLiteral("07"));
    // A plain "0" mask is held as the text "0", the same as any other mask.
    QCOMPARE(m.PedDefs[1][P::VehicleMask], QStringLiteral("0"));
    QCOMPARE(m.PedDefs[4][P::VehicleMask], QStringLiteral("7f"));
    QCOMPARE(m.WheelDefs[161][WheelDef::Data1], QStringLiteral("generic"));
    QCOMPARE(m.WheelDefs[162][WheelDef::Name], QStringLiteral("wheel_gamma"));
    QCOMPARE(m.CutsceneDefs[186][CutsceneDef::Data], QStringLiteral("csdata2"));
    QCOMPARE(m.MiscDefs[199][MiscDef::Name], QStringLiteral("barrel_y"));
    QCOMPARE(m.WeaponDefs[172][WeaponDef::Data3], QStringLiteral("50"));
    // exists tells an absent record from an empty one. Id 93 lies inside the car range but has no
    // line in the fixture.
    QVERIFY(!m.CarDefs.exists(93));
}

// None of these lines may fill a table. Two are commented out, one of them indented. Ids 200 and
// -1 lie outside every table's range. Id 190 lies between the cutscene range (185 to 189) and the
// misc range (198 to 199), in the block the writer only lists as fixed comments.
void IdeFileTest::skipsWhatIsNoDefinition()
{
    const IdeModel m = loaded(crlf({QStringLiteral("objs"), QStringLiteral("# 170, commented, out"),
                                    QStringLiteral("  # 171, indented, comment"), QStringLiteral("200, far, away"),
                                    QStringLiteral("-1, below, zero"), QStringLiteral("190, car_door, parts"),
                                    QStringLiteral("end"), QString()}));
    // Walks every id from first to last for all six kinds. Reading an absent id through a const
    // table is allowed here, and its field 0 must be empty.
    for (const IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                               IdeKind::Misc}) {
        const DefTable &t = m.table(kind);
        for (int id = t.info().first; id <= t.info().last; ++id)
            QVERIFY(t[id][0].isEmpty());
    }
}

void IdeFileTest::fieldsAsTheGameSplitsThem()
{
    // Blanks, tabs and commas in any mix separate fields; a run of them is one
    // separator, so two commas in a row leave no empty field.
    const QString input = crlf(section("cars", {QStringLiteral("127 bus\tbus,,car , BUS\t,bus worker 1 0 0 161 0.7"),
                                                QStringLiteral("128,coach\x01" "coach car\rCOACH coach")}));
    // The literal is split after \x01 so that the hex escape stops there, since "c" would
    // otherwise count as another hex digit. In car 128 the control byte and the lone CR each act
    // as a blank, which leaves five fields: coach, coach, car, COACH, coach.
    const IdeModel m = loaded(input);
    QCOMPARE(m.CarDefs[127], def({"bus", "bus", "car", "BUS", "bus", "worker", "1", "0", "0", "161", "0.7"}));
    QCOMPARE(m.CarDefs[128], def({"coach", "coach", "car", "COACH", "coach"}));
    // The robustness check takes file bytes and returns a description of the first problem, or an
    // empty string. It must accept every input the reader accepts.
    const QString problem = robust::checkIdeFile(toFileBytes(input));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The fifth load argument is called once per record read, with its kind and id, in file order. Id
// 170 in the "objs" section is reported as a weapon because it falls in the weapon range, 170 to
// 184.
void IdeFileTest::labelsOfTheReadRecords()
{
    IdeModel m;
    QString error;
    QList<QPair<IdeKind, int>> seen;
    QVERIFY(m.load(crlf(section("peds", {QStringLiteral("5, cop, cop")}) + section("cars", {QStringLiteral("91, a, b, car, X, y")})
                        + section("objs", {QStringLiteral("170, phone")})),
                   {}, error, {}, [&](IdeKind kind, int id) { seen.append({kind, id}); }));
    const QList<QPair<IdeKind, int>> expected = {{IdeKind::Ped, 5}, {IdeKind::Car, 91}, {IdeKind::Weapon, 170}};
    QCOMPARE(seen, expected);
}

void IdeFileTest::refusedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("why");
    // A section left without its "end": the next section's word stands inside it.
    QTest::newRow("no end before peds")
        << QStringLiteral("peds") << QStringLiteral("this line opens the peds section, but the cars section opened on "
                                                     "line 1 has no 'end' line before it");
    // Extra words after a section word still count as that section word, so "objs, x" opens "objs"
    // inside the unclosed "cars" section.
    QTest::newRow("no end before objs, more words")
        << QStringLiteral("objs, x") << QStringLiteral("opens the objs section, but the cars section");
    QTest::newRow("no end before 2dfx") << QStringLiteral("2dfx") << QStringLiteral("opens the 2dfx section");
    QTest::newRow("comma first") << QStringLiteral(", x")
                                 << QStringLiteral("the line starts with no id: 'x' is not a whole number");
    // An id needs a blank or a comma right after it. Here "94" is glued to "wheel_alloy", so the
    // whole field "94wheel_alloy" is taken as the id and refused.
    QTest::newRow("id glued to its name")
        << QStringLiteral("94wheel_alloy, generic, 1, 20, 0")
        << QStringLiteral("the line starts with no id: '94wheel_alloy' is not a whole number (a blank or comma must "
                          "follow the id 94)");
    // Ids must fit a signed 16-bit range. 40000 lies above 32767, and -32769 lies one below
    // -32768.
    QTest::newRow("too large") << QStringLiteral("40000, x") << QStringLiteral("the id '40000' is not from -32768 to 32767");
    QTest::newRow("too small") << QStringLiteral("-32769, x") << QStringLiteral("from -32768 to 32767");
    // The game reads 91 and takes ".5" for the model name.
    QTest::newRow("fraction") << QStringLiteral("91.5, a, b, car, X, up")
                              << QStringLiteral("the line starts with no id: '91.5' is not a whole number");
    QTest::newRow("defined again") << QStringLiteral("90, c, d, car, Y, again")
                                   << QStringLiteral("vehicle 90 is defined a second time (first on line 2)");
    // "a, b, car, X" fills MODEL NAME, TXD NAME, TYPE and HANDLING ID. The line therefore stops
    // one field short of GAME NAME, the fifth field of a vehicle.
    QTest::newRow("no game name") << QStringLiteral("92, a, b, car, X")
                                  << QStringLiteral("vehicle 92 ends before its GAME NAME");
}

// The first load puts "first" into car 90. The second load, which defines 90 again with "second"
// and then meets the refused line, must fail and leave the model as it was. Its second argument is
// a callback that has to run exactly twice before the load stops.
void IdeFileTest::refusedLines()
{
    QFETCH(QString, line);
    QFETCH(QString, why);
    IdeModel m;
    QString error;
    QVERIFY(m.load(crlf(section("cars", {QStringLiteral("90, a, b, car, X, first")})), {}, error));
    int pumped = 0;
    QVERIFY(!m.load(crlf(section("cars", {QStringLiteral("90, a, b, car, X, second"), line})), [&] { ++pumped; }, error,
                    QStringLiteral("default.ide")));
    QVERIFY2(error.contains(QStringLiteral("'default.ide', line 3: ")) && error.contains(why), qPrintable(error));
    // Nothing half-read.
    QCOMPARE(m.CarDefs[90][C::GameName], QStringLiteral("first"));
    QCOMPARE(pumped, 2);
}

void IdeFileTest::keepsLinesItDoesNotHold()
{
    // Lines the game reads that no table holds: other ids in the tables'
    // sections, ids of the tables in other sections, whole sections of other
    // kinds (one left open at the end), and a line outside every section.
    const QByteArray input = "# my own notes\r\n"
                             "stray words, outside\r\n"
                             "objs\r\n"
                             "170, phone, phonetx, 1, 30, 0\r\n"
                             "190, car_door, parts, 1, 10, 0\r\n"
                             "300, lamp, street, 1, 80, 0\r\n"
                             "end\r\n"
                             "tobj\r\n"
                             "170, clock, clocktx, 1, 30, 0, 6, 20\r\n"
                             "end\r\n"
                             "hier\r\n"
                             "185, csplayer, csdata\r\n"
                             "95, notacar, x\r\n"
                             "end\r\n"
                             "path\r\n"
                             "ped, 300, -1\r\n"
                             "\t0, -1, 0, 0, 0, 0, 2, 1, 1\r\n"
                             "end\r\n"
                             "cars\r\n"
                             "5, notaped, x\r\n"
                             "end\r\n"
                             "peds\r\n"
                             "2, cop, cop, COP, STAT_COP, man, 7F\r\n"
                             "end\r\n"
                             "2dfx\r\n"
                             "160, 0.0, 0.0, 1.0, 255, 255, 255, 0, 1\r\n";
    const IdeModel m = loaded(QString::fromLatin1(input));
    // Id 170 in the "objs" section is read into the weapon table.
    QCOMPARE(m.WeaponDefs[170][WeaponDef::Name], QStringLiteral("phone"));
    // Id 95 appears only in "hier", id 5 only in "cars" and id 160 only in "2dfx". None of them is
    // the section for that id's table, so all three stay out.
    QVERIFY(!m.CarDefs.exists(95));
    QVERIFY(!m.PedDefs.exists(5));
    QVERIFY(!m.WheelDefs.exists(160));
    // Id 185 in "hier" is in the cutscene range, so it is read into the cutscene table.
    QCOMPARE(m.CutsceneDefs[185][CutsceneDef::Name], QStringLiteral("csplayer"));
    const QString text = saved(m);
    QVERIFY2(gameDifference(input, text).isEmpty(), qPrintable(gameDifference(input, text)));
    // Lines from "objs" that no table holds (190 and 300) are written after the objs lists,
    // followed by a blank line, before that section's "end". The whole "tobj" section is kept,
    // including its 170, which never enters the weapon table. The "2dfx" section that was left
    // open gets an "end" line. The stray line is kept as it stands.
    for (const char *kept : {"\r\n190, car_door, parts, 1, 10, 0\r\n300, lamp, street, 1, 80, 0\r\n\r\nend\r\n\r\nhier\r\n", "\r\n95, notacar, x\r\n",
                             "\r\n5, notaped, x\r\n", "\r\ntobj\r\n170, clock, clocktx, 1, 30, 0, 6, 20\r\nend\r\n",
                             "\r\n2dfx\r\n160, 0.0, 0.0, 1.0, 255, 255, 255, 0, 1\r\nend\r\n",
                             "\r\nstray words, outside\r\n"})
        QVERIFY2(text.contains(QLatin1String(kept)), kept);
    // The comment is replaced as designed.
    QVERIFY(!text.contains(QStringLiteral("my own notes")));
    // And the file written reads back into the same tables and the same kept lines.
    QCOMPARE(saved(loaded(text)), text);
    // This overload of the check takes the raw bytes directly.
    const QString problem = robust::checkIdeFile(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Each row holds raw file bytes in a form the game accepts: other separators, indentation, section
// words followed by more text, short ped lines, remarks, extra fields, a byte-order mark, control
// bytes, a missing final line end, and numbers the game reads only in part.
void IdeFileTest::savesWhatTheGameReads_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("blanks only") << QByteArray("cars\n90 a b car A first big 10 7 0 160 0.7\nend\n");
    QTest::newRow("tabs only") << QByteArray("cars\n90\ta\tb\tcar\tA\tfirst\tbig\t10\t7\t0\t160\t0.7\nend\n");
    QTest::newRow("indented") << QByteArray("  objs\n\t160, w, g, 1, 20, 0\n  end\n");
    // "objs # wheels" opens "objs", and "end of wheels" closes it, because only the first word of
    // the line counts.
    QTest::newRow("section words with more") << QByteArray("objs # wheels\n160 w g 1 20 0\nend of wheels\n");
    QTest::newRow("short ped line") << QByteArray("peds\n5, cop, cop, COP\n6, medic, medic, MEDIC, STAT_MEDIC\nend\n");
    QTest::newRow("ped remark") << QByteArray("peds\n5, cop, cop, COP, STAT_COP, man, 07 # my remark\nend\n");
    QTest::newRow("more fields") << QByteArray("objs\n170 phone tx 3 30 60 90 0\nend\ncars\n90 a b car A f big 1 7 0 "
                                               "160 0.7 x y\nend\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFobjs\n160 w g 1 20 0\nend\ncars\n90 a b car A f\nend\n");
    // A lone CR inside the line and the byte 0x01 both separate fields. The line with "big 1" ends
    // in CR CR LF.
    QTest::newRow("lone CR and controls") << QByteArray("cars\r\n90 a\rb car A f\x01x big 1\r\r\nend\r\n");
    QTest::newRow("no line end") << QByteArray("hier\n185 cs data\nend");
    // "1e1" stays as read. Only a changed value with an exponent is refused, as the "level
    // exponent" row of changedNumbersMustRead shows.
    QTest::newRow("exponent frequency") << QByteArray("cars\n90 a b car A f big 1e1 7 0 160 0.7\nend\n");
    // Every control character separates fields as a blank does, wherever it stands.
    QTest::newRow("form feed and vertical tab between fields")
        << QByteArray("cars\n90\fa\vb car\f\vA f big 10 7 0 160 0.7\nend\n");
    QTest::newRow("form feed and vertical tab between names")
        << QByteArray("cars\n91 c d car\fC g\vbig 10 7 0 160 0.7\nend\n");
    // The explicit length of 39 keeps every byte after the embedded NUL, which would otherwise end
    // the literal at "cop". That length counts the whole text, including the \037 and \0 bytes.
    QTest::newRow("NUL and unit separator between fields")
        << QByteArray("peds\n5,cop\037cop\0COP,STAT_COP man 7F\nend\n", 39);
    QTest::newRow("CR between fields, controls before the id and the section word")
        << QByteArray("\x01\fobjs\n\x02\v160 w\rg 1 20 0\n\037end\nhier\n\f185\rcs\fdata\nend\n");
    QTest::newRow("commas and controls glued to a field")
        << QByteArray("objs\n170,,phone\x03,tx,\x7f,1,30,0\nend\n");
    // Numbers the game reads only in part are kept as read.
    QTest::newRow("fraction in a whole-number field")
        << QByteArray("cars\n90 a b car A f big 10.5 7 0 160 0.7\n91 c d car C g big 10 7x 0 160 0.7\nend\n");
    QTest::newRow("words in number fields")
        << QByteArray("objs\n160 w g two 20 0 extra\n161 v g 2 x 30 0\nend\n"
                      "peds\n5 cop cop COP STAT_COP man zz\nend\n");
    // The mesh count (2 or 3) decides how many draw distances come before the flags. The lines
    // carry one extra trailing field, "more", or a third distance.
    QTest::newRow("two and three meshes")
        << QByteArray("objs\n170 phone tx 2 30 60 0 more\n171 lamp tx 3 30 60 90 0\nend\n");
}

// The robustness check must accept the input first. The input is then loaded through
// fromFileBytes, saved, and the saved text must give the game the same reading as the input.
void IdeFileTest::savesWhatTheGameReads()
{
    QFETCH(QByteArray, input);
    // The tables are the game's reading, and a save keeps it.
    const QString problem = robust::checkIdeFile(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    IdeModel m;
    QString error, text;
    QVERIFY2(m.load(fromFileBytes(input), {}, error), qPrintable(error));
    QVERIFY2(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error), qPrintable(error));
    QVERIFY2(gameDifference(input, text).isEmpty(), qPrintable(gameDifference(input, text)));
}

void IdeFileTest::hashInPedLineIsKeptAndRefused()
{
    // A "#" inside a line is part of a field for the game: the fields after it are kept.
    const IdeModel m = loaded(crlf(section("peds", {QStringLiteral("5, cop, cop#1, COP, STAT_COP, man, 7F")})));
    // The model keeps "cop#1" as a single MODEL NAME, and every field after it stays in its place.
    QCOMPARE(m.PedDefs[5], def({"cop", "cop#1", "COP", "STAT_COP", "man", "7F"}));
    QString text, error;
    // Writing is refused even though reading succeeded. The message names the record as "ped 5
    // 'cop#1'", then the column title and, in parentheses, the field's name in the code.
    QVERIFY(!m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error));
    QVERIFY2(error.contains(QStringLiteral("ped 5 'cop#1', MODEL NAME (ModelName) holds a '#'")), qPrintable(error));
}

// Ped lines are written as the id, ",\t", and fields joined with ",\t\t". Extra fields after the
// mask follow with ",\t", and a remark follows after a single tab. The remark's words are held
// apart from the fields and joined again with blanks, so "# police, on foot" is written back as "#
// police on foot".
void IdeFileTest::pedLineKeepsWhatFollows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("written"); // the saved line
    QTest::newRow("more fields") << QStringLiteral("5, cop, cop, COP, STAT_COP, man, 7F, 12, extra")
                                 << QStringLiteral("5,\tcop,\t\tcop,\t\tCOP,\t\tSTAT_COP,\t\tman,\t\t7F,\t12,\textra");
    QTest::newRow("remark") << QStringLiteral("5, cop, cop, COP, STAT_COP, man, 7F # police, on foot")
                            << QStringLiteral("5,\tcop,\t\tcop,\t\tCOP,\t\tSTAT_COP,\t\tman,\t\t7F\t# police on foot");
    QTest::newRow("field and remark") << QStringLiteral("5 cop cop COP STAT_COP man 7F 2\t#x")
                                      << QStringLiteral("5,\tcop,\t\tcop,\t\tCOP,\t\tSTAT_COP,\t\tman,\t\t7F,\t2\t#x");
    // The editor's own remark is written anew; one that does not match the
    // mask is the player's.
    QTest::newRow("own remark") << QStringLiteral("13, gang13, gang13, gang13, STAT_GANG, gang1, 7F\t# 127 [red jack]")
                                << QStringLiteral("13,\tgang13,\t\tgang13,\t\tgang13,\t\tSTAT_GANG,\t\tgang1,\t\t7F\t# 127 [red jack]");
    // The mask 3 would give "# 3 ", which differs from "# 127 ", so this remark is kept. The
    // trailing blank was only a separator when the line was read, so it is not written back.
    QTest::newRow("stale remark") << QStringLiteral("5, cop, cop, COP, STAT_COP, man, 3\t# 127 ")
                                  << QStringLiteral("5,\tcop,\t\tcop,\t\tCOP,\t\tSTAT_COP,\t\tman,\t\t3\t# 127");
}

// The expected line must sit between two CRLFs, the game must read the save as it read the input,
// and a second save after reading the first must come out identical.
void IdeFileTest::pedLineKeepsWhatFollows()
{
    QFETCH(QString, line);
    QFETCH(QString, written);
    const QString input = crlf(section("peds", {line}));
    const IdeModel m = loaded(input);
    const QString text = saved(m);
    QVERIFY2(text.contains(QStringLiteral("\r\n") + written + QStringLiteral("\r\n")), qPrintable(text));
    QVERIFY2(gameDifference(toFileBytes(input), text).isEmpty(), qPrintable(gameDifference(toFileBytes(input), text)));
    // Read back, it is written the same again.
    QCOMPARE(saved(loaded(text)), text);
    const QString problem = robust::checkIdeFile(toFileBytes(input));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Columns: the record id, the field index, the new text, and the expected reason. An empty reason
// means the save must succeed. onlyStart(n) names the part the game would read: "7.5" gives 7, and
// "1e3" gives 1.
void IdeFileTest::changedNumbersMustRead_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why"); // "": saved
    const QString noWhole = QStringLiteral("which the game reads as no whole number");
    const QString beyondWhole = QStringLiteral("which is beyond the game's whole numbers (-2147483648 to 2147483647)");
    const auto onlyStart = [](int n) {
        return QStringLiteral("which is no whole number: the game would read only its start, %1").arg(n);
    };
    const QString hexStart = QStringLiteral("which is no hexadecimal number: the game would read only its start");
    const QString beyond = QStringLiteral("which is beyond the largest number the game holds there (3.40282346638529e+38)");
    // Whole-number fields: what the game reads, or refused.
    QTest::newRow("level word") << 90 << int(C::Level) << QStringLiteral("abc") << noWhole;
    QTest::newRow("level fraction") << 90 << int(C::Level) << QStringLiteral("7.5") << onlyStart(7);
    QTest::newRow("level exponent") << 90 << int(C::Level) << QStringLiteral("1e3") << onlyStart(1);
    QTest::newRow("level huge") << 90 << int(C::Level) << QString(300, u'9') << beyondWhole;
    // 2147483648 is one past the largest 32-bit signed value, so it gets the same message as 300
    // nines.
    QTest::newRow("level past the largest") << 90 << int(C::Level) << QStringLiteral("2147483648") << beyondWhole;
    QTest::newRow("level signed") << 90 << int(C::Level) << QStringLiteral("-3") << QString();
    QTest::newRow("level plus, zeros") << 90 << int(C::Level) << QStringLiteral("+007") << QString();
    QTest::newRow("frequency fraction") << 90 << int(C::Frequency) << QStringLiteral("2.5") << onlyStart(2);
    QTest::newRow("wheels word") << 90 << int(C::Wheels) << QStringLiteral("x") << noWhole;
    QTest::newRow("wheels fraction") << 90 << int(C::Wheels) << QStringLiteral("160.0") << onlyStart(160);
    QTest::newRow("mesh count exponent") << 170 << int(WeaponDef::Data2) << QStringLiteral("1e1") << onlyStart(1);
    QTest::newRow("mesh count") << 170 << int(WeaponDef::Data2) << QStringLiteral("one") << noWhole;
    // The flags follow the draw distance of the one mesh the line reads.
    QTest::newRow("flags fraction") << 170 << int(WeaponDef::Data4) << QStringLiteral("2.5") << onlyStart(2);
    QTest::newRow("flags whole") << 170 << int(WeaponDef::Data4) << QStringLiteral("4") << QString();
    // Hexadecimal fields take a sign and "0x", up to the game's 32 bits.
    QTest::newRow("rules hex") << 90 << int(C::Rules) << QStringLiteral("1F") << QString();
    QTest::newRow("rules 0x") << 90 << int(C::Rules) << QStringLiteral("0x1f") << QString();
    QTest::newRow("rules signed") << 90 << int(C::Rules) << QStringLiteral("+1F") << QString();
    QTest::newRow("rules not hex") << 90 << int(C::Rules) << QStringLiteral("1G") << hexStart;
    // Nine significant hex digits exceed 32 bits. "0x0012345678", below, passes because its
    // leading zeros do not count and only eight digits remain.
    QTest::newRow("rules nine digits") << 90 << int(C::Rules) << QStringLiteral("123456789")
                                       << QStringLiteral("which is beyond the game's 32 bits (8 hexadecimal digits)");
    QTest::newRow("rules eight, zeros") << 90 << int(C::Rules) << QStringLiteral("0x0012345678") << QString();
    QTest::newRow("mask word") << 5 << int(P::VehicleMask) << QStringLiteral("zz")
                               << QStringLiteral("which the game reads as no hexadecimal number");
    QTest::newRow("mask 0X") << 5 << int(P::VehicleMask) << QStringLiteral("0X3F") << QString();
    // A minus sign is allowed in a mask. maskValue turns "-1" into 0xFFFFFFFF.
    QTest::newRow("mask minus") << 5 << int(P::VehicleMask) << QStringLiteral("-1") << QString();
    // Floats: what a float holds.
    QTest::newRow("scale decimal") << 90 << int(C::WheelScale) << QStringLiteral("0.75") << QString();
    QTest::newRow("scale exponent") << 90 << int(C::WheelScale) << QStringLiteral("7e-1") << QString();
    // "inf" is refused outright. Finite values above the largest float, both 1e39 and -1e400, get
    // the single "beyond" message, which quotes that largest float.
    QTest::newRow("scale inf") << 90 << int(C::WheelScale) << QStringLiteral("inf")
                               << QStringLiteral("which is no number the game reads");
    QTest::newRow("scale beyond a float") << 90 << int(C::WheelScale) << QStringLiteral("1e39") << beyond;
    QTest::newRow("scale beyond a double") << 90 << int(C::WheelScale) << QStringLiteral("-1e400") << beyond;
    QTest::newRow("draw distance") << 170 << int(WeaponDef::Data3) << QStringLiteral("30.5") << QString();
    // Data1 of a weapon is a texture name, so any text without separators is saved.
    QTest::newRow("txd is a name") << 170 << int(WeaponDef::Data1) << QStringLiteral("abc") << QString();
}

// The loaded model holds odd values in many number fields, such as "1.5", "far", "0x1g", "2e39"
// and "0x7F.5", and the first save must still succeed. Then one field is changed, and only that
// change decides the result. For the row "level fraction", setting CarDefs[90][Level] to "7.5"
// must fail with an error holding " 90 ", the column title, and "holds '7.5', which is no whole
// number: the game would read only its start, 7".
void IdeFileTest::changedNumbersMustRead()
{
    QFETCH(int, id);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, why);
    // Values read from the file stay as read, numbers or not.
    IdeModel m = loaded(crlf(section("objs", {QStringLiteral("170, phone, tx, 1.5, far, 0")})
                             + section("cars", {QStringLiteral("90, a, b, car, A, f, big, 1e1, x, 0x1g, 160.5, 2e39")})
                             + section("peds", {QStringLiteral("5, cop, cop, COP, STAT_COP, man, 0x7F.5")})));
    QString out, error;
    QVERIFY2(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), out, error), qPrintable(error));
    // Ids below 90 pick the ped table, ids from 90 to 159 the car table, and the only other id
    // used, 170, the weapon table.
    DefTable &t = id < 90 ? m.PedDefs : id < 160 ? m.CarDefs : m.WeaponDefs;
    t[id][static_cast<std::size_t>(field)] = text;
    QCOMPARE(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), out, error), why.isEmpty());
    if (!why.isEmpty())
        QVERIFY2(error.contains(QStringLiteral(" %1 ").arg(id))
                     && error.contains(QLatin1String(t.info().columns[static_cast<std::size_t>(field)].title))
                     && error.contains(QStringLiteral("holds '%1', %2").arg(text, why)),
                 qPrintable(error));
}

// Four records are enough to check the whole file byte for byte. The first line holds the version
// and the stamp as given. The section order is objs (wheels, weapons, eight fixed comment lines
// for ids 190 to 197, misc), then hier, cars and peds. Each list has a range comment and a column
// header even when it is empty. Tabs pad each field according to its column, and the ped line gets
// the remark from PedLineComment.
void IdeFileTest::wholeFileForSmallTable()
{
    IdeModel m;
    m.WheelDefs[160] = def({"wheel", "generic", "1", "20", "0", "0"});
    m.CutsceneDefs[185] = def({"csplayer", "csdata"});
    m.CarDefs[127] = def({"bus", "bus", "car", "BUS", "bus", "worker", "1", "0", "0", "161", "0.7"});
    m.PedDefs[13] = def({"gang13", "gang13", "gang13", "STAT_GANG_REDJACK", "gang1", "7F"});
    QString text, error;
    QVERIFY(m.fileText(QStringLiteral("1.2"), QStringLiteral("03/08/2002 09:05:07"), text, error));
    const QString expected = crlf({
        QStringLiteral("# Default.IDE file Generated By Tarnquill 1.2 [tarnquill.example.org] On 03/08/2002 09:05:07"),
        QString(), QStringLiteral("objs"), QString(),
        QStringLiteral("# Wheel List [160 -> 169]"),
        QStringLiteral("# ID\tNAME\t\t\tDATA1\t\tDATA2\tDATA3\tDATA4\tDATA5\t"), QString(),
        QStringLiteral("160,\twheel,\t\t\tgeneric,\t1,\t20,\t0,\t0"), QString(),
        QStringLiteral("# Weapon List [170 -> 184]"), QStringLiteral("# ID\tNAME\t\tDATA1\t\tDATA2\tDATA3\tDATA4\t"),
        QString(), QString(),
        QStringLiteral("# 190, car_door"), QStringLiteral("# 191, car_bumper"), QStringLiteral("# 192, car_panel"),
        QStringLiteral("# 193, car_bonnet"), QStringLiteral("# 194, car_boot"), QStringLiteral("# 195, car_wheel"),
        QStringLiteral("# 196, bodypart_A"), QStringLiteral("# 197, bodypart_B"), QString(),
        QStringLiteral("# Misc List [198 -> 199]"), QStringLiteral("# ID\tNAME\t\tDATA1\t\tDATA2\tDATA3\tDATA4\t"),
        QString(), QString(), QStringLiteral("end"), QString(), QStringLiteral("hier"), QString(),
        QStringLiteral("# CutScene Objects List [185 -> 189]"), QStringLiteral("# ID\tNAME\t\tDATA\t\t"), QString(),
        QStringLiteral("185,\tcsplayer,\tcsdata"), QString(), QStringLiteral("end"), QString(),
        QStringLiteral("cars"), QString(), QStringLiteral("# Vehicle List [90 -> 159]"),
        QStringLiteral("# ID\tMODEL NAME\tTXD NAME\tTYPE\tHANDLING ID\tGAME NAME\tCLASS\t\tFRQ\tLEVEL\tRULES\tWHEELS\tWHEEL SCALE\t"),
        QString(), QStringLiteral("127,\tbus,\t\tbus,\t\tcar,\tBUS,\t\tbus,\t\tworker,\t\t1,\t0,\t0,\t161,\t0.7"),
        QString(), QStringLiteral("end"), QString(), QStringLiteral("peds"), QString(),
        QStringLiteral("# Ped List [0 -> 89]"),
        QStringLiteral("# ID\tMODEL ID\tMODEL NAME\tTXD NAME\tPED TYPE\t\tANIMATION\tVEHICLES\t"), QString(),
        QStringLiteral("13,\tgang13,\t\tgang13,\t\tgang13,\t\tSTAT_GANG_REDJACK,\tgang1,\t\t7F\t# 127 [red jack]"),
        QString(), QStringLiteral("end"),
    });
    QCOMPARE(text, expected);
}

// Loading a file with only a commented line leaves every table empty, so the save is the bare
// frame. Splitting it on CRLF gives 51 pieces because the text ends with CRLF, which leaves an
// empty last piece.
void IdeFileTest::emptyTablesGiveSkeleton()
{
    IdeModel m;
    QString error;
    QVERIFY(m.load(crlf({QStringLiteral("objs"), QStringLiteral("# nothing, here"), QStringLiteral("end")}), {}, error));
    QString text;
    QVERIFY(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 51); // the 50 fixed lines and the final line end
    QVERIFY(lines.contains(QStringLiteral("# 197, bodypart_B")));
    QVERIFY(text.endsWith(QStringLiteral("\r\nend\r\n")));
}

// Records whose key field is empty are left out of the file: car 95 has no GAME NAME (field 4),
// ped 3 has no MODEL NAME (field 1), and weapon 171 has no NAME (field 0). Ped 4 has only a MODEL
// ID and a MODEL NAME and is still written.
void IdeFileTest::keyFieldDecidesWhatIsWritten()
{
    IdeModel m;
    m.CarDefs[95] = def({"boat", "boat", "boat", "BOAT", ""});
    m.PedDefs[3] = def({"cop", "", "cop", "STAT_COP", "man", "0"});
    m.WeaponDefs[171] = def({"", "bats"});
    m.PedDefs[4] = def({"medic", "medic"});
    QString text, error;
    QVERIFY(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error));
    QVERIFY(!text.contains(QStringLiteral("\r\n95,")));
    QVERIFY(!text.contains(QStringLiteral("\r\n3,")));
    QVERIFY(!text.contains(QStringLiteral("\r\n171,")));
    // A ped with only two fields: the cut leaves the name's comma, and no
    // remark follows, which the game would read as the third field.
    QVERIFY(text.contains(QStringLiteral("\r\n4,\tmedic,\t\tmedic,\r\n")));
    // Reading the saved text into a fresh model must give ped 4 back with the same two fields.
    IdeModel back;
    QVERIFY(back.load(text, {}, error));
    QCOMPARE(back.PedDefs[4], m.PedDefs[4]);
}

// Each record is written only as far as its last filled field. Car 95 stops after RULES because
// WHEELS and WHEEL SCALE are empty. The wheel line still ends in ",\t" after its name, while the
// cutscene line ends right after the name.
void IdeFileTest::trailingEmptyFieldsAreWritten()
{
    IdeModel m;
    m.WheelDefs[160] = def({"wheel"});
    m.CutsceneDefs[186] = def({"csfriend"});
    m.CarDefs[95] = def({"floater", "floater", "boat", "FLOATER", "floater", "ignore", "0", "7", "0"});
    QString text, error;
    QVERIFY(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error));
    QVERIFY(text.contains(QStringLiteral("\r\n160,\twheel,\t\r\n")));
    QVERIFY(text.contains(QStringLiteral("\r\n186,\tcsfriend\r\n")));
    QVERIFY(text.contains(QStringLiteral("\r\n95,\tfloater,\tfloater,\tboat,\tFLOATER,\tfloater,\tignore,\t\t0,\t7,\t0\r\n")));
    // And they read back the same.
    IdeModel back;
    QVERIFY(back.load(text, {}, error));
    QCOMPARE(back.CarDefs[95], m.CarDefs[95]);
    QCOMPARE(back.WheelDefs[160], m.WheelDefs[160]);
    QCOMPARE(back.CutsceneDefs[186], m.CutsceneDefs[186]);
}

// Each row breaks one field of a valid car or ped: an empty field between filled ones, a blank, a
// comma, a character outside Latin-1, a '#', or an empty PED TYPE. The "named" column is a
// fragment the error must contain, such as "vehicle 127 'bus', RULES".
void IdeFileTest::refusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty rules") << 127 << int(C::Rules) << QString() << QStringLiteral("vehicle 127 'bus', RULES");
    QTest::newRow("blank") << 127 << int(C::ModelName) << QStringLiteral("big bus")
                           << QStringLiteral("vehicle 127 'bus', MODEL NAME");
    QTest::newRow("comma") << 127 << int(C::Level) << QStringLiteral("1,2") << QStringLiteral("LEVEL");
    QTest::newRow("not latin-1") << 127 << int(C::TxdName) << QStringLiteral("bus\u20ac") << QStringLiteral("TXD NAME");
    QTest::newRow("hash in mask") << 13 << int(P::VehicleMask) << QStringLiteral("7F#") << QStringLiteral("ped 13");
    QTest::newRow("hash in name") << 13 << int(P::TxdName) << QStringLiteral("g#13") << QStringLiteral("TXD NAME");
    QTest::newRow("empty ped type") << 13 << int(P::PedType) << QString() << QStringLiteral("PED TYPE");
}

// The ternary that follows picks the ped or the car record by id, with ids below 90 being peds.
void IdeFileTest::refusesWhatWouldNotReadBack()
{
    QFETCH(int, id);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    IdeModel m;
    m.CarDefs[127] = def({"bus", "bus", "car", "BUS", "bus", "worker", "1", "0", "0", "161", "0.7"});
    m.PedDefs[13] = def({"gang13", "gang13", "gang13", "STAT_GANG_REDJACK", "gang1", "7F"});
    (id < 90 ? m.PedDefs[id] : m.CarDefs[id])[static_cast<std::size_t>(field)] = text;
    // The output starts as "untouched" so the test can prove that a refused save writes nothing to
    // it. The file name given as the fifth argument must appear quoted in the error.
    QString out = QStringLiteral("untouched"), error;
    QVERIFY(!m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), out, error, QStringLiteral("/x/default.ide")));
    QVERIFY2(error.contains(named) && error.contains(QStringLiteral("'/x/default.ide'")), qPrintable(error));
    QCOMPARE(out, QStringLiteral("untouched"));
}

// Every id in each table's range must read back the same. Ids missing from the fixture must read
// back as an empty Definition. A second save of the read-back model must equal the first, and the
// game must read the save as it read the fixture.
void IdeFileTest::roundTripOfFixture()
{
    const IdeModel m = loaded(fixtureText());
    QString text, error;
    QVERIFY2(m.fileText(QStringLiteral("1.2"), QStringLiteral("now"), text, error), qPrintable(error));
    const IdeModel back = loaded(text);
    for (const IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                               IdeKind::Misc}) {
        const DefTable &a = m.table(kind);
        const DefTable &b = back.table(kind);
        for (int id = a.info().first; id <= a.info().last; ++id)
            QCOMPARE(b[id], a.exists(id) ? a[id] : Definition());
    }
    QString again;
    QVERIFY(back.fileText(QStringLiteral("1.2"), QStringLiteral("now"), again, error));
    QCOMPARE(again, text);
    // The game reads the saved file as it read the fixture.
    const QByteArray input = TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/default.ide")));
    QVERIFY2(gameDifference(input, text).isEmpty(), qPrintable(gameDifference(input, text)));
    const QString problem = robust::checkIdeFile(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// PedLineComment gives a tab, "# ", the mask's value in decimal, a blank, and then a bracketed
// gang name when the model name matches a gang model exactly, case included. For example, "80" is
// hex, so it gives 128. For "1fz", only "1f" is read, giving 31. An empty mask gives 0.
void IdeFileTest::pedComment_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("comment");
    QTest::newRow("red jack") << QStringLiteral("7F") << QStringLiteral("gang13") << QStringLiteral("\t# 127 [red jack]");
    QTest::newRow("no gang") << QStringLiteral("7F") << QStringLiteral("cop") << QStringLiteral("\t# 127 ");
    QTest::newRow("mafia") << QStringLiteral("3") << QStringLiteral("gang02") << QStringLiteral("\t# 3 [mafia]");
    QTest::newRow("case counts") << QStringLiteral("1") << QStringLiteral("GANG01") << QStringLiteral("\t# 1 ");
    QTest::newRow("purple nine") << QStringLiteral("") << QStringLiteral("gang14") << QStringLiteral("\t# 0 [purple nine]");
    QTest::newRow("colombian") << QStringLiteral("80") << QStringLiteral("gang12") << QStringLiteral("\t# 128 [colombian]");
    QTest::newRow("leading digits") << QStringLiteral("1fz") << QStringLiteral("gang10") << QStringLiteral("\t# 31 [yardie]");
    QTest::newRow("0x") << QStringLiteral("0x3f") << QStringLiteral("gang09") << QStringLiteral("\t# 63 [yardie]");
    QTest::newRow("signed") << QStringLiteral("+3F") << QStringLiteral("cop") << QStringLiteral("\t# 63 ");
}

void IdeFileTest::pedComment()
{
    QFETCH(QString, mask);
    QFETCH(QString, model);
    QFETCH(QString, comment);
    QCOMPARE(PedLineComment(mask, model), comment);
}

// maskValue reads an optional sign, an optional "0x" or "0X", and then hex digits up to the first
// other character. An empty string or a word gives 0, and "-1" wraps to 0xFFFFFFFF. hexMask writes
// the value in upper case without leading zeros, so 7 becomes "7" and 0 becomes "0".
void IdeFileTest::maskValue_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("written"); // hexMask of the value
    QTest::newRow("7f") << QStringLiteral("7f") << quint32(127) << QStringLiteral("7F");
    QTest::newRow("leading zero") << QStringLiteral("07") << quint32(7) << QStringLiteral("7");
    QTest::newRow("empty") << QString() << quint32(0) << QStringLiteral("0");
    QTest::newRow("word") << QStringLiteral("xyz") << quint32(0) << QStringLiteral("0");
    QTest::newRow("0x") << QStringLiteral("0x3f") << quint32(63) << QStringLiteral("3F");
    QTest::newRow("0X") << QStringLiteral("0X3F") << quint32(63) << QStringLiteral("3F");
    QTest::newRow("plus") << QStringLiteral("+3f") << quint32(63) << QStringLiteral("3F");
    QTest::newRow("minus") << QStringLiteral("-1") << quint32(0xFFFFFFFF) << QStringLiteral("FFFFFFFF");
    QTest::newRow("digits, then more") << QStringLiteral("3fzz") << quint32(63) << QStringLiteral("3F");
    QTest::newRow("five digits") << QStringLiteral("1FFFF") << quint32(0x1FFFF) << QStringLiteral("1FFFF");
}

void IdeFileTest::maskValue()
{
    QFETCH(QString, mask);
    QFETCH(quint32, value);
    QFETCH(QString, written);
    QCOMPARE(tq::maskValue(mask), value);
    QCOMPARE(hexMask(value), written);
}

// DefinitionLabel pads the id with zeros, to two digits for peds and three for cars in these
// cases, then adds the name in brackets; an empty name still gets "[]". nameLabel with an empty
// name gives the padded id alone.
void IdeFileTest::labels()
{
    QCOMPARE(DefinitionLabel(IdeKind::Ped, 5, QStringLiteral("cop")), QStringLiteral("05 [cop]"));
    QCOMPARE(DefinitionLabel(IdeKind::Car, 90, QStringLiteral("runabout")), QStringLiteral("090 [runabout]"));
    QCOMPARE(DefinitionLabel(IdeKind::Car, 100, QString()), QStringLiteral("100 []"));
    QCOMPARE(DefinitionLabel(IdeKind::Weapon, 170, QStringLiteral("phone")), QStringLiteral("170 [phone]"));
    QCOMPARE(nameLabel(IdeKind::Car, 95, QString()), QStringLiteral("095"));
    QCOMPARE(nameLabel(IdeKind::Ped, 12, QString()), QStringLiteral("12"));
}

// QTEST_GUILESS_MAIN provides main with a QCoreApplication. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(IdeFileTest)
#include "tst_idefile.moc"
