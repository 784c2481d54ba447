#include "platform/launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tq {

namespace {
std::function<void(const QString &)> &failureHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

void reportFailure(const QString &message)
{
    if (failureHandler())
        failureHandler()(message);
}

QString quoted(const QString &text)
{
    return u'\'' + text + u'\'';
}

// Starts a program and reports, without waiting for it, when it ends with a
// failure. `subject` says what the player asked for ("Could not open 'x'").
bool startWatched(const QString &program, const QStringList &arguments, const QString &subject)
{
    // Never deleted while its program runs: deleting a QProcess kills its
    // program, and a viewer the player opened must outlive Tarnquill.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return false;
    }
    const QString name = quoted(QFileInfo(program).fileName());
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the end is reported when it finishes
        reportFailure(subject + QStringLiteral(": ") + name + QStringLiteral(" could not be started (")
                      + process->errorString() + u')');
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process, [=](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            reportFailure(subject + QStringLiteral(": ") + name + QStringLiteral(" ended abnormally"));
        else if (exitCode != 0)
            reportFailure(subject + QStringLiteral(": ") + name
                          + QStringLiteral(" ended with exit code %1").arg(exitCode));
        process->deleteLater();
    });
    return true;
}

class DesktopLauncher final : public Launcher
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        const QString subject = arguments.isEmpty()
                                    ? QStringLiteral("Could not start ") + quoted(QDir::toNativeSeparators(program))
                                    : QStringLiteral("Could not open ")
                                          + quoted(QDir::toNativeSeparators(arguments.join(u' ')));
        return startWatched(program, arguments, subject);
    }

    bool openUrl(const QUrl &url) override
    {
        // xdg-open says whether a program took the file or page; the desktop
        // services only whether xdg-open could be started. A browser named in
        // the environment is theirs to start, as it always was.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        const bool browserNamed =
            !url.isLocalFile() && (qEnvironmentVariableIsSet("DEFAULT_BROWSER") || qEnvironmentVariableIsSet("BROWSER"));
        if (opener.isEmpty() || browserNamed)
            return QDesktopServices::openUrl(url);
        const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
        return startWatched(opener, {target},
                            QStringLiteral("Could not open ")
                                + quoted(url.isLocalFile() ? QDir::toNativeSeparators(target) : url.toString()));
    }
};

Launcher *&current()
{
    static Launcher *replacement = nullptr;
    return replacement;
}
} // namespace

Launcher &launcher()
{
    static DesktopLauncher real;
    return current() ? *current() : real;
}

void setLauncher(Launcher *replacement)
{
    current() = replacement;
}

void setLaunchFailureHandler(std::function<void(const QString &message)> handler)
{
    failureHandler() = std::move(handler);
}

bool openTextFile(const QString &path)
{
    return launcher().openUrl(QUrl::fromLocalFile(path));
}

QString firstInstalled(const QStringList &candidates)
{
    for (const QString &name : candidates) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QStringList textEditorCandidates()
{
    return {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"),
            QStringLiteral("kwrite"),            QStringLiteral("mousepad"), QStringLiteral("xed"),
            QStringLiteral("pluma"),             QStringLiteral("featherpad"), QStringLiteral("leafpad")};
}

QStringList calculatorCandidates()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

} // namespace tq
