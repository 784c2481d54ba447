// Start-up: title, info.ini check, game folder, switches, menu lists from
// info.ini, the command line and the settings written at start.
#include "platform/model/settings.h"
#include "shell/editorkind.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// Gathers the text of every action in the window that carries the given object name, in the order
// findChildren returns them. The lists read from info.ini create many actions under one shared
// name, so this yields one list's captions, and the tests compare them as ordered lists.
QStringList captions(frmmain *m, const char *name)
{
    QStringList out;
    for (QAction *a : m->findChildren<QAction *>(QLatin1String(name)))
        out << a->text();
    return out;
}

// The smallest info.ini the tests start from: CRLF line ends, a [main] section whose title,
// welcome and nodir texts each use $version, and a [statustext] section. Tests that need more
// append whole sections after it, as switches() and menuLists() do.
const QByteArray kBaseIni = "[main]\r\ntitle=Tarnquill $version and $version\r\nwelcome=Welcome $version\r\n"
                            "nodir=Set a folder for $version\r\n[statustext]\r\ninfo=Info\r\ninfocolour=0\r\n";
} // namespace

// Each slot builds its own main window, either by hand from a TestEnv, an info.ini and
// ScriptedDialogs before calling Form_Load, or through MainFixture, which starts it in one step.
class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void titleAndWelcome();
    void noGameFolder();
    void decimalComma();
    void missingIniEndsProgram();
    void switches_data();
    void switches();
    void menuLists();
    void shippedIniIsComplete();
    void commandLine_data();
    void commandLine();
    void editorSwitchWithoutGameFolder_data();
    void editorSwitchWithoutGameFolder();
    void everyMenuCaption();
    void lookupsMatchSearch();
};

void tst_startup::titleAndWelcome()
{
    TestEnv env;
    env.setGameFolder();
    // The game folder is set first, so this run takes the path with a folder; noGameFolder()
    // covers the other one.
    TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"), kBaseIni);
    ScriptedDialogs dialogs;
    frmmain m;
    QVERIFY(m.Form_Load());
    // Only the first "$version" is replaced.
    QCOMPARE(m.windowTitle(), QStringLiteral("Tarnquill V1.2 and $version"));
    // The welcome text is prefixed with the [statustext] info caption and ": ", and ends with a
    // period: "Welcome $version" shows as "Info: Welcome V1.2.".
    QCOMPARE(m.findChild<QLabel *>(QStringLiteral("lblstatus"))->text(), QStringLiteral("Info: Welcome V1.2."));
    QVERIFY(m.menu("mnueditor")->menuAction()->isEnabled());
    // A successful Form_Load records the program folder and the info.ini path in the settings;
    // missingIniEndsProgram() checks that a failed start records neither.
    QCOMPARE(reg::get(kTarnquillPath), env.programDir());
    QCOMPARE(reg::get(kTarnquillIni), env.programDir() + QStringLiteral("info.ini"));
}

void tst_startup::noGameFolder()
{
    // Passing false starts the fixture with no game folder, so the Editor menu is disabled and the
    // status shows the nodir text with the version filled in.
    MainFixture f(false);
    QVERIFY(f.started);
    QVERIFY(!f.main->menu("mnueditor")->menuAction()->isEnabled());
    QVERIFY(f.status().contains(QStringLiteral("Set your GTA3 folder first")));
    QVERIFY(f.status().contains(QStringLiteral("V1.2")));
    // Without a folder the folder item stays visible whatever direntry says.
    QVERIFY(f.main->item("mnusetdir")->isVisible());
}

void tst_startup::decimalComma()
{
    const QLocale before;
    // The version in the title follows the default locale, so under French it is written with a
    // comma: "V1,2".
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    {
        MainFixture f;
        QVERIFY(f.main->windowTitle().startsWith(QStringLiteral("Tarnquill V1,2")));
    }
    // The inner block destroys the window before the earlier locale is put back.
    QLocale::setDefault(before);
}

void tst_startup::missingIniEndsProgram()
{
    TestEnv env;
    env.setGameFolder();
    QFile::remove(env.programDir() + QStringLiteral("info.ini"));
    // Both files are removed before the start, so the comparison at the end shows that a failed
    // Form_Load writes no settings file.
    QFile::remove(env.settingsFile());
    const QByteArray settingsBefore = TestEnv::readFile(env.settingsFile());
    ScriptedDialogs dialogs;
    // The script expects exactly this message and answers it with Ok; allAnswered() then shows
    // that nothing else was scripted and left unused.
    dialogs.expectMessage(QStringLiteral("INI file was not found."), Answer::Ok);
    frmmain m;
    QVERIFY(!m.Form_Load());
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.seen.front().title, QStringLiteral("Error"));
    QCOMPARE(dialogs.seen.front().icon, MsgIcon::Critical);
    QCOMPARE(dialogs.seen.front().text,
             QStringLiteral("INI file was not found. Please download the program again or make sure \"info.ini\" "
                            "is in the applications directory."));
    QCOMPARE(reg::get(kTarnquillPath), QString());
    QCOMPARE(TestEnv::readFile(env.settingsFile()), settingsBefore);
}

void tst_startup::switches_data()
{
    // Each row is the body of an [options] section and the visibility expected for the folder
    // item, the Manual Edit menu and the programs menu.
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("setdir");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("programs");
    QTest::newRow("all on") << QByteArray("direntry=1\r\nmanualedit=1\r\nwinprograms=1\r\n") << true << true << true;
    // "0.0" reads as the number zero, so it counts as off just like "0".
    QTest::newRow("all zero") << QByteArray("direntry=0.0\r\nmanualedit=0\r\nwinprograms=0\r\n") << false << false
                              << false;
    QTest::newRow("missing counts as off") << QByteArray() << false << false << false;
    // Any nonzero number turns a switch on ("manualedit=2" shows the menu), while words such as
    // "yes" count as off.
    QTest::newRow("not a number counts as off") << QByteArray("direntry=yes\r\nmanualedit=2\r\nwinprograms=x\r\n")
                                                << false << true << false;
}

void tst_startup::switches()
{
    QFETCH(QByteArray, options);
    QFETCH(bool, setdir);
    QFETCH(bool, manual);
    QFETCH(bool, programs);
    TestEnv env;
    env.setGameFolder();
    // The row's lines follow an "[options]" header added after kBaseIni. With an empty row the
    // section is present but has no keys.
    TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"), kBaseIni + "[options]\r\n" + options);
    ScriptedDialogs dialogs;
    frmmain m;
    QVERIFY(m.Form_Load());
    // direntry controls the folder item together with its separator mnubreak3; winprograms
    // controls the programs menu together with mnubreak26.
    QCOMPARE(m.item("mnusetdir")->isVisible(), setdir);
    QCOMPARE(m.item("mnubreak3")->isVisible(), setdir);
    QCOMPARE(m.menu("mnumanualedit")->menuAction()->isVisible(), manual);
    QCOMPARE(m.menu("mnumiscwindows")->menuAction()->isVisible(), programs);
    QCOMPARE(m.item("mnubreak26")->isVisible(), programs);
    // Save All stays visible in every row, so the switches affect only their own items.
    QVERIFY(m.item("mnusaveall")->isVisible());
}

void tst_startup::menuLists()
{
    TestEnv env;
    env.setGameFolder();
    TestEnv::writeFile(env.programDir() + QStringLiteral("info.ini"),
                       kBaseIni
                           + "[colours]\r\n0=Hot Pink - 255, 20, 147\r\n1=Black-0,0,0\r\n3=Lost - 1,2,3\r\n"
                             "[original]\r\n0=Pale Banshee  -  1,1 - banshee car \r\n"
                             "[manualedit]\r\n0=Car Stats -   handling.cfg   >   notepad.exe\r\n1=weapon.dat\r\n"
                             "[pedcombinations]\r\n0=Only~Cops - cop, cop,cop,cop,cop,cop,cop,cop\r\n");
    ScriptedDialogs dialogs;
    frmmain m;
    QVERIFY(m.Form_Load());
    // The values parsed next to each caption live in the shared state. Each array is indexed by
    // the key number in info.ini, not by the position in the menu.
    const SharedState &s = shared();
    // A gap ends a list; blanks vanish from colours.
    QCOMPARE(captions(&m, "mnusetcolour"), (QStringList{"HotPink", "Black"}));
    QCOMPARE(s.ColourValues[0], QStringLiteral("255,20,147"));
    // Key 2 is missing, so the list stops after key 1. Slot 2 stays empty and "3=Lost" is never
    // read.
    QCOMPARE(s.ColourValues[2], QString());
    // " - " entries keep the caption's last letter, parts are trimmed.
    QCOMPARE(captions(&m, "mnuaddcol"), QStringList{"Pale Banshee"});
    // The line "Pale Banshee  -  1,1 - banshee car " splits at " - " into the caption and two
    // values, each trimmed: "1,1" and "banshee car".
    QCOMPARE(s.OriginalPresetA[0], QStringLiteral("1,1"));
    QCOMPARE(s.OriginalPresetB[0], QStringLiteral("banshee car"));
    // "~" is a blank in captions and names; written blanks vanish.
    QCOMPARE(captions(&m, "mnusetpeds"), QStringList{"Only Cops"});
    // "cop, cop,cop,…" loses its blanks and is stored as one comma-separated string.
    QCOMPARE(s.PedComboValues[0], QStringLiteral("cop,cop,cop,cop,cop,cop,cop,cop"));
    // Manual edit: blank runs collapse, ">" shows as "[", the command keeps its " > ".
    QCOMPARE(captions(&m, "mnuedit"), (QStringList{"Car Stats - handling.cfg [ notepad.exe ]", "weapon.dat"}));
    QCOMPARE(s.ManualEditCommands[0], QStringLiteral("handling.cfg > notepad.exe"));
    // An entry without " - " uses the whole line both as the caption and as the command.
    QCOMPARE(s.ManualEditCommands[1], QStringLiteral("weapon.dat"));
}

void tst_startup::shippedIniIsComplete()
{
    // The info.ini we ship starts the program with every feature on.
    MainFixture f;
    QVERIFY(f.started);
    QVERIFY(f.main->windowTitle().contains(QStringLiteral("V1.2")));
    QVERIFY(!f.main->windowTitle().contains(QStringLiteral("$version")));
    QVERIFY(f.status().startsWith(QStringLiteral("Info: Welcome")));
    QVERIFY(f.main->item("mnusetdir")->isVisible());
    QVERIFY(f.main->menu("mnumanualedit")->menuAction()->isVisible());
    QVERIFY(f.main->menu("mnumiscwindows")->menuAction()->isVisible());
    // Each list-driven menu must have at least two entries. The failure message names the list
    // that fell short.
    for (const char *list : {"mnusetpeds", "mnusetcolour", "mnuaddcol", "mnuedit"})
        QVERIFY2(captions(f.main.get(), list).size() >= 2, list);
    // The [lists] section is checked with ReadINI directly, since no menu checked here shows it.
    QVERIFY(!ReadINI(QStringLiteral("lists"), QStringLiteral("radio")).isEmpty());
    QVERIFY(!ReadINI(QStringLiteral("lists"), QStringLiteral("peds1")).isEmpty());
}

void tst_startup::commandLine_data()
{
    // A switch may begin with "/" or "-" and must match the whole command line with the same case.
    // So "/Minimize" and "/minimize now" leave the window as it is.
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("url");
    QTest::newRow("minimize") << "/minimize" << int(Qt::WindowMinimized) << "";
    QTest::newRow("maximize after dash") << "-maximize" << int(Qt::WindowMaximized) << "";
    QTest::newRow("case-sensitive") << "/Minimize" << int(Qt::WindowNoState) << "";
    QTest::newRow("two words match nothing") << "/minimize now" << int(Qt::WindowNoState) << "";
    QTest::newRow("empty") << "" << int(Qt::WindowNoState) << "";
    // The website switch does not change the window state. It hands one address with a ref query
    // to the fixture's launcher, which records it.
    QTest::newRow("website") << "/website" << int(Qt::WindowNoState) << "http://tarnquill.example.org/?ref=1.2";
}

void tst_startup::commandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(int, state);
    QFETCH(QString, url);
    MainFixture f(true, commandLine);
    // Only the minimised and maximised bits are compared, because windowState() can carry other
    // flags as well.
    QCOMPARE(int(f.main->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), state);
    if (url.isEmpty())
        QVERIFY(f.launcher.urls.isEmpty());
    else
        QCOMPARE(f.launcher.urls.value(0).toString(), url);
}

void tst_startup::editorSwitchWithoutGameFolder_data()
{
    // One row per editor switch, each written as "/" followed by the editor's name.
    QTest::addColumn<QString>("commandLine");
    for (const char *sw :
         {"carcoleditor", "pedgrpeditor", "pedstateditor", "defaultideeditor", "weaponeditor", "carstatseditor"})
        QTest::newRow(sw) << QStringLiteral("/") + QLatin1String(sw);
}

void tst_startup::editorSwitchWithoutGameFolder()
{
    // The Editor menu is disabled without a game folder; its switches open
    // nothing either, and say why.
    QFETCH(QString, commandLine);
    MainFixture f(false, commandLine);
    QVERIFY(f.started);
    QCOMPARE(f.status(), QStringLiteral("Error: Please set your GTA3 directory first."));
    QVERIFY(f.main->mdiArea()->subWindowList().isEmpty());
    // Each EditorInfo holds a pointer to a bool member of the shared state. Reading it through
    // shared().* shows that no editor was marked open.
    for (const EditorInfo &info : editorInfos())
        QVERIFY(!(shared().*(info.flag)));
}

void tst_startup::everyMenuCaption()
{
    MainFixture f;
    // Each entry gives an action's object name, its expected caption and its shortcut; an empty
    // QKeySequence means the item has no shortcut.
    const struct {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    } items[] = {
        {"mnufile", "&File", {}},
        {"mnusetdir", "Set GTA3 Directory", QKeySequence(Qt::Key_F5)},
        {"mnusaveall", "Save All", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuopenlog", "Open", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuclose", "Close", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnueditor", "&Editor", {}},
        {"mnucce", "Car Colours Editor", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {"mnuftw", "Flight/Track Viewer", QKeySequence(Qt::SHIFT | Qt::Key_F7)},
        {"mnumanualedit", "&Manual Edit", {}},
        {"mnuoptions", "&Options", {}},
        {"mnuwindows", "&Windows", {}},
        {"mnumax", "Maximize", QKeySequence(Qt::Key_F9)},
        {"mnumin", "Minimize", QKeySequence(Qt::Key_F11)},
        {"mnunormal", "Normal", QKeySequence(Qt::Key_F12)},
        {"mnucloseall", "Close All", {}},
        {"mnuhelp", "&Help", {}},
        {"mnureadme", "ReadMe", QKeySequence(Qt::Key_F1)},
        {"mnunotes", "User Notes", QKeySequence(Qt::Key_F6)},
        {"mnusite", "Tarnquill HomePage", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"mnusitefeedback", "FeedBack", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mnuopenzandrevo", "ZANDREVO!", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"mnuallfours", "Make Vehicles 4x4", {}},
        {"mnuallknockdown", "Make All \"One Hit KnockDown\"", {}},
        {"mnuenablejumprocket", "Enable Jumping With Rocket Launcher", {}},
    };
    for (const auto &it : items) {
        // item() returns null for an unknown name, so QVERIFY2 stops the test and names the
        // missing entry before it is dereferenced.
        QAction *a = f.main->item(it.name);
        QVERIFY2(a, it.name);
        QCOMPARE(a->text(), QString::fromUtf8(it.caption));
        QCOMPARE(a->shortcut(), it.shortcut);
    }
    // The war list's entries all share the object name mnuwargw. This checks how many there are
    // and that the last one comes last.
    QCOMPARE(f.main->findChildren<QAction *>(QStringLiteral("mnuwargw")).size(), 21);
    QCOMPARE(f.main->findChildren<QAction *>(QStringLiteral("mnuwargw")).last()->text(),
             QStringLiteral("Colombian Cartel vs South Side Hoods"));
    // The top-level menus in their order.
    QStringList top;
    // The actions of the menu bar carry their menus' object names, so this reads the top-level
    // order.
    for (QAction *a : f.main->menuBar()->actions())
        top << a->objectName();
    QCOMPARE(top, (QStringList{"mnufile", "mnueditor", "mnumanualedit", "mnuoptions", "mnuwindows", "mnuhelp"}));
}

void tst_startup::lookupsMatchSearch()
{
    // item() and menu() find what a search of the whole window finds, also
    // for names that the lists from info.ini repeat.
    MainFixture f;
    // More than one match for mnusetcolour proves that the list really repeats a name. Repeated
    // names are the case where item() must return the same first match that findChild returns.
    QVERIFY(f.main->findChildren<QAction *>(QStringLiteral("mnusetcolour")).size() > 1);
    int named = 0;
    for (QAction *a : f.main->findChildren<QAction *>()) {
        // item() and menu() take a const char*, so the name is converted to Latin-1 bytes first.
        const QByteArray name = a->objectName().toLatin1();
        if (name.isEmpty())
            continue;
        ++named;
        QCOMPARE(f.main->item(name.constData()), f.main->findChild<QAction *>(a->objectName()));
    }
    // The count guards against a search that finds almost nothing and so passes trivially.
    QVERIFY(named > 150);
    for (QMenu *m : f.main->findChildren<QMenu *>()) {
        const QByteArray name = m->objectName().toLatin1();
        if (!name.isEmpty())
            QCOMPARE(f.main->menu(name.constData()), f.main->findChild<QMenu *>(m->objectName()));
    }
    QCOMPARE(f.main->item("nosuchitem"), nullptr);
    // An action's name is no menu's name, so menu() for an action name returns null.
    QCOMPARE(f.main->menu("mnusaveall"), nullptr);
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
