// Opening the ped stats editor on a full pedstats.dat (99 stats): from the
// Editor menu's command to the window shown with its first stat and comments.
// Target: under 50 ms.
#include "pedstatsbenchdata.h"

#include "pedstats/frmpedcomments.h"
#include "pedstats/frmpededitor.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/editors.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Removes the editor and its comment window without the closing question.
void discard(tq::frmmain &main)
{
    auto *e = main.editorAs<tq::frmpededitor>(tq::EditorKind::PedStats);
    if (!e)
        return;
    if (tq::frmpedcomments *c = e->comments())
        delete c->parentWidget();
    delete e->parentWidget();
    tq::shared().PedEditorOpen = false;
}

void BM_OpenPedStatsEditor(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    tq::setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QString error;
    if (!tq::writeTextFile(dir.path() + QStringLiteral("/game/data/pedstats.dat"), pedbench::fullFileText(), error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    tq::reg::set(tq::kDirPath, dir.path() + QStringLiteral("/game/"));

    tq::frmmain main;
    tq::installEditors(main);
    if (!main.Form_Load()) {
        state.SkipWithError("start-up failed");
        return;
    }
    main.show();

    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        main.openEditor(tq::EditorKind::PedStats);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        auto *e = main.editorAs<tq::frmpededitor>(tq::EditorKind::PedStats);
        if (!e || !e->isVisible() || e->cmbpeds()->count() != tq::kPedStatSlots || e->CurrentStat != 1 ||
            !e->comments() || !e->comments()->isVisible()) {
            state.SkipWithError("the editor did not open on the first of 99 stats");
            break;
        }
        state.SetIterationTime(seconds);
        discard(main);
        QCoreApplication::processEvents();
    }
    tq::setProgramFolder(QString());
}
BENCHMARK(BM_OpenPedStatsEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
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
