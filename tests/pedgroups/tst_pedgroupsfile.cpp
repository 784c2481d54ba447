/*
 * Tests reading and writing pedgrp.dat text through PedGroupsModel and through the line helpers
 * ParseAreaLine and areaLine. It also tests the known-ped list and the gang-war captions. Most
 * checks run both ways: text is loaded and saved with fileText, game::readPedGroups must read the
 * same groups from the old and new bytes, and the save must load back into the same tables and
 * save to the same text. Refused saves must leave the output string untouched and name the area,
 * its number counted from 1, and the offending ped. Loads that end Damaged or Failed must leave
 * the previous model in place.
 */
#include "pedgroups/model/pedgroupsfile.h"
#include "pedgroups/model/pedgroupsmodel.h"
#include "platform/model/textfile.h"
#include "robustness/formatchecks.h"
#include "support/gamereading.h"
#include "support/testenv.h"

#include <QtTest>

using namespace tq;
using tq::test::TestEnv;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Joins the lines, ending each with CR LF, the ending the saved file itself uses.
QString crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + kCrLf;
    return text;
}

// Returns the saved text. On a refusal it warns and returns an empty string, so the refusal shows
// up as a failed compare.
QString saved(const PedGroupsModel &model)
{
    QString text, error;
    if (!model.fileText(text, error))
        qWarning("unexpected refusal: %s", qPrintable(error));
    return text;
}

QStringList names(const QString &joined)
{
    return joined.split(u',');
}

// The fixture file's bytes, converted to text with fromFileBytes as the save's own round trip
// does.
QString fixtureText()
{
    return fromFileBytes(TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/pedgrp.dat"))));
}

} // namespace

class TestPedGroupsFile : public QObject
{
    Q_OBJECT

private slots:
    void parsesAreaLine_data();
    void parsesAreaLine();
    void writesAreaLine_data();
    void writesAreaLine();
    void readsFixture();
    void savedFileReadsBack();
    void headerAndDroppedLines();
    void keepsWhatTheGameReads_data();
    void keepsWhatTheGameReads();
    void damagedAndFailedLeaveModel_data();
    void damagedAndFailedLeaveModel();
    void fullTable();
    void unnamedAreasListed();
    void unnamedAreasSavedLikeAny_data();
    void unnamedAreasSavedLikeAny();
    void refusesCommaTypedIntoBox_data();
    void refusesCommaTypedIntoBox();
    void fileWithoutAreas();
    void refusesAreasThatReadBackOtherwise_data();
    void refusesAreasThatReadBackOtherwise();
    void areaNamesReadBack_data();
    void areaNamesReadBack();
    void refusesNamesThatReadBackOtherwise_data();
    void refusesNamesThatReadBackOtherwise();
    void knownPeds_data();
    void knownPeds();
    void knownPedsFromInfoIni();
    void shippedKnownPeds();
    void gangWarArgumentsFromCaptions_data();
    void gangWarArgumentsFromCaptions();
};

void TestPedGroupsFile::parsesAreaLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("peds");

    const QString eight = QStringLiteral("gang01,gang02,gang03,gang04,gang05,gang06,gang07,gang08");
    // Names may be split by commas, blanks or tabs. The text after the first "#" becomes the area
    // name, with one leading blank dropped.
    QTest::newRow("comma and blank") << "gang01, gang02, gang03, gang04, gang05, gang06, gang07, gang08\t# Saint Marks"
                                     << int(AreaLineResult::Ok) << "Saint Marks" << eight;
    QTest::newRow("written layout") << "gang01,\t\tgang02,\t\tgang03,\t\tgang04,\t\tgang05,\t\tgang06,\t\tgang07,\t\t"
                                       "gang08\t\t# Docks"
                                    << int(AreaLineResult::Ok) << "Docks" << eight;
    // A dash in the name reads as a blank.
    QTest::newRow("dash in name") << eight + " # Red-Light District" << int(AreaLineResult::Ok)
                                  << "Red Light District" << eight;
    // Each run of blanks and the dash give one blank each.
    QTest::newRow("dash between blanks") << "a, b, c, d, e, f, g, h\t# x - y" << int(AreaLineResult::Ok) << "x   y"
                                         << "a,b,c,d,e,f,g,h";
    // A run of separators counts as one, even when it mixes commas, blanks and tabs or holds an
    // empty field between two commas.
    QTest::newRow("mixed runs") << "gang01 ,\tgang02,,gang03 \t gang04\tgang05,gang06 gang07,\t,gang08,# Mixed"
                                << int(AreaLineResult::Ok) << "Mixed" << eight;
    QTest::newRow("indented") << "  \tgang01 gang02 gang03 gang04 gang05 gang06 gang07 gang08 # Indented"
                              << int(AreaLineResult::Ok) << "Indented" << eight;
    // A tab in the name turns into a blank, so the trailing tab leaves a trailing blank.
    QTest::newRow("trailing tab") << eight + "\t# Bedford Point\t" << int(AreaLineResult::Ok) << "Bedford Point "
                                  << eight;
    QTest::newRow("empty name") << eight + "\t# " << int(AreaLineResult::Ok) << "" << eight;
    // Names past the eighth are kept as read.
    QTest::newRow("nine peds") << eight + ",cop # Nine" << int(AreaLineResult::Ok) << "Nine" << eight + ",cop";
    // The test counts over the whole line: a long name passes it for three peds.
    QTest::newRow("three peds, long name") << "cop,cop,cop # A B C D E" << int(AreaLineResult::Ok) << "A B C D E"
                                           << "cop,cop,cop";
    // Six peds pass even with a one-word name; five fail in the next row.
    QTest::newRow("six peds, one word") << "cop,cop,cop,cop,cop,cop # Short" << int(AreaLineResult::Ok) << "Short"
                                        << "cop,cop,cop,cop,cop,cop";
    // A line that fails the count is Damaged and yields neither a name nor peds.
    QTest::newRow("five peds") << "cop,cop,cop,cop,cop # Short" << int(AreaLineResult::Damaged) << "" << "";
    QTest::newRow("unnamed five peds") << "cop cop cop cop cop" << int(AreaLineResult::Damaged) << "" << "";
    // The game reads the names before the first "#", whatever follows it.
    QTest::newRow("no hash") << "gang01 gang02 gang03 gang04 gang05 gang06 gang07 gang08" << int(AreaLineResult::Ok)
                             << "" << eight;
    // The "#" needs no blank before it: it ends the last name even when attached to it.
    QTest::newRow("hash not set off") << eight + ",#Docks" << int(AreaLineResult::Ok) << "Docks" << eight;
    QTest::newRow("hash on the last ped") << eight + "#Docks" << int(AreaLineResult::Ok) << "Docks" << eight;
    QTest::newRow("hash ends the line") << eight + " #" << int(AreaLineResult::Ok) << "" << eight;
    // Only the first "#" starts the name; any later one is part of it.
    QTest::newRow("hash in name") << eight + "\t# # No 2 #" << int(AreaLineResult::Ok) << "# No 2 #" << eight;
    // Dashes and tildes inside ped names stay as they are; only the area name turns a dash into a
    // blank.
    QTest::newRow("dash and tilde in peds") << "-a b~ c-d e f g h i\t# X" << int(AreaLineResult::Ok) << "X"
                                            << "-a,b~,c-d,e,f,g,h,i";
    // The game splits names at every white space; the name keeps its own reading.
    QTest::newRow("lone CR in ped and name") << "a b\rc d e f g h # x\ry" << int(AreaLineResult::Ok) << "x\ry"
                                             << "a,b,c,d,e,f,g,h";
    // Vertical tab, form feed and CR separate names just as blanks do.
    QTest::newRow("vertical tab") << "a,\t\tb,\t\tc,\t\td,\t\te,\t\tf,\t\tg\vh\t\t# Little Italy"
                                  << int(AreaLineResult::Ok) << "Little Italy" << "a,b,c,d,e,f,g,h";
    QTest::newRow("form feed") << "a b c d e f g\fh # F" << int(AreaLineResult::Ok) << "F" << "a,b,c,d,e,f,g,h";
    QTest::newRow("runs of white space") << "\v\fa\v\v,b\r\fc d e f g h\v# W" << int(AreaLineResult::Ok) << "W"
                                         << "a,b,c,d,e,f,g,h";
    QTest::newRow("vertical tab short of eight") << "a b c d e f g\vh" << int(AreaLineResult::Ok) << ""
                                                 << "a,b,c,d,e,f,g,h";
    // A line with nothing but white space before its "#" gives NoPeds rather than Damaged.
    QTest::newRow("vertical tabs then hash") << "\v\v# only a comment" << int(AreaLineResult::NoPeds) << "" << "";
    // Control bytes that are not among these white-space characters stay inside a name.
    QTest::newRow("control byte in a name") << "a\x01 b c d e f g h # C" << int(AreaLineResult::Ok) << "C"
                                            << "a\x01,b,c,d,e,f,g,h";
    QTest::newRow("blank then hash") << "   # a comment" << int(AreaLineResult::NoPeds) << "" << "";
    // Separators alone also give NoPeds.
    QTest::newRow("only separators") << " ,\t, " << int(AreaLineResult::NoPeds) << "" << "";
}

void TestPedGroupsFile::parsesAreaLine()
{
    QFETCH(QString, line);
    QFETCH(int, result);
    QFETCH(QString, name);
    QFETCH(QString, peds);
    QString gotName;
    QStringList gotPeds;
    QCOMPARE(int(ParseAreaLine(line, gotName, gotPeds)), result);
    QCOMPARE(gotName, name);
    // An empty peds column means no names; splitting it would give one empty name instead.
    QCOMPARE(gotPeds, peds.isEmpty() ? QStringList() : names(peds));
    // The names are those the game reads from the line.
    if (result == int(AreaLineResult::Ok))
        QCOMPARE(game::readPedGroups(line.toLatin1()).value(0), gotPeds);
}

void TestPedGroupsFile::writesAreaLine_data()
{
    QTest::addColumn<QString>("peds");
    QTest::addColumn<QString>("line");

    // Each name but the last is followed by a comma and tabs, the last by tabs alone, then "# "
    // and the name.
    QTest::newRow("gangs") << "gang01,gang02,gang03,gang04,gang05,gang06,gang07,gang08"
                           << "gang01,\t\tgang02,\t\tgang03,\t\tgang04,\t\tgang05,\t\tgang06,\t\tgang07,\t\tgang08\t\t# X Y";
    // Seven characters among the first seven: one tab; six: two. The eighth:
    // seven characters two tabs, eight one.
    QTest::newRow("limits") << "taxi_d,fatmale01,cop,b_man1,fireman,medic,male01,fan_man1"
                            << "taxi_d,\t\tfatmale01,\tcop,\t\tb_man1,\t\tfireman,\tmedic,\t\tmale01,\t\tfan_man1\t# X Y";
    QTest::newRow("eighth of seven") << "a,b,c,d,e,f,g,b_wom12"
                                     << "a,\t\tb,\t\tc,\t\td,\t\te,\t\tf,\t\tg,\t\tb_wom12\t\t# X Y";
    // A ninth name follows the eighth after a bare comma with no tabs; the tabs come only after
    // the last name.
    QTest::newRow("nine") << "a,b,c,d,e,f,g,h,i" << "a,\t\tb,\t\tc,\t\td,\t\te,\t\tf,\t\tg,\t\th,i\t\t# X Y";
}

void TestPedGroupsFile::writesAreaLine()
{
    QFETCH(QString, peds);
    QFETCH(QString, line);
    QCOMPARE(areaLine(names(peds), QStringLiteral("X Y")), line);
    // and it reads back the same
    QString name;
    QStringList back;
    // Parsing the written line must return the same names and the same area name.
    QCOMPARE(ParseAreaLine(line, name, back), AreaLineResult::Ok);
    QCOMPARE(back, names(peds));
    QCOMPARE(name, QStringLiteral("X Y"));
}

void TestPedGroupsFile::readsFixture()
{
    PedGroupsModel model;
    QString error;
    int pumps = 0;
    // The callback is called while loading; the fixture's 24 areas give at least 24 calls.
    QCOMPARE(model.load(fixtureText(), [&] { ++pumps; }, error), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(model.listedAreas(), 24);
    QVERIFY(pumps >= 24);
    // The header keeps its three lines, each ending in CR LF.
    QCOMPARE(model.HeaderText.count(kCrLf), 3);
    QVERIFY(model.HeaderText.startsWith(QStringLiteral("# Ped groups of the Tarnquill tests\r\n")));
    QCOMPARE(model.AreaNames[0], QStringLiteral("Portland Harbour"));
    QCOMPARE(model.AreaPeds[0], names("male01,female01,male02,female02,p_man1,p_wom1,male03,female03"));
    QCOMPARE(model.AreaNames[6], QStringLiteral("Red Light District"));
    // The name keeps the trailing blank it has after reading.
    QCOMPARE(model.AreaNames[8], QStringLiteral("Bedford Point "));
    QCOMPARE(model.AreaPeds[14], names("gang09,gang10,gang09,gang10,male01,female01,gang09,gang10"));
    QCOMPARE(model.AreaNames[17], QStringLiteral("Wichita Gardens North"));
    QCOMPARE(model.AreaNames[23], QStringLiteral("Fort Staunton Army Base"));
    // Every fixture area holds exactly eight peds, and slot 24 stays empty.
    for (int i = 0; i < 24; ++i)
        QCOMPARE(model.AreaPeds[static_cast<std::size_t>(i)].size(), 8);
    QVERIFY(model.AreaPeds[24].isEmpty());
}

void TestPedGroupsFile::savedFileReadsBack()
{
    PedGroupsModel model;
    QString error;
    // An empty callback is accepted.
    QCOMPARE(model.load(fixtureText(), {}, error), PedGroupsModel::LoadResult::Loaded);
    const QString text = saved(model);
    // The header, one empty line, then the areas in the written layout.
    QVERIFY(text.startsWith(model.HeaderText + kCrLf
                            + QStringLiteral("male01,\t\tfemale01,\tmale02,\t\tfemale02,\tp_man1,\t\tp_wom1,\t\tmale03,"
                                             "\t\tfemale03\t# Portland Harbour\r\ncop,\t\tcop,")));
    QVERIFY(text.endsWith(QStringLiteral("army,\t\tarmy,\t\tswat,\t\tswat\t\t# Fort Staunton Army Base\r\n")));

    const QByteArray fixture = TestEnv::readFile(TestEnv::fixture(QStringLiteral("game/data/pedgrp.dat")));
    QCOMPARE(game::readPedGroups(fixture).size(), 24);
    // An empty string from game::compare means the game reads the same groups from the fixture and
    // from the save.
    QCOMPARE(game::compare(game::readPedGroups(fixture), game::readPedGroups(toFileBytes(text))), QString());

    // Loading the save and saving it again gives identical text, so repeated saves do not drift.
    PedGroupsModel back;
    QCOMPARE(back.load(text, {}, error), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(back.AreaNames, model.AreaNames);
    QCOMPARE(back.AreaPeds, model.AreaPeds);
    QCOMPARE(back.HeaderText, model.HeaderText);
    QCOMPARE(saved(back), text);
}

void TestPedGroupsFile::headerAndDroppedLines()
{
    PedGroupsModel model;
    QString error;
    // A lone CR does not end a line: the rest is part of the comment.
    const QString text = QStringLiteral("# one\rno hash here\n\r\n#two\r\n \t,\r\n\t# three\r\n")
                         + QStringLiteral("a b c d e f g h # Z\n");
    QCOMPARE(model.load(text, {}, error), PedGroupsModel::LoadResult::Loaded);
    // Comment lines before the first area form the header with CR LF endings, the one ending in a
    // bare LF included. The empty line and the separators-only line are dropped.
    QCOMPARE(model.HeaderText, QStringLiteral("# one\rno hash here\r\n#two\r\n\t# three\r\n"));
    QCOMPARE(model.listedAreas(), 1);
    // The save writes the header, one empty line, then the areas.
    QCOMPARE(saved(model), QStringLiteral("# one\rno hash here\r\n#two\r\n\t# three\r\n\r\n"
                                          "a,\t\tb,\t\tc,\t\td,\t\te,\t\tf,\t\tg,\t\th\t\t# Z\r\n"));

    // Without header lines the file begins with an empty line.
    model.HeaderText.clear();
    QVERIFY(saved(model).startsWith(QStringLiteral("\r\na,")));
}

void TestPedGroupsFile::keepsWhatTheGameReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("written"); // a line the save holds, "" for none

    const QByteArray one = "# header\r\na b c d e f g h\t# One\r\n";
    const QByteArray three = "cop cop cop cop cop cop cop cop # Three\r\n";
    // Every later group would move up if the line went.
    QTest::newRow("peds without a name") << one + "i,j,k,l,m,n,o,p\r\n" + three
                                         << "i,\t\tj,\t\tk,\t\tl,\t\tm,\t\tn,\t\to,\t\tp\t\t# \r\n";
    // A "#" after the one that starts the name stays part of the name.
    QTest::newRow("hash after the hash") << one + "i j k l m n o p\t# # Two\r\n" + three << "p\t\t# # Two\r\n";
    QTest::newRow("hash not set off") << one + "i j k l m n o p#Two\r\n" + three << "p\t\t# Two\r\n";
    QTest::newRow("dash and tilde in peds") << one + "-i j~ k-l m n o p q # Two\r\n" + three
                                            << "-i,\t\tj~,\t\tk-l,\t\tm,";
    // A comment line between areas is written out unchanged, even when its text looks like nine
    // names.
    QTest::newRow("indented comment") << one + "  \t# a b c d e f g h i\r\n" + three << "  \t# a b c d e f g h i\r\n";
    // A lone CR inside a comment line does not split it, so the names after it remain comment
    // text.
    QTest::newRow("lone CR in a comment") << one + "# note\ri j k l m n o p # Two\r\n" + three
                                          << "# note\ri j k l m n o p # Two\r\n";
    // In a ped line a lone CR splits names, so "j" and "k" are written as two names. That line
    // ends in a bare LF.
    QTest::newRow("lone CR in a ped") << one + "i j\rk l m n o p q # Two\n" + three << "j,\t\tk,\t\t";
    QTest::newRow("vertical tab between names") << one + "i,\t\tj,\t\tk,\t\tl,\t\tm,\t\tn,\t\to\vp\t\t# Two\r\n" + three
                                                << "o,\t\tp\t\t# Two\r\n";
    QTest::newRow("form feed and CR runs") << one + "i\f\fj\r\rk l m n o p\f# Two\r\n" + three
                                           << "i,\t\tj,\t\tk,\t\tl,";
    // A last line that ends in a lone CR is still read as an area without a name.
    QTest::newRow("CR ending the file") << one + three + "i j k l m n o p\r" << "p\t\t# \r\n";
}

void TestPedGroupsFile::keepsWhatTheGameReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, written);
    PedGroupsModel model;
    QString error, text;
    QCOMPARE(model.load(fromFileBytes(bytes), {}, error), PedGroupsModel::LoadResult::Loaded);
    QVERIFY2(model.fileText(text, error), qPrintable(error));
    // The game must read the same groups from the original bytes and from the save.
    QCOMPARE(game::compare(game::readPedGroups(bytes), game::readPedGroups(toFileBytes(text))), QString());
    QVERIFY2(text.contains(written), qPrintable(text));
    // robust::checkPedGroupsFile finds nothing to report in the original bytes either.
    QCOMPARE(robust::checkPedGroupsFile(bytes), QString());
    // and the save reads back into the same tables
    PedGroupsModel back;
    QCOMPARE(back.load(text, {}, error), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(back.AreaNames, model.AreaNames);
    QCOMPARE(back.AreaPeds, model.AreaPeds);
    QCOMPARE(saved(back), text);
}

void TestPedGroupsFile::damagedAndFailedLeaveModel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("error");

    // Line numbers count from 1 and include header lines.
    QTest::newRow("five peds") << "# h\r\na b c d e f g h # One\r\nmale01 male02 male03 female01 female02 # Two\r\n"
                              << int(PedGroupsModel::LoadResult::Damaged)
                              << "Cannot read 'pedgrp.dat': line 3 does not hold the eight peds of an area";
    QTest::newRow("five peds without a name") << "a b c d e f g h # One\r\n\r\nmale01 male02 male03 female01\r\n"
                                              << int(PedGroupsModel::LoadResult::Damaged)
                                              << "Cannot read 'pedgrp.dat': line 3 does not hold the eight peds of "
                                                 "an area";
}

void TestPedGroupsFile::damagedAndFailedLeaveModel()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, error);
    PedGroupsModel model;
    QString e;
    // A first successful load sets the state that the damaged load must not touch.
    QCOMPARE(model.load(crlfLines({QStringLiteral("# old"), QStringLiteral("c c c c c c c c # Old")}), {}, e),
             PedGroupsModel::LoadResult::Loaded);
    // The optional fourth argument is the file name used in the error.
    QCOMPARE(int(model.load(text, {}, e, QStringLiteral("pedgrp.dat"))), result);
    QCOMPARE(e, error);
    QCOMPARE(model.HeaderText, QStringLiteral("# old\r\n"));
    QCOMPARE(model.AreaNames[0], QStringLiteral("Old"));
    QVERIFY(model.AreaNames[1].isEmpty());
}

void TestPedGroupsFile::fullTable()
{
    QStringList lines;
    // Exactly kAreaSlots lines, 100 here, fill the table.
    for (int i = 1; i <= kAreaSlots; ++i)
        lines << QStringLiteral("cop cop cop cop cop cop cop cop # Area %1").arg(i);
    PedGroupsModel model;
    QString error;
    QCOMPARE(model.load(crlfLines(lines), {}, error), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(model.listedAreas(), 100);
    QCOMPARE(model.AreaNames[99], QStringLiteral("Area 100"));

    // One more area makes the load Failed rather than Damaged, with both the line and the area
    // counted from 1.
    lines << QStringLiteral("cop cop cop cop cop cop cop cop # Area 101");
    QCOMPARE(model.load(crlfLines(lines), {}, error, QStringLiteral("pedgrp.dat")), PedGroupsModel::LoadResult::Failed);
    QCOMPARE(error, QStringLiteral("Cannot read 'pedgrp.dat': line 101 holds area 101, and the editor holds at most 100 "
                                   "areas"));
}

void TestPedGroupsFile::unnamedAreasListed()
{
    // The game reads every line of peds as the next group, named or not.
    PedGroupsModel model;
    QString error;
    QCOMPARE(model.load(crlfLines({QStringLiteral("a a a a a a a a # One"), QStringLiteral("b b b b b b b b # "),
                                   QStringLiteral("c c c c c c c c"), QStringLiteral("d d d d d d d d # Four")}),
                        {}, error),
             PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(model.listedAreas(), 4);
    // label shows the stored name, or "(area N, no name)" with N counted from 1 when the name is
    // empty. That covers both an empty "# " and a line without "#".
    QCOMPARE(model.label(0), QStringLiteral("One"));
    QCOMPARE(model.label(1), QStringLiteral("(area 2, no name)"));
    QCOMPARE(model.label(2), QStringLiteral("(area 3, no name)"));
    QCOMPARE(model.label(3), QStringLiteral("Four"));
    // The label is shown, never stored: the save writes no name.
    QVERIFY(model.AreaNames[1].isEmpty());
    const QString text = saved(model);
    // Unnamed areas are saved with nothing after "# ".
    QVERIFY(text.contains(QStringLiteral("b\t\t# \r\nc,")));
    QVERIFY(text.contains(QStringLiteral("c\t\t# \r\nd,")));
    QVERIFY(!text.contains(QStringLiteral("no name")));

    // No name can be taken for a label: a name never holds a comma.
    QCOMPARE(model.load(QStringLiteral("a a a a a a a a # (area 1, no name)\r\n"), {}, error),
             PedGroupsModel::LoadResult::Loaded);
    // Reading drops the comma while keeping the blank after it, so the stored name no longer
    // matches what areaLabel builds.
    QCOMPARE(model.AreaNames[0], QStringLiteral("(area 1 no name)"));
    QVERIFY(model.label(0) != areaLabel(0, QString()));
}

void TestPedGroupsFile::unnamedAreasSavedLikeAny_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error"); // "" : saved

    // An area line without any "#" counts as unnamed.
    QTest::newRow("eight peds") << "b b b b b b b b" << "";
    // A tilde as a ped name is saved as it is.
    QTest::newRow("tilde ped") << "~ b b b b b b b # " << "";
    // Listed now, a short area without a name is mended like any other.
    QTest::newRow("six peds") << "b b b b b b # " << "Cannot save 'pedgrp.dat': area #2 (no name) has 6 of its eight "
                                                     "peds";
    QTest::newRow("seven peds") << "b,\tb,\tb,\tb,\tb,\tb,\tb\t# "
                                << "Cannot save 'pedgrp.dat': area #2 (no name) has 7 of its eight peds";
}

void TestPedGroupsFile::unnamedAreasSavedLikeAny()
{
    QFETCH(QString, line);
    QFETCH(QString, error);
    PedGroupsModel model;
    QString e;
    QCOMPARE(model.load(crlfLines({QStringLiteral("a a a a a a a a # One"), line,
                                   QStringLiteral("c c c c c c c c # Three")}),
                        {}, e),
             PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(model.listedAreas(), 3);
    QString text;
    // fileText returns true exactly when no error is expected. For an unnamed area the message
    // uses "#2 (no name)" in place of a quoted name.
    QCOMPARE(model.fileText(text, e, QStringLiteral("pedgrp.dat")), error.isEmpty());
    QCOMPARE(e, error);
    if (!error.isEmpty())
        return;
    // A file that saves loads back into the same tables.
    PedGroupsModel back;
    QCOMPARE(back.load(text, {}, e), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(back.AreaNames, model.AreaNames);
    QCOMPARE(back.AreaPeds, model.AreaPeds);
}

void TestPedGroupsFile::fileWithoutAreas()
{
    PedGroupsModel model;
    QString error;
    QCOMPARE(model.load(QStringLiteral("# only a header\r\n"), {}, error), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(model.listedAreas(), 0);
    // With no areas, the save is the header followed by the empty separator line.
    QCOMPARE(saved(model), QStringLiteral("# only a header\r\n\r\n"));
    QCOMPARE(model.load(QString(), {}, error), PedGroupsModel::LoadResult::Loaded);
    // An empty text loads as no header and no areas, and saves as a single CR LF.
    QCOMPARE(saved(model), kCrLf);
}

void TestPedGroupsFile::refusesAreasThatReadBackOtherwise_data()
{
    QTest::addColumn<QStringList>("peds");
    QTest::addColumn<QString>("error");

    // Area "Docks" is the second area, so every message reads #2.
    const QString area = QStringLiteral("Cannot save 'pedgrp.dat': area 'Docks' #2");
    QTest::newRow("no peds") << QStringList() << area + " has no peds";
    QTest::newRow("seven peds") << names("a,b,c,d,e,f,g") << area + " has 7 of its eight peds";
    QTest::newRow("empty ped") << names("a,b,,d,e,f,g,h") << area + ", ped 3 is empty";
    QTest::newRow("empty last") << names("a,b,c,d,e,f,g,") << area + ", ped 8 is empty";
    // With all eight names empty, ped 1 is the one reported.
    QTest::newRow("eight empty") << QStringList(8, QString()) << area + ", ped 1 is empty";
    QTest::newRow("blank") << names("a,b,c,d e,f,g,h,i") << area + ", ped 4 'd e' holds a blank, tab or '#'";
    QTest::newRow("tab") << names("a,b,c,d,e,f,g,h\ti") << area + ", ped 8 'h\ti' holds a blank, tab or '#'";
    QTest::newRow("hash") << names("a,b,c,d,e#1,f,g,h") << area + ", ped 5 'e#1' holds a blank, tab or '#'";
    // A line feed gets its own message.
    QTest::newRow("line feed") << names("a,b\nc,d,e,f,g,h,i") << area + ", ped 2 'b\nc' holds a line break";
    const QString splits = QStringLiteral(" holds a carriage return, vertical tab or form feed, which the game reads "
                                          "as two names");
    // CR, vertical tab and form feed share one message, since the game splits names at each of
    // them.
    QTest::newRow("vertical tab") << names("a,b,c,d,e,f,g\vh,i") << area + ", ped 7 'g\vh'" + splits;
    QTest::newRow("form feed") << names("a\fb,c,d,e,f,g,h,i") << area + ", ped 1 'a\fb'" + splits;
    QTest::newRow("carriage return") << names("a,b,c\r,d,e,f,g,h") << area + ", ped 3 'c\r'" + splits;
    const QString comma = QStringLiteral(" holds a comma, which the game reads as two names");
    QTest::newRow("comma in the first") << QStringList{"male,02", "b", "c", "d", "e", "f", "g", "h"}
                                        << area + ", ped 1 'male,02'" + comma;
    QTest::newRow("comma in the eighth") << QStringList{"a", "b", "c", "d", "e", "f", "g", "male01,female03"}
                                         << area + ", ped 8 'male01,female03'" + comma;
    // A ninth name is checked like the first eight.
    QTest::newRow("comma in a ninth") << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i,j"}
                                      << area + ", ped 9 'i,j'" + comma;
    // The message quotes the character the file cannot hold.
    QTest::newRow("wide character") << names(QStringLiteral("a,b,c,d,e,f,g,\u20ac"))
                                    << area + QStringLiteral(", ped 8 '\u20ac' holds the character '\u20ac', which the "
                                                             "file cannot hold");
}

void TestPedGroupsFile::refusesAreasThatReadBackOtherwise()
{
    QFETCH(QStringList, peds);
    QFETCH(QString, error);
    PedGroupsModel model;
    // A valid first area makes sure the check goes on to the second.
    model.AreaNames[0] = QStringLiteral("Fine");
    model.AreaPeds[0] = names("a,b,c,d,e,f,g,h");
    model.AreaNames[1] = QStringLiteral("Docks");
    model.AreaPeds[1] = peds;
    // text is preset so the test can see that a refused save leaves it unchanged.
    QString text = QStringLiteral("untouched"), e;
    QVERIFY(!model.fileText(text, e, QStringLiteral("pedgrp.dat")));
    QCOMPARE(e, error);
    QCOMPARE(text, QStringLiteral("untouched"));
}

void TestPedGroupsFile::refusesCommaTypedIntoBox_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("later"); // names shown in box 7 after the eighth
    QTest::addColumn<QString>("error");     // "" : saved

    const QString docks = QStringLiteral("Cannot save 'pedgrp.dat': area 'Docks' #2, ped ");
    const QString comma = QStringLiteral(" holds a comma, which the game reads as two names");
    // A comma typed into a box is kept as one name and refused at save time, with the box numbered
    // from 1.
    QTest::newRow("first box") << 0 << "male,02" << QStringList() << docks + "1 'male,02'" + comma;
    QTest::newRow("seventh box") << 6 << "male,02" << QStringList() << docks + "7 'male,02'" + comma;
    QTest::newRow("eighth box") << 7 << "male01,female03" << QStringList() << docks + "8 'male01,female03'" + comma;
    // A ninth name read from the file shows after the eighth: kept while box 7 ends with it.
    QTest::newRow("ninth shown, eighth changed") << 7 << "x,i" << QStringList{"i"} << "";
    QTest::newRow("ninth shown, kept as shown") << 7 << "h,i" << QStringList{"i"} << "";
    QTest::newRow("ninth removed") << 7 << "h" << QStringList{"i"} << "";
    // "h,x,i" ends with the shown ninth name, so "h,x" is taken as the eighth and is refused for
    // its comma. "h,i,x" does not end with it, so the whole text is the eighth.
    QTest::newRow("comma typed before the ninth") << 7 << "h,x,i" << QStringList{"i"} << docks + "8 'h,x'" + comma;
    QTest::newRow("comma typed after the ninth") << 7 << "h,i,x" << QStringList{"i"} << docks + "8 'h,i,x'" + comma;
}

void TestPedGroupsFile::refusesCommaTypedIntoBox()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, later);
    QFETCH(QString, error);
    PedGroupsModel model;
    model.AreaNames[0] = QStringLiteral("Fine");
    model.AreaPeds[0] = names("a,b,c,d,e,f,g,h");
    model.AreaNames[1] = QStringLiteral("Docks");
    QStringList boxes = model.AreaPeds[0];
    boxes[box] = typed;
    // storeBoxes takes the box texts plus the names shown in the last box after the eighth.
    model.storeBoxes(1, boxes, later);
    // What was typed stays in its place, whatever it holds.
    QCOMPARE(areaBoxTexts(model.AreaPeds[1]), boxes);
    QString text = QStringLiteral("untouched"), e;
    QCOMPARE(model.fileText(text, e, QStringLiteral("pedgrp.dat")), error.isEmpty());
    QCOMPARE(e, error);
    if (error.isEmpty()) {
        // The game reads the names the boxes show, in order.
        QCOMPARE(game::readPedGroups(toFileBytes(text)).value(1), boxes.join(u',').split(u','));
        return;
    }
    QCOMPARE(text, QStringLiteral("untouched"));
    // Stored again as shown, or another area changed, it is still refused.
    model.storeBoxes(1, areaBoxTexts(model.AreaPeds[1]), later);
    model.storeBoxes(0, names("a,b,c,d,e,f,g,x"));
    QVERIFY(!model.fileText(text, e));
    // Replace matches whole names, so "male" is not found. The command fails and the area keeps
    // its comma.
    QVERIFY(model.Replace(QStringLiteral("male"), QStringLiteral("cop")).kind == QStringLiteral("error"));
    QVERIFY(!model.fileText(text, e));
    // Mended in the boxes, or changed by a command, the area saves.
    boxes[box] = QStringLiteral("male02");
    // Mending the box text lets the save pass.
    model.storeBoxes(1, boxes, later);
    QVERIFY2(model.fileText(text, e), qPrintable(e));
    boxes[box] = typed;
    model.storeBoxes(1, boxes, later);
    QVERIFY(!model.fileText(text, e));
    // A command that rewrites every area clears it as well.
    QVERIFY(model.SetCombo(QStringLiteral("a,b,c,d,e,f,g,h")).changed);
    QVERIFY2(model.fileText(text, e), qPrintable(e));

    // Nine names read from the file stay nine names.
    QCOMPARE(model.load(crlfLines({QStringLiteral("a b c d e f g h # Fine"),
                                   QStringLiteral("male 02 b c d e f g h # Docks")}),
                        {}, e),
             PedGroupsModel::LoadResult::Loaded);
    // Names read from the file are separate entries, so "male" and "02" count as two of nine names
    // and neither holds a comma.
    QCOMPARE(model.AreaPeds[1], names("male,02,b,c,d,e,f,g,h"));
    QVERIFY2(model.fileText(text, e), qPrintable(e));
}

void TestPedGroupsFile::areaNamesReadBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");

    // Names are written so that reading them back gives the same text, with dashes standing in for
    // extra blanks.
    QTest::newRow("one blank") << "Saint Marks" << "Saint Marks";
    // "x - y" in a file reads as three blanks.
    QTest::newRow("three blanks") << "x   y" << "x - y";
    // " -" reads back as a blank followed by a dash turned blank.
    QTest::newRow("two blanks") << "x  y" << "x -y";
    QTest::newRow("four blanks") << "x    y" << "x - -y";
    // Reading drops one blank after "# ", so a leading blank is written as "-".
    QTest::newRow("leading blank") << " x" << "-x";
    QTest::newRow("leading blanks") << "   x" << "- -x";
    // A single trailing blank is written as it is.
    QTest::newRow("trailing blank") << "Bedford Point " << "Bedford Point ";
    QTest::newRow("trailing blanks") << "y  " << "y -";
    // "- " reads back as two blanks.
    QTest::newRow("only blanks") << "  " << "- ";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("tilde") << " ~ " << "-~ ";
    // A "#" inside the name needs no escaping, since only the first "#" on the line starts the
    // name.
    QTest::newRow("hash") << "No #1" << "No #1";
    QTest::newRow("hash first") << "# text" << "# text";
}

void TestPedGroupsFile::areaNamesReadBack()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    PedGroupsModel model;
    model.AreaNames[0] = name;
    model.AreaPeds[0] = names("a,b,c,d,e,f,g,h");
    const QString text = saved(model);
    // With no header, the save is an empty line and then the area line.
    QCOMPARE(text, QStringLiteral("\r\na,\t\tb,\t\tc,\t\td,\t\te,\t\tf,\t\tg,\t\th\t\t# ") + written + kCrLf);

    PedGroupsModel back;
    QString error;
    QCOMPARE(back.load(text, {}, error), PedGroupsModel::LoadResult::Loaded);
    QCOMPARE(back.AreaNames[0], name);
    QCOMPARE(back.AreaPeds[0], model.AreaPeds[0]);
    QCOMPARE(saved(back), text);
}

void TestPedGroupsFile::refusesNamesThatReadBackOtherwise_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");

    const QString cannot = QStringLiteral("Cannot save 'pedgrp.dat': area ");
    // Characters the reader turns into blanks are refused in names, since the name would not read
    // back the same.
    QTest::newRow("dash") << "North-East"
                          << cannot + "'North-East' #2 has a name holding '-', which reads back as a blank";
    QTest::newRow("tab") << "North\tEast"
                         << cannot + "'North\tEast' #2 has a name holding a tab, which reads back as a blank";
    QTest::newRow("comma") << "North,East"
                           << cannot + "'North,East' #2 has a name holding ',', which reads back as a blank";
    // A "%1" in the name must not take the place of the area's number.
    QTest::newRow("dash and %1") << "50%1-off"
                                 << cannot + "'50%1-off' #2 has a name holding '-', which reads back as a blank";
    // A line break in a name gets its own message.
    QTest::newRow("line break") << "North\nEast" << cannot + "'North\nEast' #2 has a name the file cannot hold";
}

void TestPedGroupsFile::refusesNamesThatReadBackOtherwise()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    PedGroupsModel model;
    model.AreaNames[0] = QStringLiteral("Fine");
    model.AreaPeds[0] = names("a,b,c,d,e,f,g,h");
    model.AreaNames[1] = name;
    model.AreaPeds[1] = model.AreaPeds[0];
    QString text = QStringLiteral("untouched"), e;
    QVERIFY(!model.fileText(text, e, QStringLiteral("pedgrp.dat")));
    QCOMPARE(e, error);
    QCOMPARE(text, QStringLiteral("untouched"));
}

void TestPedGroupsFile::knownPeds_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("known");

    // Each value is split at commas and the parts are appended in order.
    QTest::newRow("in order") << QStringList{"cop,swat", "medic"} << QStringList{"cop", "swat", "medic"};
    // A trailing comma adds no empty name.
    QTest::newRow("final comma") << QStringList{"cop,swat,", "medic,"} << QStringList{"cop", "swat", "medic"};
    // An empty field between two commas is kept as an empty name.
    QTest::newRow("double comma") << QStringList{"cop,,swat"} << QStringList{"cop", "", "swat"};
    // Duplicates are kept.
    QTest::newRow("duplicates stay") << QStringList{"cop,cop"} << QStringList{"cop", "cop"};
}

void TestPedGroupsFile::knownPeds()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, known);
    PedGroupsModel model;
    QString error;
    QVERIFY(model.setKnownPeds(values, {}, error));
    QCOMPARE(model.KnownPeds, known);

    QStringList many;
    for (int i = 0; i < 101; ++i)
        many << QStringLiteral("p%1").arg(i);
    // 101 names are refused, and the previous list stays in place; 100 names are accepted.
    QVERIFY(!model.setKnownPeds({many.join(u',')}, {}, error));
    QVERIFY(error.contains(QStringLiteral("more than 100 names")));
    QCOMPARE(model.KnownPeds, known);
    many.removeLast();
    QVERIFY(model.setKnownPeds({many.join(u',')}, {}, error));
    QCOMPARE(model.KnownPeds.size(), 100);
}

void TestPedGroupsFile::knownPedsFromInfoIni()
{
    TestEnv env;
    // Keys under [lists] are read, with blanks around "=" dropped. The empty peds3 adds nothing,
    // and the expected list below does not include peds4, which comes after it.
    TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"),
                       "[main]\r\ntitle=T\r\n[lists]\r\npeds1=cop,swat,\r\npeds2 = medic\r\npeds3=\r\npeds4=army\r\n");
    PedGroupsModel model;
    QString error;
    QVERIFY(model.loadKnownPeds({}, error));
    QCOMPARE(model.KnownPeds, (QStringList{"cop", "swat", "medic"}));
}

void TestPedGroupsFile::shippedKnownPeds()
{
    // The ped models of the game's default.ide, ids 1 to 82, in id order.
    TestEnv env;
    PedGroupsModel model;
    QString error;
    QVERIFY(model.loadKnownPeds({}, error));
    QStringList expected{"cop", "swat", "fbi", "army", "medic", "fireman", "male01", "taxi_d", "pimp"};
    // gangPedName gives the fourteen gang names, which sit between "pimp" and "criminal01".
    for (int g = 1; g <= 14; ++g)
        expected << gangPedName(g);
    expected << QStringList{"criminal01", "criminal02", "special01", "special02", "special03", "special04",
                            "male02", "male03", "fatmale01", "fatmale02", "female01", "female02", "female03",
                            "fatfemale01", "fatfemale02", "prostitute", "prostitute2", "p_man1", "p_man2", "p_wom1",
                            "p_wom2", "ct_man1", "ct_man2", "ct_wom1", "ct_wom2", "li_man1", "li_man2", "li_wom1",
                            "li_wom2", "docker1", "docker2", "scum_man", "scum_wom", "worker1", "worker2", "b_man1",
                            "b_man2", "b_man3", "b_wom1", "b_wom2", "b_wom3", "mod_man", "mod_wom", "st_man", "st_wom",
                            "fan_man1", "fan_man2", "fan_wom", "hos_man", "hos_wom", "const1", "const2", "shopper1",
                            "shopper2", "shopper3", "stud_man", "stud_wom", "cas_man", "cas_wom"};
    QCOMPARE(model.KnownPeds, expected);

    // The shipped file and the shipped backup name only known peds.
    for (const char *file : {"game/data/pedgrp.dat", "backups/pedgrps.backup"}) {
        QCOMPARE(model.load(fromFileBytes(TestEnv::readFile(TestEnv::fixture(QLatin1String(file)))), {}, error),
                 PedGroupsModel::LoadResult::Loaded);
        // ErrorScan reporting info means every ped in the file is in KnownPeds.
        QCOMPARE(model.ErrorScan().kind, QStringLiteral("info"));
    }
}

void TestPedGroupsFile::gangWarArgumentsFromCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("gangs");
    QTest::addColumn<QString>("desc");

    // The caption is split at " vs ", and each gang name maps to a pair of gang numbers. The list
    // holds the first pair twice, then the second pair twice, and the description replaces " vs "
    // with " and ".
    QTest::newRow("first") << "Mafia vs Triads" << "gang01,gang02,gang01,gang02,gang03,gang04,gang03,gang04"
                           << "Mafia and Triads";
    QTest::newRow("two words") << "Yakuza vs Colombian Cartel"
                               << "gang07,gang08,gang07,gang08,gang11,gang12,gang11,gang12"
                               << "Yakuza and Colombian Cartel";
    QTest::newRow("last") << "Colombian Cartel vs South Side Hoods"
                          << "gang11,gang12,gang11,gang12,gang13,gang14,gang13,gang14"
                          << "Colombian Cartel and South Side Hoods";
    QTest::newRow("apostrophes") << "Diablo's vs Yardie's" << "gang05,gang06,gang05,gang06,gang09,gang10,gang09,gang10"
                                 << "Diablo's and Yardie's";
}

void TestPedGroupsFile::gangWarArgumentsFromCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, gangs);
    QFETCH(QString, desc);
    QString g, d;
    // gangWarArguments fills both out-parameters from the caption.
    gangWarArguments(caption, g, d);
    QCOMPARE(g, gangs);
    QCOMPARE(d, desc);
}

// Runs the tests without a GUI application object; the moc include below supplies the code for the
// Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TestPedGroupsFile)
#include "tst_pedgroupsfile.moc"
