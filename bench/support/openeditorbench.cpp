#include "support/openeditorbench.h"

#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/editors.h"
#include "shell/editorwindow.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>

namespace tq::bench {

namespace {
void discard(frmmain &main, EditorKind kind)
{
    EditorWindow *e = main.editor(kind);
    if (!e)
        return;
    // Companions (comment windows) name their editor in "tqOwner".
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList()) {
        if (sub->widget() && sub->widget()->property("tqOwner").value<QObject *>() == e)
            delete sub;
    }
    delete e->parentWidget();
    shared().*(editorInfo(kind).flag) = false;
}
} // namespace

void timeOpening(benchmark::State &state, EditorKind kind, const QString &fileName, const QString &text,
                 const std::function<bool(EditorWindow *)> &shown, const char *notShown)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QString error;
    if (!writeTextFile(dir.path() + QStringLiteral("/game/data/") + fileName, text, error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    reg::set(kDirPath, dir.path() + QStringLiteral("/game/"));

    frmmain main;
    installEditors(main);
    if (!main.Form_Load()) {
        state.SkipWithError("start-up failed");
        return;
    }
    main.show();

    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        main.openEditor(kind);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        EditorWindow *e = main.editor(kind);
        if (!e || !e->isVisible() || !shown(e)) {
            state.SkipWithError(notShown);
            break;
        }
        state.SetIterationTime(seconds);
        discard(main, kind);
        QCoreApplication::processEvents();
    }
    setProgramFolder(QString());
}

int runWindowBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tq::bench
