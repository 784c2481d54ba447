// Options > Ped Stat Editor: the presets, the author line, Clear Comments and
// the new stat dialogue.
#include "pedstatstest.h"

#include "shell/model/shared.h"
#include "support/gamereading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace tq;
using namespace tq::test;
using F = PedStatRecord::Field;

namespace {
// The nine answers of a new stat, in the order asked.
void expectNewStat(ScriptedDialogs &d, const QStringList &answers)
{
    // Only the opening words of each prompt are listed, in the order the dialogue asks them; the
    // shown prompt goes on past them, e.g. "This will be number '13'" in newStat.
    static const char *const kPrompts[] = {"Enter the name for your new stat line",
                                           "Enter the flee distance",
                                           "Enter the heading change rate",
                                           "Enter the fear",
                                           "Enter the temper",
                                           "Enter the lawfullness",
                                           "Enter the sexiness",
                                           "Enter the attack strength",
                                           "Enter the defend weakness"};
    // Fewer than nine answers script a dialogue that stops early, as in the abandoned and refused
    // cases; answers must never hold more than nine entries, one for each prompt.
    for (qsizetype i = 0; i < answers.size(); ++i)
        d.expectInput(QLatin1String(kPrompts[i]), answers[i]);
}

// bits holds one bit for each flag question, bit b answering flag b; for example 1 | 128 = 129
// answers Yes to flags 0 and 7 and No to the rest, and newStat then finds Flags "129".
void expectFlags(ScriptedDialogs &d, int bits)
{
    // Every flag question is scripted whatever the mask, because the dialogue asks each one in
    // turn.
    for (int b = 0; b < kPedFlagCount; ++b)
        d.expectMessage(QStringLiteral("Enable flag '") + QLatin1String(PedFlagWords[b]) + QStringLiteral("'?"),
                        bits & (1 << b) ? Answer::Yes : Answer::No);
}

// Triggers the main window's menu action with this object name; callers wrap the result in
// QVERIFY.
bool run(MainFixture &f, const char *item)
{
    return triggerAction(f.main.get(), QLatin1String(item));
}

// The game's reading of records written one a line, as a file.
game::Reading reread(const game::Reading &records)
{
    // Writing the records back as single-blank lines and parsing them again lets an expected
    // reading pass through the same parser as the saved file before the two are compared.
    QByteArray bytes;
    // Each record is a list of fields, so join gives e.g. "STAT_A 20.0 7.5 ..." followed by CR LF.
    for (const QStringList &r : records)
        bytes += r.join(u' ').toLatin1() + "\r\n";
    return game::readPedStats(bytes);
}

// The game's reading of a file after a preset (its menu item) ran on it.
game::Reading afterPreset(const QString &item, game::Reading reading)
{
    // Works on a copy of the reading taken before the editor opened, and changes only the fields
    // the preset should touch, so any other difference in the saved file fails the comparison.
    for (qsizetype i = 0; i < reading.size(); ++i) {
        QStringList &r = reading[i];
        // Record 0 is skipped by the knock-down and difficulty presets, matching the "no stat
        // after the first" error in presetsSayWhatTheyDid.
        if (item == QStringLiteral("mnuallknockdown") && i > 0) {
            // Bit 32 is the one the chkoneknock box shows; it is ORed in, so a Flags of 14 becomes
            // 46 and other bits stay.
            r[F::Flags] = QString::number(r[F::Flags].toInt() | 32);
        } else if (item == QStringLiteral("mnumaxviolence") && i > 0) {
            // The raised-difficulty values for FleeDistance through Flags, in field order; Fear
            // becomes "0", which presets checks in the fear box.
            const QStringList harder{"17.0", "7.5", "0", "100", "0", "0", "4.0", "0.2", "14"};
            // harder is indexed from 0 while the fields start at 1 after Name, hence field - 1.
            for (int field = F::FleeDistance; field <= F::Flags; ++field)
                r[field] = harder[field - 1];
        } else if (item == QStringLiteral("mnuallharmless") ||
                   (item == QStringLiteral("mnuharmless") && r[F::Name].startsWith(QStringLiteral("STAT_GANG")))) {
            // Everyone harmless sets Fear on every record, the first included; the gangs preset
            // only where the name starts with STAT_GANG, compared case-sensitively, as the
            // "STAT_gang_b" row shows.
            r[F::Fear] = QStringLiteral("100");
        }
    }
    return reread(reading);
}

// Saves through the menu and compares the game's reading of the file.
void verifySavedReading(MainFixture &f, const game::Reading &expected)
{
    // Saves through the menu, not the model, so the editor's own writer produces the file under
    // test.
    QVERIFY(run(f, "mnusavepedstats"));
    // Only the prefix is checked, because the rest of the save message is not fixed here.
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    // game::compare returns an empty string when the readings match, otherwise text naming what
    // differs, which becomes the failure message.
    const QString changed = game::compare(expected, game::readPedStats(TestEnv::readFile(gamePedStatsPath(f))));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}
} // namespace

// Each _data slot supplies rows to the slot of the same name without the suffix, and QtTest runs
// that slot once for each row, each on a fresh MainFixture.
class PedCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void presetsWhateverSeparatesTheValues_data();
    void presetsWhateverSeparatesTheValues();
    void presetsSayWhatTheyDid_data();
    void presetsSayWhatTheyDid();
    void oneAllRefusesFlagsTooLarge();
    void authorLine_data();
    void authorLine();
    void clearComments();
    void newStat();
    void newStatAbandoned();
    void newStatWhenFull();
    void newStatRefusesWhatTheGameWouldNotRead_data();
    void newStatRefusesWhatTheGameWouldNotRead();
    void onlyWhileOpen();
};

void PedCommandsTest::presets_data()
{
    // item is the menu action's object name; status is the exact status line expected after one
    // run.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("status");
    QTest::newRow("knock down")
        << "mnuallknockdown"
        << "Info: Peds, Gang Members and Emergency Services will now fall down after just one hit.";
    QTest::newRow("difficulty") << "mnumaxviolence"
                                << "Info: Difficulty has been raised.";
    QTest::newRow("everyone") << "mnuallharmless"
                              << "Info: Everyone is now harmless.";
    QTest::newRow("gangs") << "mnuharmless"
                           << "Info: All gangs are now harmless.";
}

void PedCommandsTest::presets()
{
    QFETCH(QString, item);
    QFETCH(QString, status);
    MainFixture f;
    // Read before the editor opens, so it reflects the fixture's game file as the game sees it.
    game::Reading reading = game::readPedStats(TestEnv::readFile(gamePedStatsPath(f)));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    e->cmbpeds()->setCurrentIndex(4); // STAT_GANG_MAFIA: Fear 45, Flags 14
    // The expected result applies the model's own preset method to a copy, so the menu command
    // must do exactly what that method does to the table.
    PedStatsModel expected = e->model();
    if (item == QStringLiteral("mnuallknockdown"))
        expected.OneAll();
    else if (item == QStringLiteral("mnumaxviolence"))
        expected.IncDifficulty();
    else if (item == QStringLiteral("mnuallharmless"))
        expected.AllHarmless();
    else
        expected.SwitchGangs();
    // qPrintable yields a temporary that stays valid for the whole call to run.
    QVERIFY(run(f, qPrintable(item)));
    QCOMPARE(f.status(), status);
    // The comparison is made on whole tables, so every slot must match, not just the one shown.
    QVERIFY(e->model().table() == expected.table());
    // Guards against both tables being equal merely because neither holds data, by requiring a
    // difference from a default-constructed model's table.
    QVERIFY(e->model().table() != PedStatsModel().table());

    // The boxes show the stat as it now stands.
    const int shown = item == QStringLiteral("mnuallknockdown") ? 34 : 5;
    // CurrentStat counts from 1 while the combo index counts from 0, so stat 5 is index 4.
    QCOMPARE(e->CurrentStat, shown);
    QCOMPARE(e->cmbpeds()->currentIndex(), shown - 1);
    const PedStatRecord &r = e->model().stat(shown);
    QCOMPARE(control<QLineEdit>(e, "txtfear")->text(), r.value(F::Fear));
    QCOMPARE(control<QLineEdit>(e, "txttemper")->text(), r.value(F::Temper));
    // The check box must mirror bit 32 of the stat's Flags after the preset, not its value before.
    QCOMPARE(control<QCheckBox>(e, "chkoneknock")->isChecked(), (r.value(F::Flags).toInt() & 32) != 0);
    // Knock down changes no Fear, so only the other three presets fix its value: "0" from the
    // raised difficulty, "100" from both harmless presets on the gang stat.
    if (item != QStringLiteral("mnuallknockdown"))
        QCOMPARE(control<QLineEdit>(e, "txtfear")->text(),
                 item == QStringLiteral("mnumaxviolence") ? QStringLiteral("0") : QStringLiteral("100"));

    // The game reads the values the command names, and nothing else changed.
    verifySavedReading(f, afterPreset(item, reading));
}

void PedCommandsTest::presetsWhateverSeparatesTheValues_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("knock down") << "mnuallknockdown";
    QTest::newRow("difficulty") << "mnumaxviolence";
    QTest::newRow("everyone") << "mnuallharmless";
    QTest::newRow("gangs") << "mnuharmless";
}

void PedCommandsTest::presetsWhateverSeparatesTheValues()
{
    // The game splits a line at every white space and skips every byte up to
    // the blank before it: each preset changes the fields it names as the
    // game reads them.
    QFETCH(QString, item);
    MainFixture f;
    // The form feed, vertical tab and leading control byte are separators or skipped bytes to the
    // game, and the line starting with # is skipped by it; four stat lines remain.
    TestEnv::writeFile(gamePedStatsPath(f), "# hand-edited\r\n"
                                            "STAT_PLAYER\f10.0 5.0 0 0 50 50 1.0 1.0 0\r\n"
                                            "\x01\fSTAT_GANG1\f12.5 8.0 45 65 20 85 0.5 1.2 14\r\n"
                                            "STAT_GANG2 12.5\v8.0 45 65 20 85 0.5 1.2 14\r\n"
                                            "STAT_COP 25.0 7.5 80 30 5 10 1.5 1.5\f2\r\n");
    const game::Reading reading = game::readPedStats(TestEnv::readFile(gamePedStatsPath(f)));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // Finding exactly four stats shows the editor splits these lines into the same records as the
    // game.
    QCOMPARE(e->model().statCount(), 4);
    QVERIFY(run(f, qPrintable(item)));
    // The exact wording is covered by presets; here only success matters, shown by the Info
    // prefix.
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: ")), qPrintable(f.status()));
    // The expected reading is built from the game's reading of the odd file, so the preset must
    // change the same fields the game sees even where the separators are unusual.
    verifySavedReading(f, afterPreset(item, reading));
}

void PedCommandsTest::presetsSayWhatTheyDid_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("first");  // the status of the first run
    QTest::addColumn<QString>("second"); // and of the next

    // Two stats: the first is skipped by some presets, and the second's name starts with
    // STAT_GANG, so every preset has something to change.
    const QStringList two{pedLine("STAT_A"), pedLine("STAT_GANG_B")};
    // One stat only, behind a comment line; knock down and difficulty then have nothing after the
    // first to change.
    const QStringList one{QStringLiteral("# one"),
                          pedLine("STAT_ONLY", {"20.0", "7.5", "5", "5", "5", "5", "1.0", "1.0", "14"})};
    // No stat at all, only a comment line, for the preset that changes every stat.
    const QStringList none{QStringLiteral("# none")};
    const QString noneAfterFirst = QStringLiteral("Error: There is no stat after the first to change.");
    QTest::newRow("knock down twice")
        << two << "mnuallknockdown"
        << "Info: Peds, Gang Members and Emergency Services will now fall down after just one hit."
        << "Info: Every stat after the first falls down after just one hit already: nothing changed.";
    QTest::newRow("knock down, one stat") << one << "mnuallknockdown" << noneAfterFirst << noneAfterFirst;
    QTest::newRow("difficulty twice") << two << "mnumaxviolence"
                                      << "Info: Difficulty has been raised."
                                      << "Info: Difficulty has been raised already: nothing changed.";
    QTest::newRow("difficulty, one stat") << one << "mnumaxviolence" << noneAfterFirst << noneAfterFirst;
    QTest::newRow("everyone twice") << two << "mnuallharmless"
                                    << "Info: Everyone is now harmless."
                                    << "Info: Everyone is harmless already: nothing changed.";
    QTest::newRow("everyone, no stats") << none << "mnuallharmless"
                                        << "Error: There is no stat to change."
                                        << "Error: There is no stat to change.";
    QTest::newRow("gangs twice") << two << "mnuharmless"
                                 << "Info: All gangs are now harmless."
                                 << "Info: All gangs are harmless already: nothing changed.";
    const QString noGang = QStringLiteral("Error: No stat's name begins with STAT_GANG, so no gang was changed.");
    // Lowercase "gang" does not match the STAT_GANG prefix, so no stat qualifies.
    QTest::newRow("gangs, none") << QStringList{pedLine("STAT_A"), pedLine("STAT_gang_b")} << "mnuharmless"
                                 << noGang << noGang;
}

void PedCommandsTest::presetsSayWhatTheyDid()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, item);
    QFETCH(QString, first);
    QFETCH(QString, second);
    MainFixture f;
    writePedStats(f, lines);
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // The loaded table is the baseline for telling whether the first run changed anything.
    const PedStatTable loaded = e->model().table();
    QVERIFY(run(f, qPrintable(item)));
    QCOMPARE(f.status(), first);
    const PedStatTable once = e->model().table();
    // The first run must change the table exactly when its status is an error-free Info, and leave
    // it untouched on an Error.
    QCOMPARE(once == loaded, first.startsWith(QStringLiteral("Error")));
    // The second run on the result must report that nothing changed and keep the table as the
    // first run left it.
    QVERIFY(run(f, qPrintable(item)));
    QCOMPARE(f.status(), second);
    QVERIFY(e->model().table() == once);
}

// Three stats where only the last has a Flags value beyond a 32-bit int; STAT_B's 14 is in range.
void PedCommandsTest::oneAllRefusesFlagsTooLarge()
{
    // All or nothing: a Flags value whose bits cannot be kept stops it.
    MainFixture f;
    // pedLine fills STAT_A with the defaults, whose Flags is "0".
    writePedStats(f, {pedLine("STAT_A"), pedLine("STAT_B", {"20.0", "7.5", "5", "5", "5", "5", "1.0", "1.0", "14"}),
                      pedLine("STAT_C", {"20.0", "7.5", "5", "5", "5", "5", "1.0", "1.0", "99999999999"})});
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    const PedStatTable before = e->model().table();
    QVERIFY(run(f, "mnuallknockdown"));
    // The error names the stat and its slot number, #3, and quotes the range of the game's whole
    // numbers.
    QCOMPARE(f.status(),
             QStringLiteral("Error: Cannot change the flags of stat 'STAT_C' #3: its Flags value "
                            "'99999999999' lies beyond the game's whole numbers (-2147483648 to 2147483647)."));
    // The earlier stats, which could have been changed, are left as they were, so the refusal
    // happens before any write.
    QVERIFY(e->model().table() == before);
}

void PedCommandsTest::authorLine_data()
{
    QTest::addColumn<QString>("answer");
    // The comment box's text after the command, with CR LF between lines.
    QTest::addColumn<QString>("comments");
    // An empty status means the status line must stay as it was before the command.
    QTest::addColumn<QString>("status"); // empty: none shown
    // The author line goes in as the first comment line, with a tab after # and after the label.
    QTest::newRow("Jo") << "Jo"
                        << "#\tAuthor:\tJo\r\n# first\r\n#\tsecond"
                        << "Info: Author line added.";
    // An empty answer adds nothing.
    QTest::newRow("cancel") << ""
                            << "# first\r\n#\tsecond"
                            << "";
    // Text every later save would refuse does not get in.
    QTest::newRow("a character the file cannot hold")
        << QStringLiteral("Jo\u4e2d") << "# first\r\n#\tsecond"
        << QStringLiteral("Error: Cannot add the author line: the name 'Jo\u4e2d' holds the character '\u4e2d', "
                          "which pedstats.dat cannot hold.");
    // A line break in the name would split the comment and start a line the game reads as data.
    QTest::newRow("a line break") << "Jo\nSTAT_X"
                                  << "# first\r\n#\tsecond"
                                  << "Error: Cannot add the author line: the name 'Jo\nSTAT_X' holds a line break.";
}

void PedCommandsTest::authorLine()
{
    QFETCH(QString, answer);
    QFETCH(QString, comments);
    QFETCH(QString, status);
    MainFixture f;
    writePedStats(f, {QStringLiteral("# first"), QStringLiteral("#\tsecond"), pedLine("STAT_A")});
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    // Recorded after the editor opens, so the cases that set no status compare against the status
    // the open left.
    const QString before = f.status();
    f.dialogs.expectInput(QStringLiteral("Enter the name of the author of this file:"), answer);
    QVERIFY(run(f, "mnuaddauthor"));
    // seen records every dialogue shown; its last entry is the author prompt, whose title and
    // default text are checked.
    QCOMPARE(f.dialogs.seen.last().title, QStringLiteral("Author"));
    QCOMPARE(f.dialogs.seen.last().defaultText, QStringLiteral("Your Name / Handle"));
    QCOMPARE(e->comments()->commentText(), comments);
    QCOMPARE(f.status(), status.isEmpty() ? before : status);
    // The next save writes it right under the header line.
    QVERIFY(run(f, "mnusavepedstats"));
    QVERIFY2(f.status().startsWith(QStringLiteral("Info: File save complete")), qPrintable(f.status()));
    const QByteArray text = TestEnv::readFile(gamePedStatsPath(f));
    // The file's first line is skipped, then the comment text must follow it exactly, right before
    // the first stat line.
    QVERIFY(text.mid(text.indexOf("\r\n") + 2).startsWith(comments.toLatin1() + "\r\nSTAT_A "));
}

void PedCommandsTest::clearComments()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    QVERIFY(run(f, "mnuclscomments"));
    // Clearing empties the comment box entirely.
    QCOMPARE(e->comments()->txtcomments()->toPlainText(), QString());
    QVERIFY(run(f, "mnusavepedstats"));
    const QByteArray text = TestEnv::readFile(gamePedStatsPath(f));
    // With no comments the save still writes one empty line after the header before STAT_PLAYER,
    // the fixture's first stat.
    QVERIFY(text.mid(text.indexOf("\r\n") + 2).startsWith("\r\nSTAT_PLAYER "));
}

void PedCommandsTest::newStat()
{
    MainFixture f;
    // Twelve stats make the new one number 13.
    QStringList lines{QStringLiteral("# twelve")};
    for (int i = 1; i <= 12; ++i)
        lines << pedLine(QStringLiteral("STAT_P%1").arg(i));
    writePedStats(f, lines);
    // Taken before the editor opens; the three added stats are appended to it below.
    game::Reading reading = game::readPedStats(TestEnv::readFile(gamePedStatsPath(f)));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    expectNewStat(f.dialogs, {"POLICE_CHIEF", "18.0", "8.5", "10", "90", "100", "20", "2.5", "0.4"});
    // Flags 0 and 7 answered Yes give 129, checked below.
    expectFlags(f.dialogs, 1 | 128);
    QVERIFY(run(f, "mnuaddstat"));
    // allAnswered confirms the dialogue asked every scripted question, nine inputs and every flag
    // question.
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.seen.first().text,
             QStringLiteral("Enter the name for your new stat line. This will be number '13'"));
    QCOMPARE(f.dialogs.seen.first().title, QStringLiteral("Name Value"));
    QCOMPARE(f.dialogs.seen.first().defaultText, QStringLiteral("NEW_PERSON"));
    QCOMPARE(f.dialogs.seen.at(1).text,
             QStringLiteral("Enter the flee distance for your stat. The normal value is '17.0'"));
    // Entry 9 is the first flag question, after the nine inputs at entries 0 to 8.
    QCOMPARE(f.dialogs.seen.at(9).title, QStringLiteral("Flag"));
    QCOMPARE(f.dialogs.seen.at(9).buttons, MsgButtons::YesNo);
    QCOMPARE(f.dialogs.seen.at(9).icon, MsgIcon::None);

    const PedStatRecord &r = e->model().stat(13);
    // The model prefixes STAT_ and pads the name with blanks to 20 characters: STAT_POLICE_CHIEF
    // is 17 characters, so three blanks follow.
    QCOMPARE(r[F::Name], QStringLiteral("STAT_POLICE_CHIEF   "));
    QCOMPARE(r.value(F::Lawfulness), QStringLiteral("100"));
    QCOMPARE(r.value(F::Flags), QStringLiteral("129"));
    QCOMPARE(e->cmbpeds()->count(), 13);
    QCOMPARE(e->cmbpeds()->itemText(12), r[F::Name]);
    QCOMPARE(e->cmbpeds()->currentIndex(), 12);
    // The frame title shows the name as typed, without prefix or padding, and the slot number.
    QCOMPARE(e->frameeditor()->title(), QStringLiteral("Editor: POLICE_CHIEF [13]"));
    QCOMPARE(control<QLineEdit>(e, "txtattack")->text(), QStringLiteral("2.5"));
    QVERIFY(control<QCheckBox>(e, "chkgunpanic")->isChecked());
    QCOMPARE(f.status(), QStringLiteral("Info: New stat line 'STAT_POLICE_CHIEF   ' has been added."));

    // A name longer than its column is kept whole.
    expectNewStat(f.dialogs, {"ABCDEFGHIJKLMNOPQRST", "1", "2", "3", "4", "5", "6", "7", "8"});
    expectFlags(f.dialogs, 0);
    QVERIFY(run(f, "mnuaddstat"));
    // No padding and no cut: the name stays at 25 characters.
    QCOMPARE(e->model().stat(14)[F::Name], QStringLiteral("STAT_ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(e->model().stat(14).value(F::Flags), QStringLiteral("0"));
    QVERIFY(run(f, "mnusavepedstats"));
    // The padded name is followed by one blank, and the long name also by one blank, so its values
    // start further right than the column.
    QVERIFY(TestEnv::readFile(gamePedStatsPath(f))
                .endsWith("STAT_POLICE_CHIEF    18.0  8.5    10  90  100 20  2.5   0.4   129\r\n"
                          "STAT_ABCDEFGHIJKLMNOPQRST 1     2      3   4   5   6   7     8     0\r\n"));

    // Any value the game reads as written in its field is taken.
    const QStringList odd{"ODD", "17", "-7.5", "+5", "-0", "050", "2147483647", "1e1", ".5"};
    expectNewStat(f.dialogs, odd);
    // All eight bits give Flags 255.
    expectFlags(f.dialogs, 255);
    QVERIFY(run(f, "mnuaddstat"));
    QCOMPARE(f.status(), QStringLiteral("Info: New stat line 'STAT_ODD            ' has been added."));
    // The expected names are given unpadded; reread sends them through the game's parser like the
    // saved file.
    reading << QStringList{"STAT_POLICE_CHIEF", "18.0", "8.5", "10", "90", "100", "20", "2.5", "0.4", "129"}
            << QStringList{"STAT_ABCDEFGHIJKLMNOPQRST", "1", "2", "3", "4", "5", "6", "7", "8", "0"}
            << QStringList{"STAT_ODD", "17", "-7.5", "+5", "-0", "050", "2147483647", "1e1", ".5", "255"};
    verifySavedReading(f, reread(reading));
}

void PedCommandsTest::newStatAbandoned()
{
    MainFixture f;
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    const PedStatRecord shown = e->model().stat(1);
    // The empty fourth answer, at Fear, ends the dialogue after name and two values.
    expectNewStat(f.dialogs, {"NEWBIE", "17.0", "7.5", ""});
    QVERIFY(run(f, "mnuaddstat"));
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.status(), QStringLiteral("Error: 'New Stat' function exited, cleared saved data."));
    // Slot 35 follows the fixture's 34 stats; it must stay unused, so nothing of the partial
    // answers is kept.
    QVERIFY(!e->model().stat(35).inUse());
    QCOMPARE(e->cmbpeds()->count(), 34);
    // The shown stat stays at 1 and its record is unchanged, so the answers were not written into
    // it either.
    QCOMPARE(e->CurrentStat, 1);
    QVERIFY(e->model().stat(1) == shown);

    // The next one offers the same number.
    expectNewStat(f.dialogs, {""});
    QVERIFY(run(f, "mnuaddstat"));
    // The slot left unused is offered again, so the abandoned attempt used up no number.
    QCOMPARE(f.dialogs.seen.last().text,
             QStringLiteral("Enter the name for your new stat line. This will be number '35'"));
    QCOMPARE(e->cmbpeds()->count(), 34);
    // Nothing of it is written.
    QVERIFY(run(f, "mnusavepedstats"));
    // The save writes nothing of the abandoned stat's answers.
    QVERIFY(!TestEnv::readFile(gamePedStatsPath(f)).contains("NEWBIE"));
}

void PedCommandsTest::newStatWhenFull()
{
    MainFixture f;
    QStringList lines;
    // kPedStatSlots stat lines fill every slot; the status below puts that count at 99.
    for (int i = 1; i <= kPedStatSlots; ++i)
        lines << pedLine(QStringLiteral("STAT_P%1").arg(i));
    writePedStats(f, lines);
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    QVERIFY(run(f, "mnuaddstat"));
    // A full table refuses before any dialogue opens.
    QVERIFY(f.dialogs.seen.isEmpty());
    QCOMPARE(f.status(), QStringLiteral("Error: All 99 stat slots are in use, so no stat can be added."));
    QCOMPARE(e->cmbpeds()->count(), kPedStatSlots);
}

void PedCommandsTest::newStatRefusesWhatTheGameWouldNotRead_data()
{
    // Each list stops at the answer that is refused, so the dialogue must end there.
    QTest::addColumn<QStringList>("answers"); // up to the refused one
    QTest::addColumn<QString>("error");
    QTest::newRow("blank") << QStringList{"POLICE CHIEF"}
                           << "Error: Cannot add the stat 'STAT_POLICE CHIEF': its name holds a blank.";
    QTest::newRow("leading blank") << QStringList{" CHIEF"}
                                   << "Error: Cannot add the stat 'STAT_ CHIEF': its name holds a blank.";
    QTest::newRow("tab") << QStringList{"POLICE\tCHIEF"}
                         << "Error: Cannot add the stat 'STAT_POLICE\tCHIEF': its name holds a tab.";
    QTest::newRow("wide character in the name")
        << QStringList{QStringLiteral("CHIEF\u20ac")}
        << QStringLiteral("Error: Cannot add the stat 'STAT_CHIEF\u20ac': its name holds the character '\u20ac', "
                          "which pedstats.dat cannot hold.");
    // A ped names its stat: of two lines of one name it gets only one.
    QTest::newRow("a name another stat has")
        << QStringList{"COP"}
        << "Error: Cannot add the stat 'STAT_COP': stat #2 has that name already, and a ped that names it would get "
           "only one of the two.";

    // A name and both leading number answers are accepted, so the next answer goes into Fear.
    const QStringList start{"BADFEAR", "17.0", "7.5"};
    // The message for Fear, Temper, Lawfulness and Sexiness, the fields read as whole numbers.
    const QString whole = QStringLiteral(
        "Error: Cannot add the stat 'STAT_BADFEAR': its %1 holds '%2', and the game reads a whole number there (a "
        "sign and digits, from -2147483648 to 2147483647).");
    // The message for the four fields read as numbers with a decimal sign.
    const QString number = QStringLiteral("Error: Cannot add the stat 'STAT_BADFEAR': its %1 holds '%2', and the "
                                          "game reads a number there (digits with '.' as the decimal sign).");
    // Fills %1 with the field's name and %2 with the refused text.
    const auto refused = [](const QString &pattern, const char *field, const char *value) {
        return pattern.arg(QLatin1String(field), QLatin1String(value));
    };
    QTest::newRow("a word in Fear") << start + QStringList{"abc"} << refused(whole, "Fear", "abc");
    QTest::newRow("a fraction in Temper") << start + QStringList{"50", "1.5"} << refused(whole, "Temper", "1.5");
    QTest::newRow("a comma in Lawfulness")
        << start + QStringList{"50", "50", "1,5"} << refused(whole, "Lawfulness", "1,5");
    QTest::newRow("an exponent in Lawfulness")
        << start + QStringList{"50", "50", "1e3"} << refused(whole, "Lawfulness", "1e3");
    // One past 2147483647, the largest value the whole-number message allows.
    QTest::newRow("past the game's limit in Sexiness")
        << start + QStringList{"50", "50", "50", "2147483648"} << refused(whole, "Sexiness", "2147483648");
    QTest::newRow("far past it") << start + QStringList{"50", "50", "50", "99999999999"}
                                 << refused(whole, "Sexiness", "99999999999");
    QTest::newRow("a word in AttackStrength")
        << start + QStringList{"50", "50", "50", "50", "x"} << refused(number, "AttackStrength", "x");
    QTest::newRow("a word in DefendWeakness")
        << start + QStringList{"50", "50", "50", "50", "1.0", "y"} << refused(number, "DefendWeakness", "y");
    // Refused at the second answer, FleeDistance.
    QTest::newRow("a comma in FleeDistance")
        << QStringList{"BADFEAR", "17,0"} << refused(number, "FleeDistance", "17,0");
    QTest::newRow("a wide character in HeadingChangeRate")
        << QStringList{"BADFEAR", "17.0", QStringLiteral("\u4e2d")}
        << QStringLiteral("Error: Cannot add the stat 'STAT_BADFEAR': its HeadingChangeRate holds the character "
                          "'\u4e2d', which pedstats.dat cannot hold.");
    QTest::newRow("a wide character in Fear")
        << start + QStringList{QStringLiteral("5\u4e2d")}
        << QStringLiteral("Error: Cannot add the stat 'STAT_BADFEAR': its Fear holds the character '\u4e2d', which "
                          "pedstats.dat cannot hold.");
    QTest::newRow("a blank in Temper") << start + QStringList{"50", "5 0"}
                                       << "Error: Cannot add the stat 'STAT_BADFEAR': its Temper holds a blank.";
}

// Each row uses the fixture's unchanged file of 34 stats.
void PedCommandsTest::newStatRefusesWhatTheGameWouldNotRead()
{
    // Refused at the answer, the stat is not added: stats cannot be renamed
    // or removed, and a value no save accepts would block every later save.
    QFETCH(QStringList, answers);
    QFETCH(QString, error);
    MainFixture f;
    const game::Reading reading = game::readPedStats(TestEnv::readFile(gamePedStatsPath(f)));
    frmpededitor *e = openPedStats(f);
    QVERIFY(e);
    const PedStatTable before = e->model().table();
    expectNewStat(f.dialogs, answers);
    QVERIFY(run(f, "mnuaddstat"));
    QVERIFY(f.dialogs.allAnswered());
    // One dialogue for each scripted answer shows nothing was asked past the refused one.
    QCOMPARE(f.dialogs.seen.size(), answers.size());
    QCOMPARE(f.status(), error);
    QVERIFY(e->model().table() == before);
    // The would-be stat 35 is not in use, and the combo still lists only 34 stats.
    QVERIFY(!e->model().stat(35).inUse());
    QCOMPARE(e->cmbpeds()->count(), 34);
    // Saving afterwards must leave the file reading as it did before the editor opened.
    verifySavedReading(f, reading);
}

void PedCommandsTest::onlyWhileOpen()
{
    // The Options submenu follows the editor's flag.
    MainFixture f;
    // The Options menu is opened before the submenu's state is read, as a user sees it.
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(!f.main->menu("mnuoptpse")->menuAction()->isEnabled());
    // Opening the editor must enable the Ped Stat Editor submenu.
    QVERIFY(openPedStats(f));
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    QVERIFY(f.main->menu("mnuoptpse")->menuAction()->isEnabled());
}

// QTEST_MAIN builds the test program's main around this class; the moc include supplies the
// meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(PedCommandsTest)
#include "tst_pedcommands.moc"
