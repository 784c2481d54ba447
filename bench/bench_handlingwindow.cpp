// Opening the handling editor on a full handling.cfg (201 cars): from the
// Editor menu's command to the window shown with its first car and comments.
// Target: under 50 ms.
#include "handling/frmcarcomments.h"
#include "handling/frmcarstatseditor.h"
#include "handling/model/handlingrecord.h"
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
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// 201 invented cars behind a comment block, columns split by tabs and blanks in turn.
QByteArray fullFile()
{
    QByteArray text = "; Benchmark data\r\n; (A) identifier\r\n; (B) mass\r\n;\r\n";
    const QByteArray columns = "1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 "
                               "35.0 1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 0 3";
    for (int i = 0; i < tq::kHandlingSlots; ++i) {
        const QByteArray sep = i % 2 ? "\t" : "  ";
        text += "CAR" + QByteArray::number(i) + sep + QByteArray(columns).replace(" ", sep) + "\r\n";
    }
    return text + ";\r\n;the end\r\n";
}

// Removes the editor and its comment window without the closing question.
void discard(tq::frmmain &main)
{
    auto *e = main.editorAs<tq::frmcarstatseditor>(tq::EditorKind::CarStats);
    if (!e)
        return;
    if (tq::frmcarcomments *c = e->comments())
        delete c->parentWidget();
    delete e->parentWidget();
    tq::shared().CarStatsEditorOpen = false;
}

void BM_OpenCarStatsEditor(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    tq::setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QFile file(dir.path() + QStringLiteral("/game/data/handling.cfg"));
    if (!file.open(QIODevice::WriteOnly) || file.write(fullFile()) < 0) {
        state.SkipWithError("cannot write the handling.cfg of the benchmark");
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
        main.openEditor(tq::EditorKind::CarStats);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        auto *e = main.editorAs<tq::frmcarstatseditor>(tq::EditorKind::CarStats);
        if (!e || !e->isVisible() || e->cmbcars()->count() != tq::kHandlingSlots || e->shownSlot() != 0
            || !e->comments() || !e->comments()->isVisible()) {
            state.SkipWithError("the editor did not open on the first of 201 cars");
            break;
        }
        state.SetIterationTime(seconds);
        discard(main);
        QCoreApplication::processEvents();
    }
    tq::setProgramFolder(QString());
}
BENCHMARK(BM_OpenCarStatsEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
