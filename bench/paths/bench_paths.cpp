// Drawing six path files of the game's size (about 2,000 points in all) at
// full speed, from the click on the file list to the finished picture.
// Target: under 100 ms.
#include "pathbenchdata.h"
#include "paths/frmflightviewer.h"
#include "platform/model/settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void BM_DrawSixPathFiles(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    if (writePathFiles(dir.path() + QStringLiteral("/game/data/paths")).isEmpty()) {
        state.SkipWithError("cannot write the path files of the benchmark");
        return;
    }
    tq::reg::set(tq::kDirPath, dir.path() + QStringLiteral("/game/"));

    tq::frmflightviewer viewer;
    viewer.show();
    viewer.findChild<QCheckBox *>(QStringLiteral("chktrack"))->setChecked(false);
    {
        const QSignalBlocker blocker(viewer.flpaths());
        viewer.flpaths()->selectAll();
    }
    if (viewer.flpaths()->count() != 6) {
        state.SkipWithError("the viewer does not list the six files");
        return;
    }
    for (auto _ : state) {
        viewer.flpaths_Click();
        QCoreApplication::processEvents(); // the picture painted
    }
}
BENCHMARK(BM_DrawSixPathFiles)->Unit(benchmark::kMillisecond);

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
