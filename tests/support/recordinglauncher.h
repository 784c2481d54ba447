/*
 * A launcher that installs itself for its lifetime and records each program start and URL open in
 * order, answering each with `succeed` so that a test can make launches fail.
 */
#pragma once
#include "platform/launcher.h"

#include <QList>

namespace tq::test {

// Records what would be started or opened instead of doing it.
class RecordingLauncher final : public Launcher
{
public:
    RecordingLauncher() { setLauncher(this); }
    ~RecordingLauncher() override { setLauncher(nullptr); }

    struct Program {
        QString program;
        QStringList arguments;
    };
    QList<Program> programs;
    QList<QUrl> urls;
    bool succeed = true;

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        programs.append({program, arguments});
        return succeed;
    }
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return succeed;
    }
};

} // namespace tq::test
