#pragma once
#include "shell/frmmain.h"
#include "support/recordinglauncher.h"
#include "support/scripteddialogs.h"
#include "support/testenv.h"

#include <QColor>
#include <QPoint>

class QMdiSubWindow;

#include <functional>
#include <memory>

namespace tq::test {

// One started program: sandbox, scripted dialogs, recording launcher and the
// main window after its start-up ran (editors installed).
struct MainFixture {
    explicit MainFixture(bool withGameFolder = true, const QString &commandLine = {});
    ~MainFixture();

    TestEnv env;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<frmmain> main;
    bool started = false;

    // The status line's text.
    QString status() const;
    // The colour the screen shows at `at` in `w`, read from the main window's
    // pixels, so what was painted last counts, not what a fresh render gives.
    QColor onScreen(const QWidget *w, QPoint at) const;
    // The workspace's windows that are hidden or not wholly in view, described
    // by describeSubWindow, after the layouts settled.
    QString windowsOutOfView() const;
};

// A layout request travels up one level of widgets per pass of the event loop.
void settleLayouts();
// A sub-window's name, place and size, for failure messages.
QString describeSubWindow(const QMdiSubWindow *sub);

// Runs `command` (a menu item's name, or "close" for the close box) from the
// reader's event pump while `open` opens the editor of `kind`, and returns
// the status line as the command left it; "<not reading>" or "<closed>"
// when the command did not meet the read or closed the editor.
QString statusOfCommandDuringLoad(MainFixture &f, EditorKind kind, const QString &command,
                                  const std::function<void()> &open);

} // namespace tq::test
