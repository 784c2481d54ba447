#pragma once
#include "shell/frmmain.h"
#include "support/recordinglauncher.h"
#include "support/scripteddialogs.h"
#include "support/testenv.h"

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
};

} // namespace tq::test
