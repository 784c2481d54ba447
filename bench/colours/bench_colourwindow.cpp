// Opening the colour editor on a full carcols.dat (1001 colours, 1001 cars):
// from the Editor menu's command to the window showing colour 0 and car 0.
// Target: under 50 ms.
#include "colours/frmcarcoleditor.h"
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

QByteArray fullFile()
{
    QByteArray text = "# Benchmark data\r\n\r\ncol\r\n";
    for (int i = 0; i < tq::CarcolsModel::kSlots; ++i)
        text += QByteArray::number(i % 256) + ',' + QByteArray::number((i * 7) % 256) + ",9\t\t\t# "
                + QByteArray::number(i) + " colour number " + QByteArray::number(i) + "\t\tRise FM\r\n";
    text += "end\r\ncar\r\n";
    for (int i = 0; i < tq::CarcolsModel::kSlots; ++i)
        text += "car" + QByteArray::number(i) + ", 1,2, 3,4, " + QByteArray::number(i) + ",0\r\n";
    return text + "\r\nend\r\n";
}

// Removes the editor without the closing question.
void discard(tq::frmmain &main)
{
    if (auto *e = main.editorAs<tq::frmcarcoleditor>(tq::EditorKind::CarCol))
        delete e->parentWidget();
    tq::shared().CarColEditorOpen = false;
}

void BM_OpenColourEditor(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    tq::setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QFile file(dir.path() + QStringLiteral("/game/data/carcols.dat"));
    if (!file.open(QIODevice::WriteOnly) || file.write(fullFile()) < 0) {
        state.SkipWithError("cannot write the carcols.dat of the benchmark");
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
        main.openEditor(tq::EditorKind::CarCol);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        auto *e = main.editorAs<tq::frmcarcoleditor>(tq::EditorKind::CarCol);
        if (!e || !e->isVisible() || e->selectedColour() != 0 || e->selectedCar() != 0
            || e->findChild<QComboBox *>(QStringLiteral("cmbcolours"))->count() != tq::CarcolsModel::kSlots
            || e->findChild<QLineEdit *>(QStringLiteral("txtcolour"))->text() != QStringLiteral("colour number 0")) {
            state.SkipWithError("the editor did not open on colour 0 of 1001");
            break;
        }
        state.SetIterationTime(seconds);
        discard(main);
        QCoreApplication::processEvents();
    }
    tq::setProgramFolder(QString());
}
BENCHMARK(BM_OpenColourEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
