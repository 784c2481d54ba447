#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace tq {

namespace {
class DesktopLauncher final : public Launcher
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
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
