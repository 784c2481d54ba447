// The child windows in the main window's workspace, with the real editors:
// minimizing and restoring them, Tile All and Cascade All, where the comment
// windows open, a workspace that gets smaller, the Windows list and a
// maximized window beside the fixed-size editors.
#include "platform/twips.h"
#include "shell/editors.h"
#include "shell/editorwindow.h"
#include "shell/model/shared.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
QMdiSubWindow *subOf(const QWidget *w)
{
    // Only a direct parent counts: the result is null when w is null or when w's parent widget is
    // not a QMdiSubWindow. Callers that go on to use the result check it with QVERIFY first.
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

// The title bar as the sub-window draws it (a 4-pixel border around it).
QStyleOptionTitleBar titleBar(const QMdiSubWindow *sub)
{
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    // SC_All asks for every sub-control, so subControlRect can give a rectangle for any button the
    // style lays out.
    opt.subControls = QStyle::SC_All;
    // The flags and the state decide which buttons the style draws. For example, a minimized
    // window gets a restore button where a normal one has its minimize button.
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.text = sub->windowTitle();
    const int border = 4;
    // A minimized sub-window is all caption, so its bar is the height less the top and bottom
    // borders. Otherwise the top contents margin holds the caption plus the top border. Example: a
    // top margin of 30 gives a 26-pixel bar that starts at y = 4.
    const int height = sub->isMinimized() ? sub->height() - 2 * border : sub->contentsMargins().top() - border;
    opt.rect = QRect(border, border, sub->width() - 2 * border, height);
    return opt;
}

QRect titleBarPart(const QMdiSubWindow *sub, QStyle::SubControl part)
{
    const QStyleOptionTitleBar opt = titleBar(sub);
    // The rectangle is in the sub-window's own coordinates. It is empty when the style lays out no
    // such part for these flags and this state.
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, part, sub);
}

// Presses a button of the title bar with the mouse.
bool clickTitleBar(QMdiSubWindow *sub, QStyle::SubControl button)
{
    const QRect r = titleBarPart(sub, button);
    // Fails when the button is absent or clipped by the window's edge, so the caller's QVERIFY
    // fails instead of clicking on empty space.
    if (r.isEmpty() || !sub->rect().contains(r))
        return false;
    // The pointer moves onto the button before the press and release, in the order a real click
    // takes.
    QTest::mouseMove(sub, r.center());
    QTest::mousePress(sub, Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(sub, Qt::LeftButton, {}, r.center());
    return true;
}

// The editor an Editor item opens.
EditorKind kindOf(const QString &opener)
{
    // The two lists run in step: openers[i] opens kinds[i].
    const QStringList openers = {"mnucce", "mnucse", "mnudie", "mnupge", "mnupse", "mnuwse", "mnuftw"};
    const EditorKind kinds[] = {EditorKind::CarCol,   EditorKind::CarStats, EditorKind::Ide,
                                EditorKind::PedGroup, EditorKind::PedStats, EditorKind::Weapon,
                                EditorKind::FlightViewer};
    // indexOf gives -1 for a name that is not listed, and max lifts it to 0. So any other opener,
    // such as "mnuopenlog", maps to CarCol. Callers pass only editor openers here.
    return kinds[std::max<qsizetype>(0, openers.indexOf(opener))];
}

// Every editor, the path viewer and the log, as their Editor and File items open them.
constexpr const char *kOpeners[] = {"mnucce", "mnucse", "mnudie", "mnupge", "mnupse", "mnuwse", "mnuftw", "mnuopenlog"};

// The workspace's windows that can neither be seen whole nor scrolled to.
QString windowsOutOfReach(const frmmain &main)
{
    // Pending layouts settle first, so the geometries and scroll bars read below are current.
    settleLayouts();
    const QMdiArea *area = main.mdiArea();
    // Gives how far the view can still scroll each way from where it is: minimum − value (zero or
    // less) and maximum − value (zero or more). Example: value 50 on a 0..200 bar gives (−50,
    // 150). A hidden bar gives (0, 0).
    const auto reach = [](const QScrollBar *bar) {
        return bar->isVisible() ? std::pair(bar->minimum() - bar->value(), bar->maximum() - bar->value())
                                : std::pair(0, 0);
    };
    const auto [left, right] = reach(area->horizontalScrollBar());
    const auto [top, bottom] = reach(area->verticalScrollBar());
    // Widening the viewport rectangle by those reaches gives the area that scrolling can bring
    // into view.
    const QRect reachable = area->viewport()->rect().adjusted(left, top, right, bottom);
    QStringList out;
    for (QMdiSubWindow *sub : area->subWindowList()) {
        // A window counts when it is hidden or when any part of it lies outside that area.
        // Sub-window geometry is in viewport coordinates, the same as the rectangle.
        if (!sub->isVisible() || !reachable.contains(sub->geometry()))
            out << describeSubWindow(sub);
    }
    // The result is empty when every window is reachable. Tests compare it with QString(), so a
    // failure prints the names of the windows out of reach.
    return out.join(QStringLiteral("; "));
}

// The windows whose caption another window in front of them covers.
QString coveredCaptions(const frmmain &main)
{
    // StackingOrder runs from back to front, so every window after index i is in front of window
    // i.
    const QList<QMdiSubWindow *> stack = main.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QStringList out;
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const QMdiSubWindow *sub = stack[i];
        // Hidden and minimized windows are not checked for a covered caption.
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        // The caption strip is the window's full width at its top, as tall as the top contents
        // margin, which takes in the title bar and the border.
        const QRect caption(sub->pos(), QSize(sub->width(), sub->contentsMargins().top()));
        // Only windows in front of this one are checked. Each covering pair is reported once, with
        // the window behind named first.
        for (qsizetype j = i + 1; j < stack.size(); ++j) {
            if (stack[j]->isVisible() && stack[j]->geometry().intersects(caption))
                out << describeSubWindow(sub) + QStringLiteral(" under ") + describeSubWindow(stack[j]);
        }
    }
    return out.join(QStringLiteral("; "));
}

// Picks the window whose caption is `title` in the Windows menu's list.
bool pickFromWindowsList(frmmain &main, const QString &title)
{
    // The menu is opened as a player would open it, before its actions are read.
    openMenu(&main, QStringLiteral("mnuwindows"));
    for (QAction *a : main.menu("mnuwindows")->actions()) {
        // Window entries are the checkable actions. Matching the end of the text ignores anything
        // before the title, and the first match is the one triggered.
        if (a->isCheckable() && a->text().endsWith(title)) {
            a->trigger();
            // Settles after the pick, so the caller reads the geometry and focus that result from
            // it.
            settleLayouts();
            return true;
        }
    }
    return false;
}

// Starts the program again with the main window at `size` (none: as it
// starts) and the command line `switchText`, as a player's start does.
void restart(MainFixture &f, QSize size, const QString &switchText)
{
    // The old window goes first, then the shared state is cleared, and only then is a new window
    // built. Each restart therefore begins as a fresh program.
    f.main.reset();
    resetShared();
    f.main = std::make_unique<frmmain>();
    // An invalid (default) QSize leaves the window at the size it starts with.
    if (size.isValid())
        f.main->resize(size);
    // The command line is set before Form_Load and show, so its switch takes effect as the program
    // starts.
    f.main->setCommandLine(switchText);
    installEditors(*f.main);
    // QVERIFY in a void helper returns only from the helper on failure. The failure is recorded,
    // but the calling test goes on.
    QVERIFY(f.main->Form_Load());
    f.main->show();
}
} // namespace

// Every slot with a matching _data slot runs once for each row that slot adds.
class tst_childwindows : public QObject
{
    Q_OBJECT
private slots:
    void minimizedWindowComesBack_data();
    void minimizedWindowComesBack();
    void restoredEditorTakesItsNewSize();
    void arrangingKeepsTheMainWindowAndEveryWindowInView_data();
    void arrangingKeepsTheMainWindowAndEveryWindowInView();
    void commentWindowOpensBesideItsEditor_data();
    void commentWindowOpensBesideItsEditor();
    void smallerWorkspaceKeepsEveryWindowWithinReach_data();
    void smallerWorkspaceKeepsEveryWindowWithinReach();
    void windowPickedFromTheListComesIntoView_data();
    void windowPickedFromTheListComesIntoView();
    void fixedWindowIsNeverMaximized_data();
    void fixedWindowIsNeverMaximized();
};

void tst_childwindows::minimizedWindowComesBack_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    // Stored as an int column and turned back into EditorKind when fetched.
    QTest::addColumn<bool>("minimizeAll"); // else its own minimize button
    QTest::addColumn<bool>("fromList");    // else its restore button
    const struct {
        const char *opener;
        EditorKind kind;
    } windows[] = {{"mnucce", EditorKind::CarCol},   {"mnucse", EditorKind::CarStats}, {"mnudie", EditorKind::Ide},
                   {"mnupge", EditorKind::PedGroup}, {"mnupse", EditorKind::PedStats}, {"mnuwse", EditorKind::Weapon},
                   {"mnuftw", EditorKind::FlightViewer}};
    // Two rows per editor: the minimize button paired with a restore from the Windows list, and
    // Minimize All paired with the restore button. Both ways in and both ways out are covered
    // across the rows.
    for (const auto &w : windows) {
        QTest::addRow("%s, its button, the Windows list", w.opener) << w.opener << int(w.kind) << false << true;
        QTest::addRow("%s, Minimize All, its restore button", w.opener) << w.opener << int(w.kind) << true << false;
    }
}

void tst_childwindows::minimizedWindowComesBack()
{
    QFETCH(QString, opener);
    QFETCH(int, kind);
    QFETCH(bool, minimizeAll);
    QFETCH(bool, fromList);

    MainFixture f;
    // A fixed main window size gives every row the same workspace.
    f.main->resize(1024, 768);
    QVERIFY(triggerAction(f.main.get(), opener));
    EditorWindow *e = f.main->editor(EditorKind(kind));
    QMdiSubWindow *sub = subOf(e);
    QVERIFY(sub);
    settleLayouts();
    // The normal size is read after settling and compared once the window is restored.
    const QSize normalSize = sub->size();

    if (minimizeAll)
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuminimize")));
    else
        QVERIFY(clickTitleBar(sub, QStyle::SC_TitleBarMinButton));
    settleLayouts();
    QVERIFY(sub->isMinimized());
    // A caption bar in view with room for the caption and the restore button.
    QCOMPARE(f.windowsOutOfView(), QString());
    // The minimized bar must be at least as wide as the style's width for a minimized sub-window.
    QVERIFY2(sub->width() >= sub->style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth, nullptr, sub),
             qPrintable(describeSubWindow(sub)));
    // Eight average characters is the least room the caption label must keep in the minimized bar.
    QVERIFY2(titleBarPart(sub, QStyle::SC_TitleBarLabel).width() >= sub->fontMetrics().averageCharWidth() * 8,
             qPrintable(describeSubWindow(sub)));
    const QRect restoreButton = titleBarPart(sub, QStyle::SC_TitleBarNormalButton);
    // The restore button must exist and lie inside the window, or the restore-button rows could
    // not click it.
    QVERIFY2(!restoreButton.isEmpty() && sub->rect().contains(restoreButton), qPrintable(describeSubWindow(sub)));

    if (fromList) {
        openMenu(f.main.get(), QStringLiteral("mnuwindows"));
        QAction *picked = nullptr;
        for (QAction *a : f.main->menu("mnuwindows")->actions()) {
            // Unlike pickFromWindowsList, this loop keeps scanning, so the last matching entry is
            // the one triggered.
            if (a->isCheckable() && a->text().endsWith(e->windowTitle()))
                picked = a;
        }
        QVERIFY(picked);
        picked->trigger();
    } else {
        QVERIFY(clickTitleBar(sub, QStyle::SC_TitleBarNormalButton));
    }
    settleLayouts();
    QVERIFY(!sub->isMinimized());
    // Restoring also has to make this window the active sub-window.
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), sub);
    QCOMPARE(sub->size(), normalSize);
    QVERIFY(e->isVisible());
    QCOMPARE(f.windowsOutOfView(), QString());
    // Its border is fixed again.
    QCOMPARE(sub->minimumSize(), normalSize);
    QCOMPARE(sub->maximumSize(), normalSize);
}

void tst_childwindows::restoredEditorTakesItsNewSize()
{
    // A panel chosen while the Default.IDE editor is minimized shows in full
    // once it is restored.
    MainFixture f;
    f.main->resize(1024, 768);
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnudie")));
    EditorWindow *e = f.main->editor(EditorKind::Ide);
    QMdiSubWindow *sub = subOf(e);
    // The cutscene panel is chosen first, so the editor has a known size before it is minimized.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuidecutscene")));
    settleLayouts();
    // The frame is the difference between the sub-window and the editor, measured while the window
    // is normal. It predicts the restored sub-window size from whatever size the editor takes.
    const QSize frame = sub->size() - e->size();
    sub->showMinimized();
    // Changing the panel while the window is minimized changes the editor's size, and the restored
    // frame must follow that change.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuidevehicle")));
    settleLayouts();
    QVERIFY(sub->isMinimized());
    sub->showNormal();
    settleLayouts();
    QCOMPARE(sub->size(), e->size() + frame);
    // The editor ends at its own minimum size, and the sub-window is fixed at that size plus the
    // frame.
    QCOMPARE(e->size(), e->minimumSize());
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
}

void tst_childwindows::arrangingKeepsTheMainWindowAndEveryWindowInView_data()
{
    QTest::addColumn<QSize>("size"); // the main window's; none: as it starts
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("oneMinimized");
    // Each command is run at 1024x768, at the starting size, and at the starting size with one
    // window minimized.
    for (const char *command : {"mnutile", "mnucascade"}) {
        QTest::addRow("%s, 1024x768", command) << QSize(1024, 768) << command << false;
        QTest::addRow("%s, default size", command) << QSize() << command << false;
        QTest::addRow("%s, default size, one minimized", command) << QSize() << command << true;
    }
}

void tst_childwindows::arrangingKeepsTheMainWindowAndEveryWindowInView()
{
    QFETCH(QSize, size);
    QFETCH(QString, command);
    QFETCH(bool, oneMinimized);

    MainFixture f;
    if (size.isValid())
        f.main->resize(size);
    for (const char *opener : kOpeners)
        QVERIFY(triggerAction(f.main.get(), QLatin1String(opener)));
    // The eight openers plus the handling and ped stats comment windows.
    QCOMPARE(f.main->mdiArea()->subWindowList().size(), 10); // with the two comment windows
    // The weapons editor is the window minimized in the "one minimized" rows. Its geometry is
    // recorded in every row but checked only in those.
    QMdiSubWindow *minimized = subOf(f.main->editor(EditorKind::Weapon));
    if (oneMinimized)
        minimized->showMinimized();
    settleLayouts();
    const QSize before = f.main->size();
    const QRect minimizedAt = minimized->geometry();

    QVERIFY(triggerAction(f.main.get(), command));
    // Arranging must never resize the main window itself.
    QCOMPARE(f.main->size(), before);
    QCOMPARE(f.windowsOutOfView(), QString());
    // The widget named picstatus must still show after the arrangement.
    QVERIFY(f.main->findChild<QWidget *>(QStringLiteral("picstatus"))->isVisible());
    if (command == QStringLiteral("mnucascade")) {
        // Every caption in view, and the window in front is the active one.
        QCOMPARE(coveredCaptions(*f.main), QString());
        // The last window in stacking order is the frontmost, so the active window must be the one
        // on top.
        QCOMPARE(f.main->mdiArea()->activeSubWindow(),
                 f.main->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast());
    }
    if (oneMinimized) {
        // It stays a caption bar at the foot, and tiles that fit above it
        // leave it uncovered.
        QVERIFY(minimized->isMinimized());
        QCOMPARE(minimized->geometry(), minimizedAt);
        if (command == QStringLiteral("mnutile")) {
            for (QMdiSubWindow *sub : f.main->mdiArea()->subWindowList()) {
                // Only tiles no taller than the minimized bar's top edge could fit above it.
                // Example: with the bar at y = 700, a 720-pixel tile is skipped.
                if (sub != minimized && sub->height() <= minimizedAt.top())
                    QVERIFY2(!sub->geometry().intersects(minimizedAt), qPrintable(describeSubWindow(sub)));
            }
        }
    }
    // Tiling spreads the windows over the workspace rather than piling them up.
    if (command == QStringLiteral("mnutile") && size == QSize(1024, 768)) {
        // The bounding rectangle of all the windows must equal the viewport. This holds only if
        // tiles reach every edge of the workspace.
        QRect covered;
        for (QMdiSubWindow *sub : f.main->mdiArea()->subWindowList())
            covered |= sub->geometry();
        QCOMPARE(covered, f.main->mdiArea()->viewport()->rect());
    }
}

void tst_childwindows::commentWindowOpensBesideItsEditor_data()
{
    QTest::addColumn<QString>("how"); // "switch", "key" or "menu"
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");       // the main window's; none: as it starts
    // Twips are turned into pixels with twipsToPixels before comparing.
    QTest::addColumn<QSize>("clientSize"); // the comment window's inner size, in twips
    const QSize carComments(4965, 4335);
    const QSize pedComments(5295, 4140);
    // Three ways of opening, times two main window sizes, times two editors: twelve rows.
    for (const char *how : {"switch", "key", "menu"}) {
        for (const QSize size : {QSize(1024, 768), QSize()}) {
            const char *sized = size.isValid() ? "1024x768" : "default size";
            QTest::addRow("handling, %s, %s", how, sized) << how << int(EditorKind::CarStats) << size << carComments;
            QTest::addRow("ped stats, %s, %s", how, sized) << how << int(EditorKind::PedStats) << size << pedComments;
        }
    }
}

void tst_childwindows::commentWindowOpensBesideItsEditor()
{
    QFETCH(QString, how);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QSize, clientSize);

    const bool handling = EditorKind(kind) == EditorKind::CarStats;
    MainFixture f;
    if (how == QStringLiteral("switch")) {
        // The switch rows restart the program with the editor's switch on its command line.
        restart(f, size, handling ? QStringLiteral("/carstatseditor") : QStringLiteral("/pedstateditor"));
    } else {
        if (size.isValid())
            f.main->resize(size);
        if (how == QStringLiteral("key")) {
            // Key clicks only reach an active window, so the test waits for activation before
            // sending Shift+F2 (handling) or Shift+F5 (ped stats).
            f.main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
            QTest::keyClick(f.main.get(), handling ? Qt::Key_F2 : Qt::Key_F5, Qt::ShiftModifier);
        } else {
            QVERIFY(triggerAction(f.main.get(), handling ? QStringLiteral("mnucse") : QStringLiteral("mnupse")));
        }
    }
    settleLayouts();
    EditorWindow *e = f.main->editor(EditorKind(kind));
    QVERIFY(e);
    auto *comments = f.main->findChild<QWidget *>(handling ? QStringLiteral("frmcarcomments")
                                                            : QStringLiteral("frmpedcomments"));
    QVERIFY(comments);
    QMdiSubWindow *editorSub = subOf(e);
    QMdiSubWindow *commentSub = subOf(comments);
    QVERIFY(commentSub && commentSub->isVisible());
    // The comment window opens at its designed inner size, whatever the workspace size.
    QCOMPARE(comments->size(), QSize(twipsToPixels(clientSize.width()), twipsToPixels(clientSize.height())));
    QCOMPARE(f.windowsOutOfView(), QString());
    // The editor in front; beside it the comment window, uncovered where the
    // workspace has room for both, else covered as little as the room allows.
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), editorSub);
    const QRect c = commentSub->geometry();
    const QRect covered = c.intersected(editorSub->geometry());
    const QRect view = f.main->mdiArea()->viewport()->rect();
    // When both widths fit, the two windows must not overlap and their tops must line up.
    // Otherwise the overlap may be no wider than the shortfall. Example: editor 600, comments 400,
    // view 900 gives a shortfall of 100.
    if (editorSub->width() + c.width() <= view.width()) {
        QVERIFY2(covered.isEmpty(),
                 qPrintable(describeSubWindow(editorSub) + QStringLiteral(" covers ") + describeSubWindow(commentSub)));
        QCOMPARE(c.top(), editorSub->geometry().top());
    } else {
        QVERIFY2(covered.width() <= editorSub->width() + c.width() - view.width(),
                 qPrintable(describeSubWindow(editorSub) + QStringLiteral(" covers ") + describeSubWindow(commentSub)));
    }
}

void tst_childwindows::smallerWorkspaceKeepsEveryWindowWithinReach_data()
{
    QTest::addColumn<QString>("command");
    // An invalid `large` means the main window is maximized. An invalid `small` means it goes back
    // to its starting size.
    QTest::addColumn<QSize>("large"); // none: maximized
    QTest::addColumn<QSize>("small"); // none: as it starts (normal)
    QTest::addColumn<bool>("oneMinimized");
    QTest::newRow("maximized, tiled, restored") << "mnutile" << QSize() << QSize() << false;
    QTest::newRow("maximized, cascaded, restored") << "mnucascade" << QSize() << QSize() << false;
    QTest::newRow("1024x768, tiled, default size, one minimized") << "mnutile" << QSize(1024, 768) << QSize() << true;
    // Smaller than the largest editors: the workspace scrolls to what is left out.
    QTest::newRow("1024x768, tiled, 400x300") << "mnutile" << QSize(1024, 768) << QSize(400, 300) << false;
}

void tst_childwindows::smallerWorkspaceKeepsEveryWindowWithinReach()
{
    QFETCH(QString, command);
    QFETCH(QSize, large);
    QFETCH(QSize, small);
    QFETCH(bool, oneMinimized);

    MainFixture f;
    // The starting size is read before any resize. It serves as the small size when the row gives
    // none.
    const QSize startSize = f.main->size();
    if (large.isValid())
        f.main->resize(large);
    else
        f.main->showMaximized();
    settleLayouts();
    // The larger workspace must really be wider than the starting window, or shrinking back would
    // test nothing.
    QVERIFY(f.main->mdiArea()->viewport()->width() > startSize.width());
    for (const char *opener : kOpeners)
        QVERIFY(triggerAction(f.main.get(), QLatin1String(opener)));
    if (oneMinimized)
        subOf(f.main->editor(EditorKind::Weapon))->showMinimized();
    QVERIFY(triggerAction(f.main.get(), command));
    QCOMPARE(f.windowsOutOfView(), QString());

    // A maximized main window is shown normal first, or the resize below would not take effect.
    if (!large.isValid())
        f.main->showNormal();
    // The shrink comes after arranging, so the windows keep their large-workspace geometry.
    f.main->resize(small.isValid() ? small : startSize);
    settleLayouts();
    // After shrinking, every window must still be reachable, even if that takes scrolling.
    QCOMPARE(windowsOutOfReach(*f.main), QString());
    // At the starting size the windows also fit without scrolling.
    if (!small.isValid())
        QCOMPARE(f.windowsOutOfView(), QString()); // everything fits there
}

void tst_childwindows::windowPickedFromTheListComesIntoView_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("name"); // the window's object name
    QTest::addColumn<QSize>("size");   // the main window's; none: as it starts
    // Four windows at two sizes: eight rows.
    for (const QSize size : {QSize(), QSize(400, 300)}) {
        const char *sized = size.isValid() ? "400x300" : "default size";
        QTest::addRow("handling comments, %s", sized) << "mnucse" << "frmcarcomments" << size;
        QTest::addRow("weapons, %s", sized) << "mnuwse" << "frmweaponeditor" << size;
        QTest::addRow("colours, %s", sized) << "mnucce" << "frmcarcoleditor" << size;
        QTest::addRow("log, %s", sized) << "mnuopenlog" << "frmlog" << size;
    }
}

void tst_childwindows::windowPickedFromTheListComesIntoView()
{
    QFETCH(QString, opener);
    QFETCH(QString, name);
    QFETCH(QSize, size);

    MainFixture f;
    // The main window must be active for the focus check at the end.
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    QVERIFY(triggerAction(f.main.get(), opener));
    // The ped group editor opens second. It is the window worked in while the picked window sits
    // out of view.
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnupge")));
    if (size.isValid())
        f.main->resize(size);
    auto *w = f.main->findChild<QWidget *>(name);
    QVERIFY(w);
    QMdiSubWindow *sub = subOf(w);
    // Dragged almost out of the workspace, then another window is worked in.
    const QRect view = f.main->mdiArea()->viewport()->rect();
    // Leaves only a 20-pixel corner of the window inside the viewport.
    sub->move(view.bottomRight() - QPoint(20, 20));
    // Another window is active, so picking from the list has to switch to this one.
    f.main->mdiArea()->setActiveSubWindow(subOf(f.main->editor(EditorKind::PedGroup)));
    settleLayouts();

    QVERIFY(pickFromWindowsList(*f.main, w->windowTitle()));
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), sub);
    // As much of it in view as the workspace holds, from its caption down.
    const QRect now = f.main->mdiArea()->viewport()->rect();
    const QRect g = sub->geometry();
    // The visible part must be the window's size clipped to the viewport's size, starting at its
    // top-left corner so the caption shows. Example: a 500x400 window in a 380x250 view shows
    // 380x250 from its top-left.
    QCOMPARE(now.intersected(g).size(), g.size().boundedTo(now.size()));
    QCOMPARE(now.intersected(g).topLeft(), g.topLeft());
    // The keys go where the player can see.
    QWidget *focus = QApplication::focusWidget();
    // Keyboard focus must land inside the picked window. On failure the message names the focused
    // widget, or "nothing".
    QVERIFY2(focus && w->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : QStringLiteral("nothing")));
    // Only at the default size does the whole window fit, so only there is the focused widget
    // itself required to be in view.
    if (!size.isValid()) {
        QVERIFY(view.contains(g));
        // The focused widget's rectangle is mapped into viewport coordinates so it can be compared
        // with the view.
        const QRect focusRect(focus->mapTo(f.main->mdiArea()->viewport(), QPoint()), focus->size());
        QVERIFY2(now.contains(focusRect), qPrintable(focus->objectName()));
    }
}

void tst_childwindows::fixedWindowIsNeverMaximized_data()
{
    QTest::addColumn<QString>("how");      // "open", "key", "list" or "close"
    QTest::addColumn<QString>("maximize"); // the maximized window's opener
    QTest::addColumn<QString>("opener");   // the window activated meanwhile
    QTest::addColumn<bool>("maximized");   // whether it ends up maximized
    // Seven rows, each opening one editor while the log is maximized. None of the editors may end
    // up maximized.
    for (const char *opener : {"mnucce", "mnucse", "mnudie", "mnupge", "mnupse", "mnuwse", "mnuftw"})
        QTest::addRow("%s opened, log maximized", opener) << "open" << "mnuopenlog" << opener << false;
    QTest::newRow("Shift+F6, handling comments maximized") << "key" << "mnucse" << "mnuwse" << false;
    QTest::newRow("weapons from the list, handling comments maximized") << "list" << "mnucse" << "mnuwse" << false;
    // Triggering the log's item a second time closes it. The weapons editor, opened earlier, is
    // then expected to become active.
    QTest::newRow("weapons next after the maximized log closes") << "close" << "mnuopenlog" << "mnuwse" << false;
    // A window that can be maximized takes the state over, as it always has.
    QTest::newRow("log from the list, handling comments maximized") << "list" << "mnucse" << "mnuopenlog" << true;
}

void tst_childwindows::fixedWindowIsNeverMaximized()
{
    QFETCH(QString, how);
    QFETCH(QString, maximize);
    QFETCH(QString, opener);
    QFETCH(bool, maximized);

    MainFixture f;
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    const QString title = f.main->windowTitle();
    // For the list and close rows, the window to activate is opened before the one that gets
    // maximized.
    if (how == QStringLiteral("list") || how == QStringLiteral("close"))
        QVERIFY(triggerAction(f.main.get(), opener));
    QVERIFY(triggerAction(f.main.get(), maximize));
    // The handling item also opens its comment window, and that comment window is the one
    // maximized.
    auto *big = f.main->findChild<QWidget *>(maximize == QStringLiteral("mnucse") ? QStringLiteral("frmcarcomments")
                                                                                   : QStringLiteral("frmlog"));
    QVERIFY(big);
    f.main->mdiArea()->setActiveSubWindow(subOf(big));
    subOf(big)->showMaximized();
    settleLayouts();
    // A changed main window title shows that the maximized state took hold. Later the title must
    // return to this saved value.
    QVERIFY(f.main->windowTitle() != title);

    if (how == QStringLiteral("open")) {
        QVERIFY(triggerAction(f.main.get(), opener));
    } else if (how == QStringLiteral("key")) {
        // After Shift+F6 the weapons editor is expected to be active.
        QTest::keyClick(f.main.get(), Qt::Key_F6, Qt::ShiftModifier);
    } else if (how == QStringLiteral("close")) {
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuopenlog"))); // closes the log
    }
    settleLayouts();
    // kindOf is only reached for editor openers. The log is looked up by its object name.
    QWidget *w = opener == QStringLiteral("mnuopenlog") ? f.main->findChild<QWidget *>(QStringLiteral("frmlog"))
                                                         : f.main->editor(kindOf(opener));
    QVERIFY(w);
    if (how == QStringLiteral("list"))
        QVERIFY(pickFromWindowsList(*f.main, w->windowTitle()));
    QMdiSubWindow *sub = subOf(w);
    QVERIFY(sub);
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), sub);
    QCOMPARE(sub->isMaximized(), maximized);
    // A row that expects the window maximized ends here. The remaining checks are about the fixed
    // frame.
    if (maximized)
        return;
    // Framed as designed: its own caption and buttons, its fixed size, in view.
    QCOMPARE(f.main->windowTitle(), title);
    QVERIFY(sub->contentsMargins().top() > 0);
    QVERIFY(titleBarPart(sub, QStyle::SC_TitleBarLabel).width() > 0);
    const QRect minimize = titleBarPart(sub, QStyle::SC_TitleBarMinButton);
    QVERIFY2(!minimize.isEmpty() && sub->rect().contains(minimize), qPrintable(describeSubWindow(sub)));
    // Size equal to both the maximum and the minimum means the frame is still fixed.
    QCOMPARE(sub->size(), sub->maximumSize());
    QCOMPARE(sub->size(), sub->minimumSize());
    QCOMPARE(f.windowsOutOfView(), QString());
}

QTEST_MAIN(tst_childwindows)
#include "tst_childwindows.moc"
