// Opening the object definitions editor on a default.ide of 200 definitions:
// from the Editor menu's command to the window shown with its first vehicle.
// Target: under 50 ms.
#include "idebenchdata.h"
#include "objects/frmideeditor.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "shell/editors.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void BM_OpenIdeEditor(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    tq::setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QFile file(dir.path() + QStringLiteral("/game/data/default.ide"));
    if (!file.open(QIODevice::WriteOnly) || file.write(benchIdeText().toLatin1()) < 0) {
        state.SkipWithError("cannot write the default.ide of the benchmark");
        return;
    }
    file.close();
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
        main.openEditor(tq::EditorKind::Ide);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        auto *e = main.editorAs<tq::frmideeditor>(tq::EditorKind::Ide);
        auto *model = e ? e->findChild<QLineEdit *>(QStringLiteral("txtmodelname")) : nullptr;
        if (!e || !e->isVisible() || !model || model->text() != QStringLiteral("car90")) {
            state.SkipWithError("the editor did not open on its first vehicle");
            break;
        }
        state.SetIterationTime(seconds);
        delete e->parentWidget();
        tq::shared().IdeEditorOpen = false;
        QCoreApplication::processEvents();
    }
    tq::setProgramFolder(QString());
}
BENCHMARK(BM_OpenIdeEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
