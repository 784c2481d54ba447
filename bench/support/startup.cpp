// Start-up until the main window is mapped, measured by bench/support/startup.sh.
//   tq_startup DIR prepare   writes a program folder, a game folder of
//                            full-sized files and a settings store naming it
//   tq_startup DIR bare      a bare main window (the baseline)
//   tq_startup DIR main      the program without a switch
//   tq_startup DIR /SWITCH   the program started with SWITCH (/carstatseditor, ...)
// A run builds its window as main() does and ends as soon as the window was
// mapped and painted; it exits 2 when the switch's editor is not shown.
#include "handlingbenchdata.h"
#include "objects/idebenchdata.h"
#include "pedgroups/pedgroupsbenchdata.h"
#include "pedstats/pedstatsbenchdata.h"
#include "support/barewindow.h"
#include "weapons/weaponbenchdata.h"

#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/editorkind.h"
#include "shell/editors.h"
#include "shell/editorwindow.h"
#include "shell/frmmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QSettings>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// 100 colours and 90 cars, about the size of the game's own file.
QString carcolsText()
{
    QString text = QStringLiteral("# Benchmark colours\r\ncol\r\n");
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("%1,%2,%3\t\t# %4 shade %4\t\tHead Radio\r\n")
                    .arg(i * 2 % 256)
                    .arg(i * 5 % 256)
                    .arg(i * 11 % 256)
                    .arg(i);
    text += QStringLiteral("end\r\ncar\r\n");
    for (int i = 0; i < 90; ++i)
        text += QStringLiteral("car%1, %2,%3, %4,%5\r\n").arg(i).arg(i % 100).arg((i + 1) % 100).arg((i + 2) % 100).arg(0);
    return text + QStringLiteral("end\r\n");
}

bool prepare(const QString &dir)
{
    const QString game = dir + QStringLiteral("/game/data/");
    const QString program = dir + QStringLiteral("/program/");
    QDir().mkpath(game);
    QDir().mkpath(program);
    const QDir dist(QStringLiteral(TQ_DIST_DIR));
    for (const QString &name : dist.entryList(QDir::Files))
        QFile::copy(dist.filePath(name), program + name);
    const std::pair<const char *, QString> files[] = {
        {"handling.cfg", tq::fromFileBytes(fullHandlingFile())},
        {"default.ide", benchIdeText()},
        {"carcols.dat", carcolsText()},
        {"weapon.dat", fullWeaponFileText()},
        {"pedstats.dat", pedbench::fullFileText()},
        {"pedgrp.dat", fullPedGroupsText()},
    };
    for (const auto &[name, text] : files) {
        QString error;
        if (!tq::writeTextFile(game + QLatin1String(name), text, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
    }
    tq::reg::set(tq::kDirPath, dir + QStringLiteral("/game/"));
    return true;
}

// Ends the program once the window was exposed and its first paint done
// (the exposure paints before the queued call runs).
class ExitWhenMapped : public QObject
{
public:
    explicit ExitWhenMapped(std::function<int()> result) : m_result(std::move(result)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::fflush(stdout);
                    std::_Exit(m_result());
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    std::function<int()> m_result;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tq_startup DIR prepare|bare|main|/SWITCH\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZOLT"));
    QApplication::setApplicationName(QStringLiteral("Tarnquill"));
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString mode = QString::fromLocal8Bit(argv[2]);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir + QStringLiteral("/settings"));
    if (mode == QStringLiteral("prepare"))
        return prepare(dir) ? 0 : 1;
    tq::setProgramFolder(dir + QStringLiteral("/program/"));

    std::unique_ptr<QMainWindow> window;
    std::function<int()> result = [] { return 0; };
    if (mode == QStringLiteral("bare")) {
        window = tq::bench::bareWindow();
    } else {
        auto main = std::make_unique<tq::frmmain>();
        if (mode != QStringLiteral("main"))
            main->setCommandLine(mode);
        tq::installEditors(*main);
        if (!main->Form_Load())
            return 1;
        if (mode != QStringLiteral("main")) {
            result = [main = main.get()] {
                const auto open = main->mdiArea()->findChildren<tq::EditorWindow *>();
                if (!open.isEmpty() && open.first()->isVisible())
                    return 0;
                std::fprintf(stderr, "no editor shown: %s\n",
                             qPrintable(main->findChild<QLabel *>(QStringLiteral("lblstatus"))->text()));
                return 2;
            };
        }
        window = std::move(main);
    }
    window->winId(); // a native window to watch for its exposure
    ExitWhenMapped exit(result);
    window->windowHandle()->installEventFilter(&exit);
    window->show();
    return app.exec();
}
