/*
 * Starts one program for a test and gives it probes: the status line, a screen pixel, the
 * sub-windows out of view, and the status a command leaves while an editor is still reading.
 * Members are built in declaration order, so the sandbox, dialogs and launcher exist before the
 * main window is made, loaded and shown.
 */
#include "support/mainfixture.h"

#include "shell/editors.h"
#include "shell/editorwindow.h"
#include "support/guitest.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace tq::test {

void settleLayouts()
{
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::processEvents();
}

QString describeSubWindow(const QMdiSubWindow *sub)
{
    const QRect g = sub->geometry();
    return QStringLiteral("%1 at %2,%3 size %4x%5%6")
        .arg(sub->widget() ? sub->widget()->objectName() : sub->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(sub->isMinimized() ? QStringLiteral(" minimized") : QString());
}

QString MainFixture::windowsOutOfView() const
{
    settleLayouts();
    const QRect view = main->mdiArea()->viewport()->rect();
    QStringList out;
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList()) {
        // A sub-window is listed when it is hidden or when any part of its frame lies outside the
        // viewport.
        if (!sub->isVisible() || !view.contains(sub->geometry()))
            out << describeSubWindow(sub);
    }
    return out.join(QStringLiteral("; "));
}

MainFixture::MainFixture(bool withGameFolder, const QString &commandLine)
{
    if (withGameFolder)
        env.setGameFolder();
    main = std::make_unique<frmmain>();
    main->setCommandLine(commandLine);
    installEditors(*main);
    // `started` keeps what the start-up returned for the test to check; the window is shown either
    // way.
    started = main->Form_Load();
    main->show();
}

MainFixture::~MainFixture()
{
    // Close the children without questions so that no test leaves a prompt behind.
    main.reset();
}

QColor MainFixture::onScreen(const QWidget *w, QPoint at) const
{
    const QPoint p = w->mapTo(main.get(), at);
    return main->screen()->grabWindow(main->winId(), p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

QString MainFixture::status() const
{
    return main->findChild<QLabel *>(QStringLiteral("lblstatus"))->text();
}

QString statusOfCommandDuringLoad(MainFixture &f, EditorKind kind, const QString &command,
                                  const std::function<void()> &open)
{
    QString statusThen = QStringLiteral("<not reading>");
    // The zero-delay timer fires from the first event pump run inside `open`; if the editor is
    // absent or no longer loading by then, the result stays "<not reading>".
    QTimer::singleShot(0, f.main.get(), [&] {
        EditorWindow *e = f.main->editor(kind);
        if (!e || !e->isLoading())
            return;
        if (command == QStringLiteral("close")) {
            if (e->closeWindow()) {
                statusThen = QStringLiteral("<closed>");
                return;
            }
        } else {
            triggerAction(f.main.get(), command);
        }
        statusThen = f.status();
    });
    open();
    return statusThen;
}

} // namespace tq::test
