// Misc Windows Programs, Manual Edit, ReadMe / User Notes and the web pages:
// what would be started or opened, as the recording launcher saw it; and, with
// the real launcher and fake programs, what a program that fails says.
#include "support/guitest.h"
#include "support/mainfixture.h"

#include "platform/model/settings.h"
#include "shell/model/shared.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// Points PATH at a folder of fake programs for the life of the guard; each
// runs `script`.
struct PathGuard {
    // Creates the folder and writes `script` into each named program, executable by its owner.
    // PATH is then replaced, not extended, so only these programs can be found. The default script
    // just exits 0.
    explicit PathGuard(const QString &folder, const QStringList &programs,
                       const QByteArray &script = "#!/bin/sh\nexit 0\n")
        : old(qgetenv("PATH"))
    {
        QDir().mkpath(folder);
        for (const QString &name : programs) {
            QFile f(folder + name);
            // A program file that cannot be opened is skipped without a message. The test then
            // finds that program missing.
            if (f.open(QIODevice::WriteOnly)) {
                f.write(script);
                f.close();
                f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        qputenv("PATH", folder.toLocal8Bit());
    }
    // PATH goes back to its saved value when the guard leaves scope, even if a check has failed.
    ~PathGuard() { qputenv("PATH", old); }
    QByteArray old;
};

QAction *manualEditItem(const MainFixture &f, int index)
{
    // findChildren searches recursively for every action named "mnuedit" under the Manual Edit
    // menu. The item is told apart by the index stored in its data.
    const QList<QAction *> items = f.main->menu("mnumanualedit")->findChildren<QAction *>(QStringLiteral("mnuedit"));
    for (QAction *a : items) {
        if (a->data().toInt() == index)
            return a;
    }
    // Null when no item carries that index.
    return nullptr;
}
} // namespace

class tst_externalprograms : public QObject
{
    Q_OBJECT

private slots:
    void miscProgramsStartFirstInstalled();
    void miscProgramsReportMissingProgram();
    void explorerBrowserAndRegistryOpenUrls();
    void helpTexts_data();
    void helpTexts();
    void webPages_data();
    void webPages();
    void webPagesUseDecimalComma();
    void webPageWithoutHost();
    void commandLineSwitches_data();
    void commandLineSwitches();
    void manualEdit_data();
    void manualEdit();
    void failedOpeningIsReported_data();
    void failedOpeningIsReported();
};

void tst_externalprograms::miscProgramsStartFirstInstalled()
{
    MainFixture f;
    const QString bin = f.env.rootDir() + QStringLiteral("bin/");
    // Both kcalc and xcalc are there: the earlier candidate wins.
    PathGuard path(bin, {QStringLiteral("xcalc"), QStringLiteral("kcalc"), QStringLiteral("kate")});
    const QString before = f.status();

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuruncalculator")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunnotepad")));
    QCOMPARE(f.launcher.programs.size(), 2);
    QCOMPARE(f.launcher.programs[0].program, bin + QStringLiteral("kcalc"));
    QCOMPARE(f.launcher.programs[0].arguments, QStringList());
    QCOMPARE(f.launcher.programs[1].program, bin + QStringLiteral("kate"));
    QCOMPARE(f.launcher.programs[1].arguments, QStringList());
    // A successful start leaves the status line as it was.
    QCOMPARE(f.status(), before);
}

void tst_externalprograms::miscProgramsReportMissingProgram()
{
    MainFixture f;
    // An empty folder as the only PATH entry, so no candidate program is found.
    PathGuard path(f.env.rootDir() + QStringLiteral("empty-bin/"), {});

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuruncalculator")));
    // The message is checked only up to its start, because it goes on to list every candidate it
    // looked for.
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: No calculator was found (looked for gnome-calculator")),
             qPrintable(f.status()));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunnotepad")));
    QVERIFY2(f.status().startsWith(QStringLiteral("Error: No text editor was found")), qPrintable(f.status()));
    QVERIFY(f.launcher.programs.isEmpty());
}

void tst_externalprograms::explorerBrowserAndRegistryOpenUrls()
{
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunexplorer")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunbrowser")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunregistry")));
    QCOMPARE(f.launcher.urls.size(), 3);
    // Explorer opens the filesystem root and the browser opens about:blank. The registry item
    // opens the settings file, which must exist for that.
    QCOMPARE(f.launcher.urls[0], QUrl::fromLocalFile(QStringLiteral("/")));
    QCOMPARE(f.launcher.urls[1].toString(), QStringLiteral("about:blank"));
    QCOMPARE(f.launcher.urls[2], QUrl::fromLocalFile(f.env.settingsFile()));
    QVERIFY(QFileInfo::exists(f.env.settingsFile()));
    QVERIFY(f.launcher.programs.isEmpty());

    // A folder nobody could open is said so.
    f.launcher.succeed = false;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunexplorer")));
    QCOMPARE(f.status(), QStringLiteral("Error: Could not open '/'."));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnurunbrowser")));
    QCOMPARE(f.status(), QStringLiteral("Error: Could not open 'about:blank': no web browser could be started."));
}

void tst_externalprograms::helpTexts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("breakWhat");
    // The placeholder is replaced with the program folder before comparing.
    QTest::addColumn<QString>("status"); // "<program>" stands for the program folder

    QTest::newRow("readme") << "mnureadme" << "readme.txt" << "" << "Info: 'readme.txt' file opened.";
    QTest::newRow("notes") << "mnunotes" << "notes.txt" << "" << "Info: 'notes.txt' file opened.";
    QTest::newRow("notes missing") << "mnunotes" << "notes.txt" << "file"
                                   << "Error: Cannot open '<program>notes.txt': the file does not exist.";
    QTest::newRow("no viewer") << "mnureadme" << "readme.txt" << "launcher"
                               << "Error: Cannot open '<program>readme.txt': no program to show it could be started.";
}

void tst_externalprograms::helpTexts()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    QFETCH(QString, breakWhat);
    QFETCH(QString, status);

    MainFixture f;
    if (breakWhat == QStringLiteral("file"))
        QVERIFY(QFile::remove(f.env.programDir() + file));
    if (breakWhat == QStringLiteral("launcher"))
        f.launcher.succeed = false;

    QVERIFY(triggerAction(f.main.get(), item));
    // replace changes the fetched copy in place, so the comparison uses the real folder.
    QCOMPARE(f.status(), status.replace(QStringLiteral("<program>"), f.env.programDir()));
    // A missing file never reaches the launcher. A launcher failure still records the URL it was
    // given.
    if (breakWhat == QStringLiteral("file"))
        QVERIFY(f.launcher.urls.isEmpty());
    else
        QCOMPARE(f.launcher.urls, QList<QUrl>{QUrl::fromLocalFile(f.env.programDir() + file)});
    QVERIFY(f.launcher.programs.isEmpty());
}

void tst_externalprograms::webPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("url");

    QTest::newRow("home page") << "mnusite" << "http://tarnquill.example.org/?ref=1.2";
    QTest::newRow("feedback") << "mnusitefeedback" << "http://tarnquill.example.org/?page=feedback&ref=1.2";
    QTest::newRow("fan site") << "mnuopenzandrevo" << "http://liberty-modders.example.net";
}

void tst_externalprograms::webPages()
{
    QFETCH(QString, item);
    QFETCH(QString, url);

    MainFixture f;
    const QString before = f.status();
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.launcher.urls.size(), 1);
    QCOMPARE(f.launcher.urls[0].toString(), url);
    // A page that opens leaves the status line unchanged.
    QCOMPARE(f.status(), before);

    // No browser could be started: said so, as the other programs do.
    f.launcher.succeed = false;
    QVERIFY(triggerAction(f.main.get(), item));
    QCOMPARE(f.status(), QStringLiteral("Error: Could not open '%1': no web browser could be started.").arg(url));
}

void tst_externalprograms::webPagesUseDecimalComma()
{
    // The default locale is saved, and the scope guard restores it even when a check fails and the
    // test returns early.
    const QLocale old;
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(old); });
    // German uses a decimal comma, so the ref value in the URL must read 1,2.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainFixture f;
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusite")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusitefeedback")));
    QCOMPARE(f.launcher.urls.size(), 2);
    QCOMPARE(f.launcher.urls[0].toString(), QStringLiteral("http://tarnquill.example.org/?ref=1,2"));
    QCOMPARE(f.launcher.urls[1].toString(), QStringLiteral("http://tarnquill.example.org/?page=feedback&ref=1,2"));
}

void tst_externalprograms::webPageWithoutHost()
{
    MainFixture f;
    QFile ini(f.env.programDir() + QStringLiteral("info.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QByteArray text = ini.readAll();
    ini.close();
    // Renaming the key removes the fansite entry and keeps the rest of info.ini as it was.
    text.replace("fansite=", "oldfansite=");
    TestEnv::writeFile(ini.fileName(), text);

    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenzandrevo")));
    QVERIFY(f.launcher.urls.isEmpty());
    // With no address set, nothing is opened and the message names the missing key and section.
    QCOMPARE(f.status(), QStringLiteral("Error: No web address is set for 'fansite' in the [web] section of info.ini."));
}

void tst_externalprograms::commandLineSwitches_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("url"); // "<program>" stands for the program folder

    // Both switch prefixes, '-' and '/', are covered.
    QTest::newRow("readme") << "-readme" << "<program>readme.txt";
    QTest::newRow("website") << "/website" << "http://tarnquill.example.org/?ref=1.2";
}

void tst_externalprograms::commandLineSwitches()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, url);

    // The fixture is built with the command line, and the program must have started.
    MainFixture f(true, commandLine);
    QVERIFY(f.started);
    QCOMPARE(f.launcher.urls.size(), 1);
    // Program-folder results are compared as local-file URLs, and web addresses as text.
    if (url.startsWith(QStringLiteral("<program>")))
        QCOMPARE(f.launcher.urls[0], QUrl::fromLocalFile(url.replace(QStringLiteral("<program>"), f.env.programDir())));
    else
        QCOMPARE(f.launcher.urls[0].toString(), url);
}

void tst_externalprograms::manualEdit_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("folderSet");
    QTest::addColumn<QString>("program"); // "" = the text viewer, "-" = nothing started
    QTest::addColumn<QString>("status");

    // Names of the Windows text editor, in any case, open the file with the default viewer instead
    // of running a program. The name in the message keeps the blank before '>'.
    QTest::newRow("notepad.exe") << "handling.cfg > notepad.exe" << true << ""
                                 << "Info: 'handling.cfg ' opened for editing in 'notepad.exe'.";
    QTest::newRow("notepad") << "handling.cfg > NotePad" << true << ""
                             << "Info: 'handling.cfg ' opened for editing in 'NotePad'.";
    QTest::newRow("no program") << "handling.cfg" << true << "" << "Info: 'handling.cfg' opened for editing.";
    QTest::newRow("program on PATH") << "handling.cfg > kate" << true << "kate"
                                     << "Info: 'handling.cfg ' opened for editing in 'kate'.";
    // Whatever info.ini names runs, an interpreter too; still with the file
    // as its one argument and no shell in between.
    QTest::newRow("interpreter on PATH") << "handling.cfg > sh" << true << "sh"
                                         << "Info: 'handling.cfg ' opened for editing in 'sh'.";
    // A name carrying extra shell text is not found on PATH, so nothing is started.
    QTest::newRow("shell text") << "handling.cfg > kate; rm -rf ~" << true << "-"
                                << "Error: The program 'kate; rm -rf ~' was not found on the PATH.";
    // A program given as a path is reported as not found on the PATH and is not started.
    QTest::newRow("program path") << "handling.cfg > /bin/sh" << true << "-"
                                  << "Error: The program '/bin/sh' was not found on the PATH.";
    QTest::newRow("unknown program") << "handling.cfg > wordpad.exe" << true << "-"
                                     << "Error: The program 'wordpad.exe' was not found on the PATH.";
    // The expected message names the lower-case path, while only Data/HANDLING.CFG exists on disk.
    QTest::newRow("missing file") << "nothing.dat > kate" << true << "-"
                                  << "Error: Cannot open '<game>data/nothing.dat': the file does not exist.";
    // An empty game folder setting stops the command before any file lookup.
    QTest::newRow("no game folder") << "handling.cfg > kate" << false << "-"
                                    << "Error: Please set your GTA3 directory first.";
}

void tst_externalprograms::manualEdit()
{
    QFETCH(QString, command);
    QFETCH(bool, folderSet);
    QFETCH(QString, program);
    QFETCH(QString, status);

    MainFixture f;
    // A game folder with blanks in its name and its data file in capitals.
    const QString game = f.env.rootDir() + QStringLiteral("Grand Theft Auto III/");
    TestEnv::writeFile(game + QStringLiteral("gta3.exe"), "MZ fake");
    TestEnv::writeFile(game + QStringLiteral("Data/HANDLING.CFG"), "; handling\r\n");
    reg::set(kDirPath, folderSet ? game : QString());
    const QString bin = f.env.rootDir() + QStringLiteral("bin/");
    PathGuard path(bin, {QStringLiteral("kate"), QStringLiteral("sh")});

    // The command is put in slot 2, and manualEditItem finds the item whose data is 2.
    shared().ManualEditCommands[2] = command;
    QAction *a = manualEditItem(f, 2);
    QVERIFY(a && a->isEnabled());
    a->trigger();

    QCOMPARE(f.status(), status.replace(QStringLiteral("<game>"), game));
    // The expected file is the path as it is spelled on disk.
    const QString file = game + QStringLiteral("Data/HANDLING.CFG");
    if (program.isEmpty()) {
        QCOMPARE(f.launcher.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
        QVERIFY(f.launcher.programs.isEmpty());
    } else if (program == QStringLiteral("-")) {
        QVERIFY(f.launcher.urls.isEmpty());
        QVERIFY(f.launcher.programs.isEmpty());
    } else {
        QVERIFY(f.launcher.urls.isEmpty());
        QCOMPARE(f.launcher.programs.size(), 1);
        // The program is the copy found on the fake PATH, with the data file as its only argument.
        QCOMPARE(f.launcher.programs[0].program, bin + program);
        QCOMPARE(f.launcher.programs[0].arguments, QStringList{file});
    }
}

void tst_externalprograms::failedOpeningIsReported_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("program"); // the fake program that does the work
    QTest::addColumn<int>("exitCode");
    // Each row gives the program, its exit code, the status right after the trigger, and the
    // status once the failure is reported.
    QTest::addColumn<QString>("startStatus"); // "" = the status stays as it was
    // What follows a failure; "<program>", "<game>" and "<bin>" stand for the folders.
    QTest::addColumn<QString>("failureStatus");

    const QString readme = QStringLiteral("Info: 'readme.txt' file opened.");
    QTest::newRow("readme") << "mnureadme" << "xdg-open" << 1 << readme
                            << "Error: Could not open '<program>readme.txt': 'xdg-open' ended with exit code 1.";
    // Exit code 0 is a success, so the status must stay at the start message.
    QTest::newRow("readme, opened") << "mnureadme" << "xdg-open" << 0 << readme << "";
    QTest::newRow("notes") << "mnunotes" << "xdg-open" << 4 << "Info: 'notes.txt' file opened."
                           << "Error: Could not open '<program>notes.txt': 'xdg-open' ended with exit code 4.";
    QTest::newRow("manual edit") << "manual:handling.cfg" << "xdg-open" << 3
                                 << "Info: 'handling.cfg' opened for editing."
                                 << "Error: Could not open '<game>data/handling.cfg': 'xdg-open' ended with exit code 3.";
    QTest::newRow("manual edit in a program") << "manual:handling.cfg > kate" << "kate" << 1
                                              << "Info: 'handling.cfg ' opened for editing in 'kate'."
                                              << "Error: Could not open '<game>data/handling.cfg': 'kate' ended with "
                                                 "exit code 1.";
    QTest::newRow("home page") << "mnusite" << "xdg-open" << 3 << ""
                               << "Error: Could not open 'http://tarnquill.example.org/?ref=1.2': 'xdg-open' ended "
                                  "with exit code 3.";
    QTest::newRow("web browser") << "mnurunbrowser" << "xdg-open" << 3 << ""
                                 << "Error: Could not open 'about:blank': 'xdg-open' ended with exit code 3.";
    QTest::newRow("explorer") << "mnurunexplorer" << "xdg-open" << 4 << ""
                              << "Error: Could not open '/': 'xdg-open' ended with exit code 4.";
    QTest::newRow("registry") << "mnurunregistry" << "xdg-open" << 3 << ""
                              << "Error: Could not open '<settings>': 'xdg-open' ended with exit code 3.";
    QTest::newRow("calculator") << "mnuruncalculator" << "kcalc" << 1 << ""
                                << "Error: Could not start '<bin>kcalc': 'kcalc' ended with exit code 1.";
    QTest::newRow("error report") << "mnuerrorreport" << "xdg-open" << 3 << "Info: Error report is complete."
                                  << "Error: Could not open '<program>error-report.txt': 'xdg-open' ended with "
                                     "exit code 3.";
    QTest::newRow("sorted list") << "mnulistvehiclemass" << "xdg-open" << 3
                                 << "Info: The 'mass' list has been made, saved and shown."
                                 << "Error: Could not open '<program>tempfile.txt': 'xdg-open' ended with exit code 3.";
}

void tst_externalprograms::failedOpeningIsReported()
{
    QFETCH(QString, item);
    QFETCH(QString, program);
    QFETCH(int, exitCode);
    QFETCH(QString, startStatus);
    QFETCH(QString, failureStatus);

    MainFixture f;
    // The real launcher runs the fake programs, so exit codes are reported as they really are.
    setLauncher(nullptr); // the real one, with the fake programs below
    // BROWSER and DEFAULT_BROWSER are cleared so they cannot name a program other than the fake
    // one. Each is put back on exit only if it was set.
    const auto browser = qgetenv("BROWSER");
    const auto defaultBrowser = qgetenv("DEFAULT_BROWSER");
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    const auto restoreBrowser = qScopeGuard([&] {
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        if (!defaultBrowser.isNull())
            qputenv("DEFAULT_BROWSER", defaultBrowser);
    });
    const QString bin = f.env.rootDir() + QStringLiteral("bin/");
    // A program that takes its time: the window must not wait for it. It
    // leaves a mark as it ends.
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QVERIFY(!sleep.isEmpty());
    const QString ended = f.env.rootDir() + QStringLiteral("ended");
    PathGuard path(bin, {program},
                   QStringLiteral("#!/bin/sh\n%1 0.8\n: > '%2'\nexit %3\n").arg(sleep, ended).arg(exitCode).toLatin1());
    // The error report and the sorted lists need the handling editor open first.
    if (item == QStringLiteral("mnuerrorreport") || item.startsWith(QStringLiteral("mnulist")))
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucse")));
    const QString before = f.status();

    QElapsedTimer clock;
    clock.start();
    if (item.startsWith(QStringLiteral("manual:"))) {
        shared().ManualEditCommands[2] = item.mid(7);
        QAction *a = manualEditItem(f, 2);
        QVERIFY(a);
        a->trigger();
    } else {
        QVERIFY(triggerAction(f.main.get(), item));
    }
    // Returning in under 700 ms, less than the script's sleep, shows the trigger did not wait for
    // the program.
    QVERIFY2(clock.elapsed() < 700, qPrintable(QString::number(clock.elapsed())));
    // The mark must not exist yet, so the program was still running when the trigger returned.
    QVERIFY(!QFile::exists(ended));
    QCOMPARE(f.status(), startStatus.isEmpty() ? before : startStatus);

    // The fake program's end is reported by the event loop.
    if (failureStatus.isEmpty()) {
        // After the program ends, 300 ms more lets the event loop handle its exit before the
        // status is checked again.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ended), 5000);
        QTest::qWait(300);
        QCOMPARE(f.status(), startStatus);
        return;
    }
    // The placeholders become the fixture's folders and the settings file.
    failureStatus.replace(QStringLiteral("<program>"), f.env.programDir())
        .replace(QStringLiteral("<game>"), f.env.gameDir())
        .replace(QStringLiteral("<bin>"), bin)
        .replace(QStringLiteral("<settings>"), f.env.settingsFile());
    // QTRY polls for up to 5 s while the event loop runs, giving time for the exit to be reported.
    QTRY_COMPARE_WITH_TIMEOUT(f.status(), failureStatus, 5000);
}

QTEST_MAIN(tst_externalprograms)
#include "tst_externalprograms.moc"
