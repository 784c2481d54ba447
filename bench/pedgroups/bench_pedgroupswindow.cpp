// Opening the ped groups editor on a full pedgrp.dat (100 areas): from the
// Editor menu's command to the window shown with its first area.
// Target: under 50 ms.
#include "pedgroups/frmpedgroupeditor.h"
#include "pedgroupsbenchdata.h"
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

// Removes the editor without the closing question.
void discard(tq::frmmain &main)
{
    if (auto *e = main.editorAs<tq::frmpedgroupeditor>(tq::EditorKind::PedGroup))
        delete e->parentWidget();
    tq::shared().PedGroupEditorOpen = false;
}

void BM_OpenPedGroupEditor(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    tq::setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QString error;
    if (!tq::writeTextFile(dir.path() + QStringLiteral("/game/data/pedgrp.dat"), fullPedGroupsText(), error)) {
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
        main.openEditor(tq::EditorKind::PedGroup);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        auto *e = main.editorAs<tq::frmpedgroupeditor>(tq::EditorKind::PedGroup);
        if (!e || !e->isVisible() || e->cmbareas()->count() != 100 || e->shownIndex() != 0
            || e->cmbped(7)->currentText().isEmpty()) {
            state.SkipWithError("the editor did not open on the first of 100 areas");
            break;
        }
        state.SetIterationTime(seconds);
        discard(main);
        QCoreApplication::processEvents();
    }
    tq::setProgramFolder(QString());
}
BENCHMARK(BM_OpenPedGroupEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
