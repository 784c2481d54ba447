// Damaged game files given to the editors and the viewer, and a damaged
// info.ini at start: each ends in a clear error naming the file (and the line
// where it helps) and a clean close, or reads what can be read; none of them
// crashes, asks an unexpected question or writes a file unasked. Where one
// opens, a save either is refused or leaves what the game reads as it was.
#include "robustness/damagedinputs.h"

#include "handling/frmcarstatseditor.h"
#include "paths/frmflightviewer.h"
#include "paths/pathcanvas.h"
#include "shell/editors.h"
#include "shell/model/shared.h"
#include "support/gamereading.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// Reads a fixture's bytes by its path relative to the fixtures folder; each damage is built from
// these untouched bytes.
QByteArray fixtureBytes(const QString &relative)
{
    return TestEnv::readFile(TestEnv::fixture(relative));
}

// Puts `bytes` at `path`, or a folder there when `folder` is set.
void plant(const QString &path, const QByteArray &bytes, bool folder)
{
    // Removing first clears the fixture's own file, so that a row's bytes or folder take its
    // place. With `folder` set, the folder also gets a subfolder, so it is not empty.
    QFile::remove(path);
    if (folder)
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else
        TestEnv::writeFile(path, bytes);
}

// A snapshot of every file below a folder, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keyed by full path, so comparing two snapshots with QMap's equality catches a file added,
    // removed or changed by even one byte. Only files are listed: an empty folder made by the code
    // under test does not show.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = TestEnv::readFile(path);
    }
    return files;
}

// Saves the open editor's file; when the save is accepted, the game must read
// the new file as it read `planted`. The planted bytes are put back after, so
// that the test can go on to show that nothing else was written.
void saveKeepsGameReading(EditorWindow *editor, const QString &path, const QByteArray &planted,
                          game::Reading (*read)(const QByteArray &))
{
    // A refused save must leave the planted bytes exactly as they were. An accepted one may reword
    // the file, but game::compare must find nothing that the game reads otherwise, since it
    // returns an empty text when the readings match.
    if (!editor->SaveFile(false)) {
        QCOMPARE(TestEnv::readFile(path), planted);
        return;
    }
    const QString difference = game::compare(read(planted), read(TestEnv::readFile(path)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The accepted save rewrote the file. Without putting it back, the test's closing comparison
    // with the snapshot taken after planting would always fail.
    TestEnv::writeFile(path, planted);
}

// Builds a car line of `columns` fields: the name, then the numbers 1 to 6 and 0 over again. For
// example, carLine("CAR0", 4) gives "CAR0 1 2 3".
QByteArray carLine(const QByteArray &name, int columns)
{
    QByteArray line = name;
    for (int i = 1; i < columns; ++i)
        line += " " + QByteArray::number(i % 7);
    return line;
}

QByteArray handlingWithCars(int cars, int columnsOfLast = 32)
{
    QByteArray out = "; invented cars\r\n";
    for (int i = 0; i < cars; ++i)
        out += carLine("CAR" + QByteArray::number(i), i == cars - 1 ? columnsOfLast : 32) + "\r\n";
    return out;
}
} // namespace

class tst_DamagedInputs : public QObject
{
    Q_OBJECT
private slots:
    void handlingFile_data();
    void handlingFile();
    void pathFile_data();
    void pathFile();
    void infoIni_data();
    void infoIni();
    void gameFiles_data();
    void gameFiles();
};

void tst_DamagedInputs::handlingFile_data()
{
    // Each row gives the planted bytes, whether a folder is planted instead, the expected car
    // count, and a text the error must also contain.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("cars");       // -1: the load fails
    QTest::addColumn<QString>("named"); // what the error names besides the file

    const QByteArray good = fixtureBytes(QStringLiteral("game/data/handling.cfg"));
    // Line 45 is the fixture's second car.
    QTest::newRow("truncated mid-line") << truncatedMidLine(good, 45) << false << -1 << "line 45";
    QTest::newRow("binary bytes") << binaryBytes() << false << -1 << "line 1";
    QTest::newRow("NUL bytes") << nulBytes(4096) << false << -1 << "line 1";
    QTest::newRow("a single line of 1 MB") << oneMegabyteLine('A') << false << -1 << "line 1";
    // A line that starts with ';' is read as a comment even at 1 MB, so the editor opens with no
    // cars.
    QTest::newRow("a comment of 1 MB") << QByteArray(";" + oneMegabyteLine('c')) << false << 0 << "";
    // The game ends lines at LF only: with lone CRs the file is one comment.
    QTest::newRow("lone CR line ends") << loneCrLineEnds(good) << false << 0 << "";
    QTest::newRow("UTF-8 byte-order mark") << utf8Bom(good) << false << -1 << "line 1";
    QTest::newRow("UTF-16") << utf16(good) << false << -1 << "line 1";
    QTest::newRow("too many cars") << handlingWithCars(202) << false << -1 << "line 203";
    // 201 cars is the largest count this row expects to open; one more, in the row above, must
    // fail at the extra car's line.
    QTest::newRow("as many cars as it holds") << handlingWithCars(201) << false << 201 << "";
    QTest::newRow("too few columns") << handlingWithCars(3, 31) << false << -1 << "line 4";
    // Extra columns on a car do not stop the load: all 3 cars are read.
    QTest::newRow("too many columns") << handlingWithCars(3, 40) << false << 3 << "";
    QTest::newRow("empty file") << QByteArray() << false << 0 << "";
    // An empty `named` is contained in any status, so this row checks only that the error names
    // handling.cfg.
    QTest::newRow("a folder in place of the file") << QByteArray() << true << -1 << "";
}

void tst_DamagedInputs::handlingFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(int, cars);
    QFETCH(QString, named);
    MainFixture f;
    const QString path = f.env.gameFile(QStringLiteral("data/handling.cfg"));
    plant(path, bytes, folder);
    // The snapshot is taken after planting, so it holds the damaged bytes. The closing comparison
    // then shows that neither a failed load nor a save and close rewrote anything.
    const auto before = snapshot(f.env.gameDir());

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucse")));
    // This is null when the load fails; it is used only in the branch where the editor opened.
    auto *e = f.main->editorAs<frmcarstatseditor>(EditorKind::CarStats);
    if (cars < 0) {
        QVERIFY2(f.status().startsWith(QStringLiteral("Error")), qPrintable(f.status()));
        QVERIFY2(f.status().contains(QStringLiteral("handling.cfg")), qPrintable(f.status()));
        QVERIFY2(f.status().contains(named), qPrintable(f.status()));
        // On failure, the shared open flag must be cleared as well as the error shown. QTRY_VERIFY
        // then runs the event loop until the window is gone, since its removal may come later than
        // the error.
        QVERIFY(!shared().CarStatsEditorOpen);
        QTRY_VERIFY(!f.main->editor(EditorKind::CarStats));
    } else {
        QVERIFY(e);
        QCOMPARE(e->model().carCount(), cars);
        saveKeepsGameReading(e, path, bytes, &game::readHandling);
        // The close may ask whether to save; No keeps it from writing the file again.
        f.dialogs.expectMessage(QStringLiteral("Save changes"), Answer::No);
        QVERIFY(e->closeWindow());
    }
    QVERIFY(f.dialogs.unexpected().isEmpty());
    QCOMPARE(snapshot(f.env.gameDir()), before);
}

void tst_DamagedInputs::pathFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    // `listed` is whether flight.dat shows in the viewer's list, and `drawn` is whether picking it
    // draws a pixel of any colour other than the background and the grid.
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("drawn"); // something besides the grid

    const QByteArray good = fixtureBytes(QStringLiteral("game/data/paths/flight.dat"));
    QTest::newRow("truncated mid-line") << truncatedMidLine(good, 100) << false << true << true;
    QTest::newRow("binary bytes") << binaryBytes() << false << true << false;
    QTest::newRow("NUL bytes") << nulBytes(4096) << false << true << false;
    // A line of only spaces holds no numbers: the file is listed, but nothing is drawn.
    QTest::newRow("a single line of 1 MB") << oneMegabyteLine(' ') << false << true << false;
    QTest::newRow("lone CR line ends") << loneCrLineEnds(good) << false << true << true;
    QTest::newRow("UTF-8 byte-order mark") << utf8Bom(good) << false << true << true;
    QTest::newRow("UTF-16") << utf16(good) << false << true << false;
    // Huge values sit beside plain ones such as "0 0 0", and the row expects a drawing, so huge
    // values must not stop the rest from being drawn.
    QTest::newRow("far-off and huge numbers")
        << QByteArray("1e8 1e8 0\r\n-1e8 5 0\r\n1e300 1 0\r\n99999999999 0 0\r\n0 0 0\r\n") << false << true << true;
    QTest::newRow("empty file") << QByteArray() << false << true << false;
    QTest::newRow("a folder in place of the file") << QByteArray() << true << false << false;
}

void tst_DamagedInputs::pathFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(bool, listed);
    QFETCH(bool, drawn);
    MainFixture f;
    const QString dir = f.env.gameFile(QStringLiteral("data/paths/"));
    // The paths folder is emptied first, so the planted flight.dat is the only entry and the list
    // count can only be 0 or 1.
    QDir(dir).removeRecursively();
    plant(dir + QStringLiteral("flight.dat"), bytes, folder);
    const auto before = snapshot(f.env.gameDir());

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuftw")));
    auto *v = f.main->editorAs<frmflightviewer>(EditorKind::FlightViewer);
    QVERIFY(v);
    QCOMPARE(v->flpaths()->count(), listed ? 1 : 0);
    if (listed) {
        // chktrack is unchecked before the path is picked, so the drawing checked is the one made
        // with it off.
        v->findChild<QCheckBox *>(QStringLiteral("chktrack"))->setChecked(false);
        {
            // Signals are blocked while the item is selected, so that selecting does not start a
            // drawing of its own. flpaths_Click then draws exactly once.
            const QSignalBlocker blocker(v->flpaths());
            v->flpaths()->item(0)->setSelected(true);
        }
        v->flpaths_Click();
        // The drawing must be finished before the image is read, or the scan below could see a
        // half-drawn image.
        QVERIFY(!v->isDrawing());
        const QImage &image = v->picdraw()->image();
        bool any = false;
        // The scan stops at the first pixel that is neither the background nor the grid colour.
        for (int y = 0; y < image.height() && !any; ++y) {
            for (int x = 0; x < image.width() && !any; ++x) {
                const QColor c = image.pixelColor(x, y);
                any = c != PathCanvas::background() && c != PathCanvas::gridColour();
            }
        }
        QCOMPARE(any, drawn);
    }
    QVERIFY(v->closeWindow());
    // Here no dialog of any kind may appear, which is stricter than having no unexpected ones.
    QVERIFY(f.dialogs.seen.isEmpty());
    QCOMPARE(snapshot(f.env.gameDir()), before);
}

void tst_DamagedInputs::infoIni_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    // `starts` is whether Form_Load succeeds with the planted info.ini.
    QTest::addColumn<bool>("starts");

    const QByteArray good = TestEnv::readFile(QStringLiteral(TQ_DIST_DIR) + QStringLiteral("/info.ini"));
    QTest::newRow("truncated mid-line") << truncatedMidLine(good, 3) << false << true;
    // Keeps the file up to "title" and the three bytes after it, so the file ends partway through
    // that line.
    QTest::newRow("truncated in the title") << good.left(good.indexOf("title") + 8) << false << true;
    QTest::newRow("binary bytes") << binaryBytes() << false << false;
    QTest::newRow("NUL bytes") << nulBytes(4096) << false << false;
    // A valid section with a 1 MB title must still start, with a non-empty window title.
    QTest::newRow("a single line of 1 MB") << QByteArray("[main]\r\ntitle=" + oneMegabyteLine('t')) << false << true;
    QTest::newRow("lone CR line ends") << loneCrLineEnds(good) << false << true;
    QTest::newRow("UTF-8 byte-order mark") << utf8Bom(good) << false << true;
    QTest::newRow("UTF-16") << utf16(good) << false << false;
    QTest::newRow("empty file") << QByteArray() << false << false;
    QTest::newRow("a folder in place of the file") << QByteArray() << true << false;
}

void tst_DamagedInputs::infoIni()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(bool, starts);
    // A bare TestEnv and frmmain are used here, so that info.ini is planted before Form_Load reads
    // it.
    TestEnv env;
    env.setGameFolder();
    const QString path = env.programDir() + QStringLiteral("info.ini");
    plant(path, bytes, folder);
    const auto before = snapshot(env.programDir());
    ScriptedDialogs dialogs;
    // Every damage that stops the start must bring the same message, answered Ok. allAnswered
    // below checks that it was actually shown.
    if (!starts)
        dialogs.expectMessage(QStringLiteral("INI file was not found"), Answer::Ok);
    frmmain main;
    installEditors(main);
    QCOMPARE(main.Form_Load(), starts);
    if (starts)
        QVERIFY(!main.windowTitle().isEmpty());
    QVERIFY(dialogs.allAnswered());
    QVERIFY(dialogs.unexpected().isEmpty());
    QCOMPARE(snapshot(env.programDir()), before);
}

namespace {
// Fails must not open and Opens must open. Either accepts both, but each branch still applies its
// own checks.
enum class Outcome { Fails, Opens, Either };

// One editor's damage table: `format` must appear in its error text, `menuItem` is the action that
// opens it, `file` is relative to the game folder, and `gameRead` gives the game's reading used to
// judge a save.
struct EditorFile {
    const char *format;
    const char *menuItem;
    EditorKind kind;
    const char *file;
    // A record line of the file, numbered; `columns` fields where it has them.
    QByteArray (*record)(int n, int columns);
    int maxRecords;  // 0: no limit
    int fullColumns; // 0: no fixed count
    int fewColumns;  // a record the reader must refuse
    game::Reading (*gameRead)(const QByteArray &);
};

// Gives `columns` fields counting the name and "MELEE". For example, columns 4 gives "Weapon0
// MELEE 1 1".
QByteArray weaponLine(int n, int columns)
{
    QByteArray line = "Weapon" + QByteArray::number(n) + " MELEE";
    for (int i = 2; i < columns; ++i)
        line += " 1";
    return line;
}

// The name, then `columns` - 1 fives.
QByteArray pedStatLine(int n, int columns)
{
    QByteArray line = "STAT_X" + QByteArray::number(n);
    for (int i = 1; i < columns; ++i)
        line += " 5";
    return line;
}

// Gives `columns` comma-separated names and a tab-led comment. For example, (5, 3) gives "ped0,
// ped1, ped2\t# Area 5".
QByteArray areaLine(int n, int columns)
{
    QByteArray line;
    for (int i = 0; i < columns; ++i)
        line += (i ? ", " : "") + QByteArray("ped") + QByteArray::number(i);
    return line + "\t# Area " + QByteArray::number(n);
}

// Ignores `columns`: each record is a whole "objs" section with one entry. Ids run from 160 to 179
// by n % 20, so from 20 records on, the ids repeat.
QByteArray ideLine(int n, int)
{
    return "objs\r\n" + QByteArray::number(160 + n % 20) + ", thing, things, 1, 20, 0\r\nend";
}

// Ignores `columns`: each record is a "col" section whose first value is n % 256, so values repeat
// after 256 records.
QByteArray colourLine(int n, int)
{
    return "col\r\n" + QByteArray::number(n % 256) + ",1,2\t# " + QByteArray::number(n) + " grey\r\nend";
}

const EditorFile kEditorFiles[] = {
    {"weapon.dat", "mnuwse", EditorKind::Weapon, "data/weapon.dat", &weaponLine, 101, 22, 21, &game::readWeapons},
    {"pedstats.dat", "mnupse", EditorKind::PedStats, "data/pedstats.dat", &pedStatLine, 99, 10, 8,
     &game::readPedStats},
    {"pedgrp.dat", "mnupge", EditorKind::PedGroup, "data/pedgrp.dat", &areaLine, 100, 8, 3, &game::readPedGroups},
    {"default.ide", "mnudie", EditorKind::Ide, "data/default.ide", &ideLine, 0, 0, 0, &game::readIde},
    {"carcols.dat", "mnucce", EditorKind::CarCol, "data/carcols.dat", &colourLine, 0, 0, 0, &game::readCarcols},
};

// Answers No to the two questions a damaged file may bring (the save question
// on closing, the ped groups editor's offer of its backup) and fails on any other.
class DeclineAll final : public DialogService
{
public:
    // Installs itself on construction and puts the previous service back on destruction, so its
    // answers last only for the test body that holds it.
    explicit DeclineAll(DialogService *previous) : m_previous(previous) { setDialogs(this); }
    ~DeclineAll() override { setDialogs(m_previous); }
    QStringList asked;
    QStringList unexpected;
    // Every message is recorded and answered No. Only the save and backup questions are allowed;
    // any input prompt counts as unexpected and gets an empty answer.
    Answer message(const QString &text, const QString &, MsgIcon, MsgButtons, Answer) override
    {
        asked << text;
        if (!text.contains(QStringLiteral("Save changes")) && !text.contains(QStringLiteral("Restore backup?")))
            unexpected << text;
        return Answer::No;
    }
    QString input(const QString &prompt, const QString &, const QString &) override
    {
        unexpected << prompt;
        return {};
    }

private:
    DialogService *m_previous;
};

// A comment line, then `count` records with `fullColumns` fields, except the last, which has
// `columnsOfLast`.
QByteArray records(const EditorFile &e, int count, int columnsOfLast)
{
    QByteArray out = "# invented\r\n";
    for (int i = 0; i < count; ++i)
        out += e.record(i, i == count - 1 ? columnsOfLast : e.fullColumns) + "\r\n";
    return out;
}
} // namespace

void tst_DamagedInputs::gameFiles_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("outcome");

    // The editor's index in kEditorFiles is stored in the row, so the test can find its table
    // entry again.
    for (int i = 0; i < int(std::size(kEditorFiles)); ++i) {
        const EditorFile &e = kEditorFiles[i];
        const QByteArray good = fixtureBytes(QStringLiteral("game/") + QLatin1String(e.file));
        const auto row = [&](const char *damage, const QByteArray &bytes, Outcome outcome, bool folder = false) {
            QTest::addRow("%s: %s", e.format, damage) << i << bytes << folder << int(outcome);
        };
        // Cuts at a line near the end of the fixture, taken from the line count of fileLines.
        row("truncated mid-line", truncatedMidLine(good, fileLines(good).size() - 2), Outcome::Either);
        row("binary bytes", binaryBytes(), Outcome::Either);
        row("NUL bytes", nulBytes(4096), Outcome::Either);
        row("a single line of 1 MB", oneMegabyteLine('A'), Outcome::Either);
        // The game ends lines at LF only: an editor either reads such a file as
        // the game does or refuses it; a save must not change the game's reading.
        row("lone CR line ends", loneCrLineEnds(good), Outcome::Either);
        row("UTF-8 byte-order mark", utf8Bom(good), Outcome::Either);
        row("UTF-16", utf16(good), Outcome::Either);
        row("empty file", QByteArray(), Outcome::Either);
        row("a folder in place of the file", QByteArray(), Outcome::Fails, true);
        // With a record limit, exactly the limit must open and one more must fail. Without one,
        // 2000 records may go either way.
        if (e.maxRecords > 0) {
            row("as many records as it holds", records(e, e.maxRecords, e.fullColumns), Outcome::Opens);
            row("too many records", records(e, e.maxRecords + 1, e.fullColumns), Outcome::Fails);
        } else {
            row("many records", records(e, 2000, e.fullColumns), Outcome::Either);
        }
        if (e.fullColumns > 0) {
            // Too few columns must be refused; extra columns may be read or refused.
            row("too few columns", records(e, 3, e.fewColumns), Outcome::Fails);
            row("too many columns", records(e, 3, e.fullColumns + 5), Outcome::Either);
        }
    }
}

void tst_DamagedInputs::gameFiles()
{
    QFETCH(int, editor);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(int, outcome);
    const EditorFile &e = kEditorFiles[editor];
    MainFixture f;
    const QString path = f.env.gameFile(QLatin1String(e.file));
    plant(path, bytes, folder);
    // The program folder is snapshotted too, so that files written outside the game folder also
    // show.
    const auto gameBefore = snapshot(f.env.gameDir());
    const auto programBefore = snapshot(f.env.programDir());
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    // The editor menu is opened before the item's enabled state is read. A disabled item skips the
    // row instead of failing it.
    if (!action(f.main.get(), QLatin1String(e.menuItem))->isEnabled())
        QSKIP("this editor is not installed yet");
    DeclineAll answers(&f.dialogs);

    QVERIFY(triggerAction(f.main.get(), QLatin1String(e.menuItem)));
    // Lets queued work after the trigger run before the open state is read.
    QCoreApplication::processEvents();
    // Opened means both a window for this kind and that editor's shared flag being set.
    const bool opened = f.main->editor(e.kind) && shared().*(editorInfo(e.kind).flag);
    if (opened) {
        QVERIFY2(Outcome(outcome) != Outcome::Fails, qPrintable(QStringLiteral("opened: ") + f.status()));
        if (!folder)
            saveKeepsGameReading(f.main->editor(e.kind), path, bytes, e.gameRead);
        QVERIFY(f.main->editor(e.kind)->closeWindow());
    } else {
        QVERIFY2(Outcome(outcome) != Outcome::Opens, qPrintable(f.status()));
        QVERIFY2(f.status().startsWith(QStringLiteral("Error")), qPrintable(f.status()));
        // The error may name the format or pedgrps.dat.
        QVERIFY2(f.status().contains(QLatin1String(e.format), Qt::CaseInsensitive)
                     || f.status().contains(QStringLiteral("pedgrps.dat")),
                 qPrintable(f.status()));
        QTRY_VERIFY(!f.main->editor(e.kind));
    }
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u'|')));
    // Only the ped groups editor may offer its backup.
    if (e.kind != EditorKind::PedGroup)
        QVERIFY(!answers.asked.join(u'|').contains(QStringLiteral("Restore backup?")));
    QCOMPARE(snapshot(f.env.gameDir()), gameBefore);
    QCOMPARE(snapshot(f.env.programDir()), programBefore);
}

QTEST_MAIN(tst_DamagedInputs)
#include "tst_damagedinputs.moc"
