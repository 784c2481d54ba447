// The child windows in the main window's workspace, with the real editors:
// minimizing and restoring them, Tile All and Cascade All, and where the
// comment windows open.
#include "platform/twips.h"
#include "shell/editors.h"
#include "shell/editorwindow.h"
#include "shell/model/shared.h"
#include "support/guitest.h"
#include "support/mainfixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {
QMdiSubWindow *subOf(const QWidget *w)
{
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

// The title bar as the sub-window draws it (a 4-pixel border around it).
QStyleOptionTitleBar titleBar(const QMdiSubWindow *sub)
{
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.text = sub->windowTitle();
    const int border = 4;
    const int height = sub->isMinimized() ? sub->height() - 2 * border : sub->contentsMargins().top() - border;
    opt.rect = QRect(border, border, sub->width() - 2 * border, height);
    return opt;
}

QRect titleBarPart(const QMdiSubWindow *sub, QStyle::SubControl part)
{
    const QStyleOptionTitleBar opt = titleBar(sub);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, part, sub);
}

// Presses a button of the title bar with the mouse.
bool clickTitleBar(QMdiSubWindow *sub, QStyle::SubControl button)
{
    const QRect r = titleBarPart(sub, button);
    if (r.isEmpty() || !sub->rect().contains(r))
        return false;
    QTest::mouseMove(sub, r.center());
    QTest::mousePress(sub, Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(sub, Qt::LeftButton, {}, r.center());
    return true;
}

// Every editor, the path viewer and the log, as their Editor and File items open them.
constexpr const char *kOpeners[] = {"mnucce", "mnucse", "mnudie", "mnupge", "mnupse", "mnuwse", "mnuftw", "mnuopenlog"};

// Starts the program again with the main window at `size` (none: as it
// starts) and the command line `switchText`, as a player's start does.
void restart(MainFixture &f, QSize size, const QString &switchText)
{
    f.main.reset();
    resetShared();
    f.main = std::make_unique<frmmain>();
    if (size.isValid())
        f.main->resize(size);
    f.main->setCommandLine(switchText);
    installEditors(*f.main);
    QVERIFY(f.main->Form_Load());
    f.main->show();
}
} // namespace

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
};

void tst_childwindows::minimizedWindowComesBack_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("minimizeAll"); // else its own minimize button
    QTest::addColumn<bool>("fromList");    // else its restore button
    const struct {
        const char *opener;
        EditorKind kind;
    } windows[] = {{"mnucce", EditorKind::CarCol},   {"mnucse", EditorKind::CarStats}, {"mnudie", EditorKind::Ide},
                   {"mnupge", EditorKind::PedGroup}, {"mnupse", EditorKind::PedStats}, {"mnuwse", EditorKind::Weapon},
                   {"mnuftw", EditorKind::FlightViewer}};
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
    f.main->resize(1024, 768);
    QVERIFY(triggerAction(f.main.get(), opener));
    EditorWindow *e = f.main->editor(EditorKind(kind));
    QMdiSubWindow *sub = subOf(e);
    QVERIFY(sub);
    settleLayouts();
    const QSize normalSize = sub->size();

    if (minimizeAll)
        QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuminimize")));
    else
        QVERIFY(clickTitleBar(sub, QStyle::SC_TitleBarMinButton));
    settleLayouts();
    QVERIFY(sub->isMinimized());
    // A caption bar in view with room for the caption and the restore button.
    QCOMPARE(f.windowsOutOfView(), QString());
    QVERIFY2(sub->width() >= sub->style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth, nullptr, sub),
             qPrintable(describeSubWindow(sub)));
    QVERIFY2(titleBarPart(sub, QStyle::SC_TitleBarLabel).width() >= sub->fontMetrics().averageCharWidth() * 8,
             qPrintable(describeSubWindow(sub)));
    const QRect restoreButton = titleBarPart(sub, QStyle::SC_TitleBarNormalButton);
    QVERIFY2(!restoreButton.isEmpty() && sub->rect().contains(restoreButton), qPrintable(describeSubWindow(sub)));

    if (fromList) {
        openMenu(f.main.get(), QStringLiteral("mnuwindows"));
        QAction *picked = nullptr;
        for (QAction *a : f.main->menu("mnuwindows")->actions()) {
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
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuidecutscene")));
    settleLayouts();
    const QSize frame = sub->size() - e->size();
    sub->showMinimized();
    QVERIFY(triggerAction(f.main.get(), QStringLiteral("mnuidevehicle")));
    settleLayouts();
    QVERIFY(sub->isMinimized());
    sub->showNormal();
    settleLayouts();
    QCOMPARE(sub->size(), e->size() + frame);
    QCOMPARE(e->size(), e->minimumSize());
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
}

void tst_childwindows::arrangingKeepsTheMainWindowAndEveryWindowInView_data()
{
    QTest::addColumn<QSize>("size"); // the main window's; none: as it starts
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("oneMinimized");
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
    QCOMPARE(f.main->mdiArea()->subWindowList().size(), 10); // with the two comment windows
    QMdiSubWindow *minimized = subOf(f.main->editor(EditorKind::Weapon));
    if (oneMinimized)
        minimized->showMinimized();
    settleLayouts();
    const QSize before = f.main->size();
    const QRect minimizedAt = minimized->geometry();

    QVERIFY(triggerAction(f.main.get(), command));
    QCOMPARE(f.main->size(), before);
    QCOMPARE(f.windowsOutOfView(), QString());
    QVERIFY(f.main->findChild<QWidget *>(QStringLiteral("picstatus"))->isVisible());
    if (oneMinimized) {
        // It stays a caption bar at the foot, and tiles that fit above it
        // leave it uncovered.
        QVERIFY(minimized->isMinimized());
        QCOMPARE(minimized->geometry(), minimizedAt);
        if (command == QStringLiteral("mnutile")) {
            for (QMdiSubWindow *sub : f.main->mdiArea()->subWindowList()) {
                if (sub != minimized && sub->height() <= minimizedAt.top())
                    QVERIFY2(!sub->geometry().intersects(minimizedAt), qPrintable(describeSubWindow(sub)));
            }
        }
    }
    // Tiling spreads the windows over the workspace rather than piling them up.
    if (command == QStringLiteral("mnutile") && size == QSize(1024, 768)) {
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
    QTest::addColumn<QSize>("clientSize"); // the comment window's inner size, in twips
    const QSize carComments(4965, 4335);
    const QSize pedComments(5295, 4140);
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
        restart(f, size, handling ? QStringLiteral("/carstatseditor") : QStringLiteral("/pedstateditor"));
    } else {
        if (size.isValid())
            f.main->resize(size);
        if (how == QStringLiteral("key")) {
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
    QCOMPARE(comments->size(), QSize(twipsToPixels(clientSize.width()), twipsToPixels(clientSize.height())));
    QCOMPARE(f.windowsOutOfView(), QString());
    // The editor in front; beside it the comment window, uncovered where the
    // workspace has room for both, else covered as little as the room allows.
    QCOMPARE(f.main->mdiArea()->activeSubWindow(), editorSub);
    const QRect c = commentSub->geometry();
    const QRect covered = c.intersected(editorSub->geometry());
    const QRect view = f.main->mdiArea()->viewport()->rect();
    if (editorSub->width() + c.width() <= view.width()) {
        QVERIFY2(covered.isEmpty(),
                 qPrintable(describeSubWindow(editorSub) + QStringLiteral(" covers ") + describeSubWindow(commentSub)));
        QCOMPARE(c.top(), editorSub->geometry().top());
    } else {
        QVERIFY2(covered.width() <= editorSub->width() + c.width() - view.width(),
                 qPrintable(describeSubWindow(editorSub) + QStringLiteral(" covers ") + describeSubWindow(commentSub)));
    }
}

QTEST_MAIN(tst_childwindows)
#include "tst_childwindows.moc"
