// Opening, saving and closing editors through the main window, with a small
// editor of our own standing in for the real ones.
#include "shell/editorwindow.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
// Shared by every test in the process. Fixture clears it on construction, so each test compares
// only its own entries, as an ordered list such as {"load handling", "save handling"}.
QStringList journal; // what the test editors did, in order

// An editor whose load and save only append a line to journal. Its failures are set per instance:
// failLoading at construction, and saveFails and refusal once the window is open.
class TestEditor : public EditorWindow
{
public:
    // kind picks the shared open flag that openFlag hands out. name goes into the window title,
    // every journal line and the close question, and tests match dialogs on text such as "closing
    // weapons".
    TestEditor(EditorKind kind, QString name, bool failLoading)
        : m_kind(kind)
        , m_name(std::move(name))
        , m_fail(failLoading)
    {
        setWindowTitle(m_name);
    }
    // The journal line is written before anything can fail, so a failed load still leaves "load
    // <name>" behind.
    void LoadFile() override
    {
        journal << QStringLiteral("load ") + m_name;
        // Events queued so far are handled while the load is still in progress, so the main window
        // is exercised with work pending in the middle of an open.
        QCoreApplication::processEvents(); // as the file readers do once a line
        if (m_fail)
            failLoad(QStringLiteral("File not found: ") + m_name);
    }
    // RootFolder is true for the Save To Root items (journal "root <name>") and false for ordinary
    // saves. The result is simply !saveFails. An empty refusal fails with no status message, which
    // Save All then reports by file name alone.
    bool SaveFile(bool RootFolder) override
    {
        journal << (RootFolder ? QStringLiteral("root ") : QStringLiteral("save ")) + m_name;
        // Tests set saveFails from refusal != "-", so the "-" marker never gets here with
        // saveFails true.
        if (saveFails && !refusal.isEmpty())
            ShowStatus(QStringLiteral("error"), refusal);
        return !saveFails;
    }
    bool saveFails = false;
    QString refusal; // the error a failing save shows

protected:
    // editorInfo(m_kind).flag is a member pointer into shared(). For Weapon that is
    // shared().WeaponEditorOpen, which tests see set on open and cleared on close.
    bool &openFlag() override { return shared().*(editorInfo(m_kind).flag); }
    // Dialog expectations match a part of this text, for example "closing handling". Rewording it
    // changes what expectMessage calls must pass.
    QString saveQuestion() const override { return QStringLiteral("Save changes before closing ") + m_name + u'?'; }

private:
    EditorKind m_kind;
    QString m_name;
    bool m_fail;
};

// A MainFixture whose main window gets one TestEditor factory per editor kind.
struct Fixture : MainFixture {
    Fixture()
    {
        // journal is global, so without this a previous test's lines would leak into the
        // comparisons.
        journal.clear();
        // Pairs each kind with the short name used in journal lines and dialog matches. Note that
        // CarStats is "handling" and Ide is "ide".
        const std::pair<EditorKind, const char *> kinds[] = {
            {EditorKind::CarCol, "colours"}, {EditorKind::Ide, "ide"},       {EditorKind::PedGroup, "pedgroups"},
            {EditorKind::PedStats, "pedstats"}, {EditorKind::Weapon, "weapons"}, {EditorKind::CarStats, "handling"}};
        for (const auto &[kind, name] : kinds) {
            // The init-captures copy the structured bindings, which a lambda cannot capture
            // directly before C++20. Capturing this means failing is read when an editor is
            // created, not when the factory is registered. Tests can therefore add to failing
            // after the fixture exists.
            main->registerEditor(kind, [this, kind = kind, name = QString::fromLatin1(name)] {
                return new TestEditor(kind, name, failing.contains(name));
            });
        }
    }
    // Triggers the named menu item through triggerAction and passes on its result, so tests wrap
    // the call in QVERIFY.
    bool open(const char *item) { return triggerAction(main.get(), QLatin1String(item)); }
    // Reads the enabled state the main window holds right now, without opening any menu first.
    bool enabled(const char *name)
    {
        QAction *a = main->item(name);
        return a->isEnabled();
    }
    // Names from the kinds table whose editors fail their load. The list is consulted at every
    // editor creation.
    QStringList failing;
};
} // namespace

class tst_lifecycle : public QObject
{
    Q_OBJECT
private slots:
    void everyEditorIsOffered();
    void openingSetsFlagAndMenus();
    void failedLoadEndsClosed();
    void saveItemsCallTheEditor();
    void saveAllOrder();
    void saveAllWithNothingOpen();
    void saveAllNamesWhatFailed_data();
    void saveAllNamesWhatFailed();
    void shortcutsFollowTheEditors();
    void scriptedDialogsFailOnPromptNeverAsked();
    void saveToRootHelp();
    void closeAllCancelAndNo();
    void closeQuestionYesSavesFirst();
    void failedSaveKeepsWindowOpen();
    void closeKeepsProgramOnCancel();
    void minimizeAllAndWindowList();
    void reopenRightAfterClosing();
};

// Uses a plain MainFixture with no editors registered. After the Editor menu opens, each
// editorInfos() entry's item must be enabled, and the item name doubles as the failure message.
void tst_lifecycle::everyEditorIsOffered()
{
    MainFixture f;
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    for (const EditorInfo &info : editorInfos())
        QVERIFY2(f.main->item(info.editorItem)->isEnabled(), info.editorItem);
}

void tst_lifecycle::openingSetsFlagAndMenus()
{
    Fixture f;
    // "mnuwse" opens the Weapon kind, named "weapons" in the journal.
    QVERIFY(f.open("mnuwse"));
    QVERIFY(shared().WeaponEditorOpen);
    QCOMPARE(journal, QStringList{"load weapons"});
    QCOMPARE(f.status(), QStringLiteral("Info: Loaded Weapon Stat Editor."));
    // An open editor's own opener is disabled, while the other openers, such as mnucce, stay on.
    QVERIFY(!f.enabled("mnuwse"));
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(!f.enabled("mnuwse"));
    QVERIFY(f.enabled("mnucce"));
    openMenu(f.main.get(), QStringLiteral("mnufile"));
    // The Save submenu turns on once any editor is open. Inside it, only the open editor's item is
    // enabled.
    QVERIFY(f.main->menu("mnusave")->menuAction()->isEnabled());
    openMenu(f.main.get(), QStringLiteral("mnusave"));
    QVERIFY(f.enabled("mnusaveweaponstats"));
    QVERIFY(!f.enabled("mnusavecarcols"));
    openMenu(f.main.get(), QStringLiteral("mnuoptions"));
    // The Options submenus follow the same rule, per editor.
    QVERIFY(f.main->menu("mnuoptwse")->menuAction()->isEnabled());
    QVERIFY(!f.main->menu("mnuoptcse")->menuAction()->isEnabled());
}

void tst_lifecycle::failedLoadEndsClosed()
{
    Fixture f;
    // Added before opening, so the factory builds a TestEditor that calls failLoad.
    f.failing << QStringLiteral("colours");
    QVERIFY(f.open("mnucce"));
    QCOMPARE(f.status(), QStringLiteral("Error: File not found: colours."));
    QVERIFY(!shared().CarColEditorOpen);
    // QTRY_VERIFY keeps the event loop running while it polls, so the sub-window may disappear
    // after open returns.
    QTRY_VERIFY(f.main->mdiArea()->subWindowList().isEmpty());
    QVERIFY(f.dialogs.seen.isEmpty()); // no save question
    // The menus are put right when they open.
    openMenu(f.main.get(), QStringLiteral("mnueditor"));
    QVERIFY(f.enabled("mnucce"));
    openMenu(f.main.get(), QStringLiteral("mnufile"));
    QVERIFY(!f.main->menu("mnusave")->menuAction()->isEnabled());
    QVERIFY(!f.enabled("mnusaveall"));
}

void tst_lifecycle::saveItemsCallTheEditor()
{
    Fixture f;
    QVERIFY(f.open("mnucse"));
    // The Save item calls SaveFile(false) and the Save To Root item calls SaveFile(true), giving
    // "save handling" then "root handling".
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusavecarstats")));
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnustrcarstats")));
    QCOMPARE(journal, (QStringList{"load handling", "save handling", "root handling"}));
}

void tst_lifecycle::saveAllOrder()
{
    Fixture f;
    // Opened in one order, but Save All saves in its own fixed order, pedstats first and handling
    // last, whatever the order of opening.
    for (const char *opener : {"mnucse", "mnuwse", "mnucce", "mnupse", "mnudie", "mnupge"})
        QVERIFY(f.open(opener));
    // Drops the six load lines so that only the saves are compared.
    journal.clear();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    QCOMPARE(journal,
             (QStringList{"save pedstats", "save pedgroups", "save colours", "save ide", "save weapons", "save handling"}));
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));
}

void tst_lifecycle::saveAllWithNothingOpen()
{
    Fixture f;
    // The shortcut before the File menu ever opened: nothing to save, still reported.
    f.main->item("mnusaveall")->trigger();
    QVERIFY(journal.isEmpty());
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));
    openMenu(f.main.get(), QStringLiteral("mnufile"));
    QVERIFY(!f.enabled("mnusaveall"));
}

void tst_lifecycle::saveAllNamesWhatFailed_data()
{
    // The refusals each failing editor shows ("-" saves, "" fails without a
    // word), in the Save All order colours, weapons, handling.
    QTest::addColumn<QStringList>("refusals");
    // Each row gives one refusal per editor, in the order CarCol, Weapon, CarStats, and the status
    // expected after Save All.
    QTest::addColumn<QString>("status");
    const QString weapon =
        QStringLiteral("'/g/data/weapon.dat' was not saved: weapon 'Unarmed' [0], Damage (column G) is empty");
    // A refusal that already names its file is quoted whole.
    QTest::newRow("one reason in full") << QStringList{"-", weapon + u'.', "-"}
                                        << QStringLiteral("Error: Not all files were saved: ") + weapon + u'.';
    // A refusal without a file name gets "'weapon.dat' was not saved: " put in front of it.
    QTest::newRow("reason without the file's name")
        << QStringList{"-", "Damage is empty", "-"}
        << "Error: Not all files were saved: 'weapon.dat' was not saved: Damage is empty.";
    // An empty refusal yields only the file-name sentence, here "'handling.cfg' was not saved."
    QTest::newRow("silent failure") << QStringList{"-", "-", ""}
                                    << "Error: Not all files were saved: 'handling.cfg' was not saved.";
    // With several failures, the first is given in full, then "and 2 more: " follows, with the
    // rest joined by "; ".
    QTest::newRow("three, the first in full")
        << QStringList{"Cannot save 'carcols.dat': no colours", weapon, ""}
        << QStringLiteral("Error: Not all files were saved: Cannot save 'carcols.dat': no colours; and 2 more: ") +
               weapon + QStringLiteral("; 'handling.cfg' was not saved.");
}

void tst_lifecycle::saveAllNamesWhatFailed()
{
    QFETCH(QStringList, refusals);
    QFETCH(QString, status);
    Fixture f;
    // Indexes refusals in Save All order. The opening order below differs on purpose, so a row's
    // index follows kinds and not the order of opening.
    const EditorKind kinds[] = {EditorKind::CarCol, EditorKind::Weapon, EditorKind::CarStats};
    for (const char *opener : {"mnucse", "mnuwse", "mnucce"})
        QVERIFY(f.open(opener));
    for (int i = 0; i < 3; ++i) {
        auto *e = static_cast<TestEditor *>(f.main->editor(kinds[i]));
        // "-" marks an editor that saves. Any other value, the empty string included, makes its
        // save fail.
        e->saveFails = refusals[i] != QStringLiteral("-");
        e->refusal = refusals[i];
    }
    journal.clear();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnusaveall")));
    // Every editor was still asked; the status carries why each failed.
    QCOMPARE(journal, (QStringList{"save colours", "save weapons", "save handling"}));
    QCOMPARE(f.status(), status);
    // Clean-up: each close question is answered No, so Close All closes all three without saving
    // again.
    f.dialogs.expectMessage(QStringLiteral("closing colours"), Answer::No);
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    f.dialogs.expectMessage(QStringLiteral("closing handling"), Answer::No);
    QVERIFY(f.main->mnucloseall_Click());
}

void tst_lifecycle::shortcutsFollowTheEditors()
{
    // The keys act as the menus would show their items at that moment, not
    // as they were the last time a menu dropped down.
    Fixture f;
    f.failing << QStringLiteral("colours");
    // Key clicks only reach shortcuts once the main window is active. The wait makes sure it is
    // before any key is sent.
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    const auto key = [&f](Qt::Key k, Qt::KeyboardModifier m) { QTest::keyClick(f.main.get(), k, m); };
    // This leaves Save All showing as disabled. The Ctrl+S below must still act, because the
    // editor opened in between.
    openMenu(f.main.get(), QStringLiteral("mnufile")); // nothing open: Save All disabled

    // Shift+F6 opens the weapon editor, and Ctrl+S is Save All, which saves it.
    key(Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(shared().WeaponEditorOpen);
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(journal, (QStringList{"load weapons", "save weapons"}));
    QCOMPARE(f.status(), QStringLiteral("Info: All files saved."));

    // A failed load leaves its Save item off and its key on.
    key(Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(!shared().CarColEditorOpen);
    QVERIFY(!f.enabled("mnusavecarcols"));
    QVERIFY(!f.enabled("mnustrcarcols"));
    QVERIFY(f.enabled("mnucce"));
    QVERIFY(f.enabled("mnusaveweaponstats"));
    // The weapon Restore item is off while that editor is open and comes back on after it closes.
    QVERIFY(!f.enabled("mnurestoreweaponstats"));

    // Closed, its key opens it again; with nothing open Ctrl+S is off, as File shows it.
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    // closeWindow returns true once No is answered.
    QVERIFY(f.main->editor(EditorKind::Weapon)->closeWindow());
    QVERIFY(!f.enabled("mnusaveall"));
    QVERIFY(f.enabled("mnurestoreweaponstats"));
    QVERIFY(!f.main->menu("mnuoptwse")->menuAction()->isEnabled());
    journal.clear();
    // With nothing open, Ctrl+S saves nothing, so the journal stays empty.
    key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(journal.isEmpty());
    key(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(journal, QStringList{"load weapons"});
    QVERIFY(f.main->menu("mnuoptwse")->menuAction()->isEnabled());
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    QVERIFY(f.main->mnucloseall_Click());
}

// Checks ScriptedDialogs itself, using a queued input box that no code ever asks for.
void tst_lifecycle::scriptedDialogsFailOnPromptNeverAsked()
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("asked"), Answer::Yes);
    dialogs.expectInput(QStringLiteral("never"), QStringLiteral("x"));
    // The message question contains the queued text "asked", so it consumes that expectation and
    // returns the queued Yes.
    QCOMPARE(dialogs.message(QStringLiteral("asked?"), {}, MsgIcon::None, MsgButtons::YesNo, Answer::Yes), Answer::Yes);
    // With Continue, the next failing check is recorded as an expected failure and the test goes
    // on.
    QEXPECT_FAIL("", "the queued input box was never asked", Continue);
    QVERIFY(!dialogs.verifyAllAsked());
    QVERIFY(dialogs.allAnswered());
}

void tst_lifecycle::saveToRootHelp()
{
    Fixture f;
    // Opening the Save To Root menu shows a help message. The expected path is built from
    // env.rootDir(), so it follows whatever folder the test environment sets up.
    openMenu(f.main.get(), QStringLiteral("mnustr"));
    // The root of drive C is the stand-in folder here, named by its real path.
    QCOMPARE(f.status(), QStringLiteral("Help: Using 'Save To Root' options will save to '") + f.env.rootDir()
                             + QStringLiteral("file.name' instead of your GTA3 data directory."));
}

void tst_lifecycle::closeAllCancelAndNo()
{
    Fixture f;
    QVERIFY(f.open("mnuwse"));
    QVERIFY(f.open("mnupse"));
    // Close All asks the ped stats editor first, then the weapon editor.
    f.dialogs.expectMessage(QStringLiteral("closing pedstats"), Answer::Cancel);
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnucloseall")));
    QVERIFY(f.dialogs.allAnswered());
    QVERIFY(shared().PedEditorOpen);
    QVERIFY(!shared().WeaponEditorOpen);
    QVERIFY(!journal.contains(QStringLiteral("save weapons")));
    // The single sub-window left is the ped stats editor.
    QTRY_COMPARE(f.main->mdiArea()->subWindowList().size(), 1);
    // The first dialog shown was the close question: titled Prompt, with Yes, No and Cancel, an
    // exclamation icon and Yes as the default.
    QCOMPARE(f.dialogs.seen.front().title, QStringLiteral("Prompt"));
    QCOMPARE(f.dialogs.seen.front().buttons, MsgButtons::YesNoCancel);
    QCOMPARE(f.dialogs.seen.front().icon, MsgIcon::Exclamation);
    QCOMPARE(f.dialogs.seen.front().defaultButton, Answer::Yes);
    // Asked again, No closes it without saving.
    f.dialogs.expectMessage(QStringLiteral("closing pedstats"), Answer::No);
    QVERIFY(f.main->mnucloseall_Click());
    QVERIFY(!shared().PedEditorOpen);
    QVERIFY(!journal.contains(QStringLiteral("save pedstats")));
}

void tst_lifecycle::closeQuestionYesSavesFirst()
{
    Fixture f;
    QVERIFY(f.open("mnucse"));
    // Yes runs SaveFile(false) before closing, so "save handling" follows the load.
    f.dialogs.expectMessage(QStringLiteral("closing handling"), Answer::Yes);
    QVERIFY(f.main->editor(EditorKind::CarStats)->closeWindow());
    QCOMPARE(journal, (QStringList{"load handling", "save handling"}));
    QVERIFY(!shared().CarStatsEditorOpen);
}

void tst_lifecycle::failedSaveKeepsWindowOpen()
{
    Fixture f;
    QVERIFY(f.open("mnucse"));
    static_cast<TestEditor *>(f.main->editor(EditorKind::CarStats))->saveFails = true;
    f.dialogs.expectMessage(QStringLiteral("closing handling"), Answer::Yes);
    // A failed save makes closeWindow return false. The window and its open flag both stay.
    QVERIFY(!f.main->editor(EditorKind::CarStats)->closeWindow());
    QVERIFY(shared().CarStatsEditorOpen);
    QVERIFY(f.main->editor(EditorKind::CarStats));
    // No then closes it, changes dropped.
    f.dialogs.expectMessage(QStringLiteral("closing handling"), Answer::No);
    QVERIFY(f.main->editor(EditorKind::CarStats)->closeWindow());
    QVERIFY(!shared().CarStatsEditorOpen);
    QCOMPARE(journal, (QStringList{"load handling", "save handling"}));
}

void tst_lifecycle::closeKeepsProgramOnCancel()
{
    Fixture f;
    // Counts quitRequested emissions from the main window.
    QSignalSpy quit(f.main.get(), &frmmain::quitRequested);
    QVERIFY(f.open("mnuwse"));
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::Cancel);
    // mnuclose asks every open editor first. Cancel stops the request, so quitRequested is not
    // emitted.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuclose")));
    QCOMPARE(quit.count(), 0);
    QVERIFY(shared().WeaponEditorOpen);
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    // Answering No lets the close go through, with one emission.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuclose")));
    QCOMPARE(quit.count(), 1);
    QVERIFY(!shared().WeaponEditorOpen);
}

// The window list is made of the checkable actions in mnuwindows. They are numbered "&1", "&2" in
// opening order.
void tst_lifecycle::minimizeAllAndWindowList()
{
    Fixture f;
    QVERIFY(f.open("mnuwse"));
    QVERIFY(f.open("mnucce"));
    openMenu(f.main.get(), QStringLiteral("mnuwindows"));
    QStringList listed;
    for (QAction *a : f.main->menu("mnuwindows")->actions())
        if (a->isCheckable())
            listed << a->text();
    QCOMPARE(listed, (QStringList{"&1 weapons", "&2 colours"}));
    // A window the player hid is not offered.
    f.main->editor(EditorKind::Weapon)->parentWidget()->hide();
    openMenu(f.main.get(), QStringLiteral("mnuwindows"));
    listed.clear();
    for (QAction *a : f.main->menu("mnuwindows")->actions())
        if (a->isCheckable())
            listed << a->text();
    QCOMPARE(listed, (QStringList{"&1 colours"}));
    // Shown again first, so Minimize All has every sub-window to minimize.
    f.main->editor(EditorKind::Weapon)->parentWidget()->show();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuminimize")));
    for (QMdiSubWindow *sub : f.main->mdiArea()->subWindowList())
        QVERIFY(sub->isMinimized());
    // Close All asks colours before weapons, the reverse of the order of opening.
    f.dialogs.expectMessage(QStringLiteral("closing colours"), Answer::No);
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    QVERIFY(f.main->mnucloseall_Click());
}

void tst_lifecycle::reopenRightAfterClosing()
{
    // The closed window is deleted later; opening again at once must not reuse it.
    Fixture f;
    QVERIFY(f.open("mnuwse"));
    // QPointer becomes null once the widget is deleted, which the QTRY_VERIFY below waits for.
    QPointer<EditorWindow> first = f.main->editor(EditorKind::Weapon);
    f.dialogs.expectMessage(QStringLiteral("closing weapons"), Answer::No);
    QVERIFY(first->closeWindow());
    // editor() is already null straight after the close, even though the widget has not been
    // deleted yet.
    QVERIFY(!f.main->editor(EditorKind::Weapon));
    QVERIFY(f.open("mnuwse"));
    QVERIFY(shared().WeaponEditorOpen);
    EditorWindow *second = f.main->editor(EditorKind::Weapon);
    QVERIFY(second && second != first);
    QTRY_VERIFY(!first);
    // Each open makes a fresh TestEditor, hence two load lines.
    QCOMPARE(journal, (QStringList{"load weapons", "load weapons"}));
}

QTEST_MAIN(tst_lifecycle)
#include "tst_lifecycle.moc"
