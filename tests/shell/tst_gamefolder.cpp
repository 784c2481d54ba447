// File > Set GTA3 Directory and File > Restore BackUp.
#include "support/filesizelimit.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include "platform/model/settings.h"
#include "shell/editorkind.h"
#include "shell/editors.h"
#include "shell/model/shared.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// Prompt given to every scripted input answer; setDirProposesFolder also checks that the dialog
// really shows this text.
const QString kPrompt = QStringLiteral("Enter your GTA3 directory or press cancel.");

// Reads the enabled state of the Editor menu's action; the tests treat it as on exactly when a
// verified game folder is stored.
bool editorMenuEnabled(const MainFixture &f)
{
    return f.main->menu("mnueditor")->menuAction()->isEnabled();
}
} // namespace

class tst_gamefolder : public QObject
{
    Q_OBJECT

private slots:
    void setDirAcceptsGameFolder_data();
    void setDirAcceptsGameFolder();
    void setDirRejects_data();
    void setDirRejects();
    void setDirProposesFolder();
    void setDirStoresTheWholeFolder_data();
    void setDirStoresTheWholeFolder();
    void setDirBoxShowsTheWholeFolder_data();
    void setDirBoxShowsTheWholeFolder();
    void setDirSurvivesRestart();

    void restoreCopiesBackup_data();
    void restoreCopiesBackup();
    void restorePedGroupsFromShippedBackup();
    void restoreFindsDataFolderWhateverCase();
    void restoreFails_data();
    void restoreFails();
    void restoreItemsFollowOpenFlags();
};

void tst_gamefolder::setDirAcceptsGameFolder_data()
{
    QTest::addColumn<QString>("typed");    // relative to the sandbox game folder's parent
    QTest::addColumn<QString>("exeName");  // name of gta3.exe in the folder

    QTest::newRow("final slash") << QStringLiteral("game/") << QStringLiteral("gta3.exe");
    QTest::newRow("no final slash") << QStringLiteral("game") << QStringLiteral("gta3.exe");
    QTest::newRow("backslashes") << QStringLiteral("game\\") << QStringLiteral("gta3.exe");
    QTest::newRow("exe in capitals") << QStringLiteral("game") << QStringLiteral("GTA3.EXE");
}

// Starts with no folder set, so the Editor menu turning on shows that the folder was accepted.
void tst_gamefolder::setDirAcceptsGameFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, exeName);

    MainFixture f(false);
    QVERIFY(!editorMenuEnabled(f));
    // Renaming the executable to capitals checks that the lookup ignores the letter case of its
    // name.
    if (exeName != QStringLiteral("gta3.exe"))
        QVERIFY(QFile::rename(f.env.gameDir() + QStringLiteral("gta3.exe"), f.env.gameDir() + exeName));

    // The whole path typed the Windows way when the row asks for backslashes.
    QString answer = QDir::cleanPath(f.env.gameDir() + QStringLiteral("..")) + u'/' + typed;
    // For the backslash row the whole path is converted, for example "/root/game\" becomes
    // "\root\game\", and it must still resolve to the same folder.
    if (typed.contains(u'\\'))
        answer.replace(u'/', u'\\');
    f.dialogs.expectInput(kPrompt, answer);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));

    // Whatever was typed, the stored folder is gameDir(), which ends in a separator, as the status
    // text shows.
    const QString expected = f.env.gameDir();
    QCOMPARE(reg::get(kDirPath), expected);
    QCOMPARE(f.status(), QStringLiteral("Info: Directory verified and set to '") + expected + QStringLiteral("'."));
    QVERIFY(editorMenuEnabled(f));
    QVERIFY(f.dialogs.allAnswered());
}

void tst_gamefolder::setDirRejects_data()
{
    QTest::addColumn<bool>("folderSet");
    QTest::addColumn<QString>("answer"); // "<root>" stands for the sandbox's root folder
    QTest::addColumn<QString>("status");

    const QString cancelled = QStringLiteral("Error: No path specified or user pressed cancel, no changes made.");
    const QString noExe = QStringLiteral("Error: File not found: '<root>gta3.exe'. No changes have been made.");
    QTest::newRow("cancel, folder set") << true << QString() << cancelled;
    QTest::newRow("cancel, no folder") << false << QString() << cancelled;
    QTest::newRow("no gta3.exe, folder set") << true << QStringLiteral("<root>") << noExe;
    QTest::newRow("no gta3.exe, no folder") << false << QStringLiteral("<root>") << noExe;
    QTest::newRow("missing folder") << true << QStringLiteral("<root>nowhere")
                                    << QStringLiteral("Error: File not found: '<root>nowhere/gta3.exe'. No changes have been made.");
    QTest::newRow("empty gta3.exe") << true << QStringLiteral("<root>empty/")
                                    << QStringLiteral("Error: The file '<root>empty/gta3.exe' is empty. No changes have been made.");
}

// Each rejection leaves the stored folder, the Editor menu and its enabled state as they were,
// with or without an earlier folder.
void tst_gamefolder::setDirRejects()
{
    QFETCH(bool, folderSet);
    QFETCH(QString, answer);
    QFETCH(QString, status);

    // The earlier game folder and the Editor menu's state stay as they were.
    MainFixture f(folderSet);
    const QString before = reg::get(kDirPath);
    QCOMPARE(editorMenuEnabled(f), folderSet);
    // An empty executable is created under the root for every row, though only the "empty
    // gta3.exe" row points at it.
    TestEnv::writeFile(f.env.rootDir() + QStringLiteral("empty/gta3.exe"), QByteArray());

    // Placeholders become the real sandbox path in both the answer and the expected status, so a
    // status such as "'<root>nowhere/gta3.exe'" names the actual folder.
    answer.replace(QStringLiteral("<root>"), f.env.rootDir());
    status.replace(QStringLiteral("<root>"), f.env.rootDir());
    f.dialogs.expectInput(kPrompt, answer);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));

    QCOMPARE(f.status(), status);
    QCOMPARE(reg::get(kDirPath), before);
    QCOMPARE(editorMenuEnabled(f), folderSet);
}

// Three cases: the proposal when no folder is set, the proposal when one is set, and "~" expansion
// when a folder is typed.
void tst_gamefolder::setDirProposesFolder()
{
    {
        MainFixture f(false);
        f.dialogs.expectInput(kPrompt, QString());
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
        QCOMPARE(f.dialogs.seen.size(), 1);
        QCOMPARE(f.dialogs.seen[0].title, QStringLiteral("Set Directory"));
        QCOMPARE(f.dialogs.seen[0].text, kPrompt);
        // With no folder stored, the default path under the home directory is proposed.
        QCOMPARE(f.dialogs.seen[0].defaultText,
                 QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Rockstar Games/GTAIII/"));
    }
    {
        MainFixture f(true);
        f.dialogs.expectInput(kPrompt, QString());
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
        // With a folder stored, the stored folder itself is proposed.
        QCOMPARE(f.dialogs.seen[0].defaultText, f.env.gameDir());
    }
    {
        // "~" is the home folder, as in a shell.
        MainFixture f(false);
        const QByteArray oldHome = qgetenv("HOME");
        // The guard puts HOME back even when a failed QVERIFY returns early from the block.
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
        qputenv("HOME", f.env.rootDir().toLocal8Bit());
        TestEnv::writeFile(f.env.rootDir() + QStringLiteral("games/gta3/gta3.exe"), "MZ fake");
        f.dialogs.expectInput(kPrompt, QStringLiteral("~/games/gta3"));
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
        // cleanPath drops rootDir's trailing slash, so the expected path has a single separator
        // before "games", and it ends in a slash like the other stored folders.
        QCOMPARE(reg::get(kDirPath), QDir::cleanPath(f.env.rootDir()) + QStringLiteral("/games/gta3/"));
    }
}

void tst_gamefolder::setDirStoresTheWholeFolder_data()
{
    QTest::addColumn<QString>("typed"); // from the game folder's parent
    QTest::newRow("name") << QStringLiteral("game");
    QTest::newRow("name and slash") << QStringLiteral("game/");
    QTest::newRow("dot") << QStringLiteral("./game");
    QTest::newRow("up and back") << QStringLiteral("root/../game\\");
}

void tst_gamefolder::setDirStoresTheWholeFolder()
{
    QFETCH(QString, typed);
    // A folder typed relative to where the program runs names the same folder
    // after a start from elsewhere.
    MainFixture f(false);
    const QString before = QDir::currentPath();
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(before); });
    // Typed paths are relative to the game folder's parent, so "game" and "root/../game\" both
    // name the game folder only if they are resolved against this current directory.
    QVERIFY(QDir::setCurrent(f.env.gameDir() + QStringLiteral("..")));
    f.dialogs.expectInput(kPrompt, typed);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
    QCOMPARE(reg::get(kDirPath), f.env.gameDir());
    QCOMPARE(f.status(),
             QStringLiteral("Info: Directory verified and set to '") + f.env.gameDir() + QStringLiteral("'."));

    // Changing the current directory and building a fresh main window, after resetShared clears
    // the shared flags, acts as a restart from elsewhere; a stored relative path would then point
    // at the wrong place.
    QVERIFY(QDir::setCurrent(f.env.rootDir()));
    f.main.reset();
    resetShared();
    f.main = std::make_unique<frmmain>();
    installEditors(*f.main);
    QVERIFY(f.main->Form_Load());
    f.main->show();
    // Opening the car stats editor reads game data from the stored folder, so it stays open only
    // if that folder is absolute.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucse")));
    // Read, not closed by a failed load.
    QVERIFY2(shared().CarStatsEditorOpen, qPrintable(f.status()));
    QVERIFY(f.main->editor(EditorKind::CarStats));
}

void tst_gamefolder::setDirBoxShowsTheWholeFolder_data()
{
    QTest::addColumn<bool>("folderSet");
    QTest::addColumn<int>("longer"); // characters added to the set folder's name
    QTest::newRow("the usual folder proposed") << false << 0;
    QTest::newRow("the game folder") << true << 0;
    QTest::newRow("a folder wider than the screen") << true << 400;
}

void tst_gamefolder::setDirBoxShowsTheWholeFolder()
{
    QFETCH(bool, folderSet);
    QFETCH(int, longer);
    MainFixture f(folderSet);
    // The "longer" row stores a folder 400 characters longer; it need not exist, because the box
    // only displays it.
    if (longer > 0)
        reg::set(kDirPath, f.env.gameDir() + QString(longer, u'x') + u'/');
    const QString proposed =
        folderSet ? reg::get(kDirPath)
                  : QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Rockstar Games/GTAIII/");
    // The real input box, looked at while it is open and then cancelled.
    setDialogs(nullptr);
    const auto scripted = qScopeGuard([&] { setDialogs(&f.dialogs); });
    QString seen;
    bool fits = false;
    bool onScreen = false;
    // Looks until the box is up, in its own event loop.
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, f.main.get(), [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        look.stop();
        auto *edit = box->findChild<QLineEdit *>();
        seen = edit->text();
        // The text area, as the line edit paints it (2 pixels of margin on
        // each side), holds the whole text.
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
        const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
        // Two pixels are taken off each side of the contents rect, matching the line edit's own
        // margin before the text width is compared.
        fits = area.width() - 4 >= edit->fontMetrics().horizontalAdvance(edit->text());
        // The box's outer frame must lie within the screen's available area, even when the text is
        // too long to fit.
        onScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        box->reject();
    });
    look.start();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));
    look.stop();
    QCOMPARE(seen, proposed);
    QVERIFY(onScreen);
    // Only the usual lengths fit; the 400-character row must overflow the edit while the box stays
    // on screen.
    QCOMPARE(fits, longer == 0);
    // Rejecting the real box returns the same cancel status as an empty scripted answer.
    QCOMPARE(f.status(), QStringLiteral("Error: No path specified or user pressed cancel, no changes made."));
}

void tst_gamefolder::setDirSurvivesRestart()
{
    MainFixture f(false);
    f.dialogs.expectInput(kPrompt, f.env.gameDir());
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusetdir")));

    f.main.reset();
    resetShared();
    f.main = std::make_unique<frmmain>();
    installEditors(*f.main);
    QVERIFY(f.main->Form_Load());
    QVERIFY(editorMenuEnabled(f));
    // The welcome status after the restart shows that the stored folder was picked up on load,
    // with no new prompt.
    QVERIFY(f.status().startsWith(QStringLiteral("Info: Welcome to Tarnquill V1.2. Pick an editor")));
    QCOMPARE(reg::get(kDirPath), f.env.gameDir());
}

void tst_gamefolder::restoreCopiesBackup_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("gameFile");
    QTest::addColumn<QString>("backup");

    // Each restore item has its own backup name; pedgrp.dat maps to "pedgrps.backup", and the
    // weapon backup is looked up under its mixed-case name exactly as listed.
    QTest::newRow("carcols") << "mnurestorecarcols" << "carcols.dat" << "carcols.backup";
    QTest::newRow("handling") << "mnurestorecarstats" << "handling.cfg" << "handling.backup";
    QTest::newRow("ide") << "mnurestoreide" << "default.ide" << "default.backup";
    QTest::newRow("pedgrp") << "mnurestorepedgroup" << "pedgrp.dat" << "pedgrps.backup";
    QTest::newRow("pedstats") << "mnurestorepedstats" << "pedstats.dat" << "pedstats.backup";
    QTest::newRow("weapon") << "mnurestoreweaponstats" << "weapon.dat" << "Weapon.BACKUP";
}

void tst_gamefolder::restoreCopiesBackup()
{
    QFETCH(QString, item);
    QFETCH(QString, gameFile);
    QFETCH(QString, backup);

    MainFixture f;
    // A backup of its own for each row, so that the row shows which copy went where.
    const QByteArray content = "# backup of " + gameFile.toLatin1() + "\r\nline one\r\nline\xe9 two\r\n";
    TestEnv::writeFile(f.env.programDir() + backup, content);
    TestEnv::writeFile(f.env.gameFile(QStringLiteral("data/") + gameFile), "edited by the player\r\n");

    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(TestEnv::readFile(f.env.gameFile(QStringLiteral("data/") + gameFile)), content);
    QCOMPARE(f.status(), QStringLiteral("Info: Backup file '") + gameFile + QStringLiteral("' restored."));
    // The backup in the program folder is left intact, so the restore copies it rather than moving
    // it.
    QCOMPARE(TestEnv::readFile(f.env.programDir() + backup), content);
}

void tst_gamefolder::restorePedGroupsFromShippedBackup()
{
    // The ped groups editor calls this for a damaged file, past the menu's enabling.
    MainFixture f;
    // With the editor marked open, the menu item would be disabled; calling the slot directly
    // bypasses that, and the copy comes from the backup shipped in the fixtures.
    shared().PedGroupEditorOpen = true;
    TestEnv::writeFile(f.env.gameFile(QStringLiteral("data/pedgrp.dat")), "damaged\r\n");
    f.main->mnurestorepedgroup_Click();
    QCOMPARE(TestEnv::readFile(f.env.gameFile(QStringLiteral("data/pedgrp.dat"))),
             TestEnv::readFile(TestEnv::fixture(QStringLiteral("backups/pedgrps.backup"))));
    QCOMPARE(f.status(), QStringLiteral("Info: Backup file 'pedgrp.dat' restored."));
}

void tst_gamefolder::restoreFindsDataFolderWhateverCase()
{
    MainFixture f;
    // The data folder becomes "Data" and holds only "CARCOLS.DAT"; the restore must write into
    // that existing file and create neither a lower-case file nor a "data" folder.
    QVERIFY(QDir(f.env.gameDir()).rename(QStringLiteral("data"), QStringLiteral("Data")));
    // The player's file is the upper-case one alone.
    QFile::remove(f.env.gameFile(QStringLiteral("Data/carcols.dat")));
    TestEnv::writeFile(f.env.gameFile(QStringLiteral("Data/CARCOLS.DAT")), "old\r\n");

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurestorecarcols")));
    QCOMPARE(TestEnv::readFile(f.env.gameFile(QStringLiteral("Data/CARCOLS.DAT"))),
             TestEnv::readFile(TestEnv::fixture(QStringLiteral("backups/carcols.backup"))));
    QVERIFY(!QDir(f.env.gameDir() + QStringLiteral("Data")).entryList(QDir::Files).contains(QStringLiteral("carcols.dat")));
    QVERIFY(!QFileInfo::exists(f.env.gameFile(QStringLiteral("data"))));
}

void tst_gamefolder::restoreFails_data()
{
    QTest::addColumn<QString>("breakWhat");
    QTest::addColumn<QString>("status"); // "<program>", "<game>" stand for the sandbox folders

    QTest::newRow("no game folder") << "dirpath" << "Error: Please set your GTA3 directory first.";
    // A copy that is missing says where it belongs, under its exact name.
    const QString missing =
        QStringLiteral("Error: The backup copy 'carcols.backup' is missing. Put a copy of the original "
                       "'carcols.dat' into the program folder '<program>' under the exact name "
                       "'carcols.backup'.");
    QTest::newRow("missing backup") << "backup" << missing;
    QTest::newRow("backup named in other letters") << "backupcase" << missing;
    // Only the start of this status is fixed, because the check below uses startsWith and the
    // status may add the system's reason after it.
    QTest::newRow("missing data folder") << "data" << "Error: Cannot write '<game>data/carcols.dat'";
    QTest::newRow("full disk") << "disk" << "Error: Cannot write '<game>data/carcols.dat': File too large.";
}

void tst_gamefolder::restoreFails()
{
    QFETCH(QString, breakWhat);
    QFETCH(QString, status);

    MainFixture f;
    const QByteArray before = "player's colours\r\n";
    TestEnv::writeFile(f.env.gameFile(QStringLiteral("data/carcols.dat")), before);
    // Each row breaks one precondition of the car colours restore, and the player's file must come
    // through unchanged.
    if (breakWhat == QStringLiteral("dirpath"))
        reg::set(kDirPath, QString());
    else if (breakWhat == QStringLiteral("backup"))
        QVERIFY(QFile::remove(f.env.programDir() + QStringLiteral("carcols.backup")));
    else if (breakWhat == QStringLiteral("backupcase"))
        QVERIFY(QFile::rename(f.env.programDir() + QStringLiteral("carcols.backup"),
                              f.env.programDir() + QStringLiteral("CarCols.backup")));
    else if (breakWhat == QStringLiteral("data"))
        QVERIFY(QDir(f.env.gameDir() + QStringLiteral("data")).removeRecursively());

    {
        // "disk": room for 8 bytes of a new file, less than the backup holds.
        tq::test::FileSizeLimit limit(breakWhat == QStringLiteral("disk") ? 8 : RLIM_INFINITY);
        // The size limit lives only in this block, so it is lifted before the checks read files;
        // rows other than "disk" get an unlimited size.
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurestorecarcols")));
    }
    status.replace(QStringLiteral("<program>"), f.env.programDir()).replace(QStringLiteral("<game>"), f.env.gameDir());
    QVERIFY2(f.status().startsWith(status), qPrintable(f.status()));
    // A missing data folder must not be recreated; in every other row, including the failed write
    // on a full disk, the player's file keeps its old bytes.
    if (breakWhat == QStringLiteral("data"))
        QVERIFY(!QFileInfo::exists(f.env.gameDir() + QStringLiteral("data")));
    else
        QCOMPARE(TestEnv::readFile(f.env.gameFile(QStringLiteral("data/carcols.dat"))), before);
}

// For each editor that has a restore item, only that editor's open flag is set, and only its own
// item must then be disabled.
void tst_gamefolder::restoreItemsFollowOpenFlags()
{
    MainFixture f;
    for (const EditorInfo &open : editorInfos()) {
        if (!open.restoreItem)
            continue;
        resetShared();
        // flag is a pointer to a member of the shared state, so this sets exactly the open flag of
        // the editor under test.
        shared().*(open.flag) = true;
        openMenu(f.main.get(), QStringLiteral("mnurestore"));
        for (const EditorInfo &info : editorInfos()) {
            if (info.restoreItem)
                QVERIFY2(f.main->item(info.restoreItem)->isEnabled() == (info.kind != open.kind), info.restoreItem);
        }
    }
    // Once the editor closed, its file can be restored again.
    resetShared();
    // With every flag cleared, all restore items must be enabled again.
    openMenu(f.main.get(), QStringLiteral("mnurestore"));
    for (const EditorInfo &info : editorInfos()) {
        if (info.restoreItem)
            QVERIFY2(f.main->item(info.restoreItem)->isEnabled(), info.restoreItem);
    }
}

QTEST_MAIN(tst_gamefolder)
#include "tst_gamefolder.moc"
