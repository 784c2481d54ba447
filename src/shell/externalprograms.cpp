// Misc Windows Programs, Manual Edit and the Help menu: work handed to other
// programs. Everything is started with an argument list, never through a shell,
// and never waited for.
#include "shell/externalprograms.h"
#include "shell/frmmain.h"

#include "platform/launcher.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace tq {

namespace {
QString nativePath(const QString &path)
{
    return QuoteText(QDir::toNativeSeparators(path));
}

// Starts the first installed program of a list, with no arguments.
void startFirstInstalled(const QStringList &candidates, const QString &what)
{
    const QString program = firstInstalled(candidates);
    if (program.isEmpty()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("No ") + what + QStringLiteral(" was found (looked for ")
                                                + candidates.join(QStringLiteral(", ")) + u')');
        return;
    }
    if (!launcher().startProgram(program, {}))
        ShowStatus(QStringLiteral("error"), QStringLiteral("Could not start ") + nativePath(program));
}

void openOrReport(const QUrl &url, const QString &what)
{
    if (!launcher().openUrl(url))
        ShowStatus(QStringLiteral("error"), QStringLiteral("Could not open ") + what);
}

// The per-user settings file, which stands where the registry stood.
QString settingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZOLT"), QStringLiteral("Tarnquill"))
        .fileName();
}

void openHelpText(const QString &name)
{
    const QString path = programFolder() + name;
    if (!QFileInfo(path).isFile()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("Cannot open ") + nativePath(path)
                                                + QStringLiteral(": the file does not exist"));
        return;
    }
    if (!openTextFile(path)) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("Cannot open ") + nativePath(path)
                                                + QStringLiteral(": no program to show it could be started"));
        return;
    }
    ShowStatus(QStringLiteral("info"), QuoteText(name) + QStringLiteral(" file opened"));
}

// "http://" + the host of [web] in info.ini + the page's path and query.
void openSitePage(const char *key, const QString &page)
{
    const QString host = ReadINI(QStringLiteral("web"), QLatin1String(key));
    if (host.isEmpty()) {
        ShowStatus(QStringLiteral("error"), QStringLiteral("No web address is set for ") + QuoteText(QLatin1String(key))
                                                + QStringLiteral(" in the [web] section of info.ini"));
        return;
    }
    OpenWebPage(host + page, false);
}

void mnuedit_Click(int index)
{
    if (index < 0 || index >= SharedState::kListSize)
        return;
    const QString cmd = shared().ManualEditCommands[static_cast<std::size_t>(index)];
    QString error;
    if (!EditDataFile(cmd, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return;
    }
    const qsizetype p = cmd.indexOf(u'>');
    if (p >= 0)
        ShowStatus(QStringLiteral("info"), QuoteText(cmd.left(p)) + QStringLiteral(" opened for editing in ")
                                               + QuoteText(cmd.mid(p + 2)));
    else
        ShowStatus(QStringLiteral("info"), QuoteText(cmd) + QStringLiteral(" opened for editing"));
}
} // namespace

bool OpenWebPage(const QString &url, bool complete)
{
    const QString address = complete ? url : QStringLiteral("http://") + url;
    if (launcher().openUrl(QUrl(address)))
        return true;
    ShowStatus(QStringLiteral("error"), QStringLiteral("Could not open ") + QuoteText(address) +
                                            QStringLiteral(": no web browser could be started"));
    return false;
}

bool EditDataFile(const QString &cmd, QString &error)
{
    QString file = cmd;
    QString program;
    const qsizetype p = cmd.indexOf(u'>');
    if (p >= 0) {
        file = cmd.left(p);
        program = cmd.mid(p + 2).trimmed();
    }
    // A blank before ">" would name another file here, where Windows dropped it.
    file = file.trimmed();

    const QString dirPath = reg::get(kDirPath);
    if (dirPath.isEmpty()) {
        error = noGameFolderText();
        return false;
    }
    const QFileInfo info(gameFile(dirPath, QStringLiteral("data/") + file));
    if (file.isEmpty() || !info.isFile()) {
        error = QStringLiteral("Cannot open ") + nativePath(info.filePath()) + QStringLiteral(": the file does not exist");
        return false;
    }
    const QString path = info.absoluteFilePath();

    // Notepad is the text viewer here.
    if (program.isEmpty() || program.compare(QStringLiteral("notepad.exe"), Qt::CaseInsensitive) == 0
        || program.compare(QStringLiteral("notepad"), Qt::CaseInsensitive) == 0) {
        if (!openTextFile(path)) {
            error = QStringLiteral("Cannot open ") + nativePath(path)
                    + QStringLiteral(": no program to show it could be started");
            return false;
        }
        return true;
    }

    // The item runs whatever program the player's info.ini names: info.ini
    // lives in the program's own folder, so whoever can change it can change
    // the program too, and no list of refused names could be complete (an
    // interpreter such as "sh" or "python3" named here runs the data file as a
    // script). What is kept out is what would reinterpret the text: the
    // program is a bare name found on the PATH (no path), started with an
    // argument list (no shell), with the file as its one argument.
    const QString executable = program.contains(u'/') || program.contains(u'\\')
                                   ? QString()
                                   : QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        error = QStringLiteral("The program ") + QuoteText(program) + QStringLiteral(" was not found on the PATH");
        return false;
    }
    if (!launcher().startProgram(executable, {path})) {
        error = QStringLiteral("Could not start ") + nativePath(executable);
        return false;
    }
    return true;
}

void frmmain::connectExternalPrograms()
{
    // Nothing waits for the programs: one that ends with a failure (xdg-open
    // finding no program for the file) says so later, over the success its
    // start showed.
    setLaunchFailureHandler([](const QString &message) { ShowStatus(QStringLiteral("error"), message); });

    connect(item("mnuruncalculator"), &QAction::triggered, this,
            [] { startFirstInstalled(calculatorCandidates(), QStringLiteral("calculator")); });
    connect(item("mnurunexplorer"), &QAction::triggered, this,
            [] { openOrReport(QUrl::fromLocalFile(QStringLiteral("/")), QuoteText(QStringLiteral("/"))); });
    connect(item("mnurunbrowser"), &QAction::triggered, this,
            [] { OpenWebPage(QStringLiteral("about:blank"), true); });
    connect(item("mnurunnotepad"), &QAction::triggered, this,
            [] { startFirstInstalled(textEditorCandidates(), QStringLiteral("text editor")); });
    connect(item("mnurunregistry"), &QAction::triggered, this, [] {
        const QString path = settingsFile();
        if (!openTextFile(path))
            ShowStatus(QStringLiteral("error"), QStringLiteral("Could not open ") + nativePath(path));
    });

    // The Manual Edit items are made at start-up from info.ini; each carries its index.
    connect(menu("mnumanualedit"), &QMenu::triggered, this, [](QAction *a) {
        if (a->objectName() == QStringLiteral("mnuedit"))
            mnuedit_Click(a->data().toInt());
    });

    connect(item("mnureadme"), &QAction::triggered, this, [] { openHelpText(QStringLiteral("readme.txt")); });
    connect(item("mnunotes"), &QAction::triggered, this, [] { openHelpText(QStringLiteral("notes.txt")); });

    connect(item("mnusite"), &QAction::triggered, this,
            [] { openSitePage("homepage", QStringLiteral("/?ref=") + versionNumber()); });
    connect(item("mnusitefeedback"), &QAction::triggered, this,
            [] { openSitePage("homepage", QStringLiteral("/?page=feedback&ref=") + versionNumber()); });
    connect(item("mnuopenzandrevo"), &QAction::triggered, this, [] { openSitePage("fansite", QString()); });
}

} // namespace tq
