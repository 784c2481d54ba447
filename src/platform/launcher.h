#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace tq {

// Starts other programs and opens files, folders and web addresses. Programs
// are always started with an argument list, never through a shell. Tests
// record the calls instead.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts a program; false when it could not be started. Nothing waits for
    // it: a failure it ends with later goes to the launch failure handler.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Opens a file, folder or web address with the desktop's handler, as
    // startProgram does.
    virtual bool openUrl(const QUrl &url) = 0;
};

Launcher &launcher();
// Replaces the launcher (not owned); nullptr restores the real one.
void setLauncher(Launcher *replacement);

// Told when a program the launcher started ends with a failure, such as
// xdg-open finding no program for a file's type; the text says what could not
// be opened (or started) and why.
void setLaunchFailureHandler(std::function<void(const QString &message)> handler);

// Opens a text file in the user's text viewer (Notepad's place).
bool openTextFile(const QString &path);

// The first installed program of a list of candidates, or "" when none is.
QString firstInstalled(const QStringList &candidates);
QStringList textEditorCandidates();
QStringList calculatorCandidates();

} // namespace tq
