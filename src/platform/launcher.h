#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tq {

// Starts other programs and opens files, folders and web pages. Programs are
// always started with an argument list, never through a shell. Tests record
// the calls instead.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Opens a file, folder or web address with the desktop's handler.
    virtual bool openUrl(const QUrl &url) = 0;
};

Launcher &launcher();
// Replaces the launcher (not owned); nullptr restores the real one.
void setLauncher(Launcher *replacement);

// Opens a text file in the user's text viewer (Notepad's place).
bool openTextFile(const QString &path);

// The first installed program of a list of candidates, or "" when none is.
QString firstInstalled(const QStringList &candidates);
QStringList textEditorCandidates();
QStringList calculatorCandidates();

} // namespace tq
