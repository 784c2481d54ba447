// Drawing six path files of the game's size (about 2,000 points in all) at
// full speed, from the click on the file list to the finished picture.
// Target: under 100 ms.
#include "paths/frmflightviewer.h"
#include "platform/model/settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

namespace {

// An invented loop of points with a count line first, as the files hold them.
QByteArray pathFile(int points, double cx, double cy, double radius)
{
    QByteArray text = QByteArray::number(points) + "\r\n";
    for (int i = 0; i < points; ++i) {
        const double a = 6.283185307 * i / points;
        text += QByteArray::number(cx + radius * std::cos(a), 'f', 4) + ' '
                + QByteArray::number(cy + radius * 0.7 * std::sin(3 * a), 'f', 4) + " 12.5000\r\n";
    }
    return text;
}

void BM_DrawSixPathFiles(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    const QString paths = dir.path() + QStringLiteral("/game/data/paths/");
    QDir().mkpath(paths);
    const char *names[] = {"flight.dat", "flight2.dat", "flight3.dat", "tracks.dat", "tracks2.dat", "tracks3.dat"};
    const int points[] = {360, 330, 300, 380, 330, 300}; // 2,000 in all
    for (int i = 0; i < 6; ++i) {
        QFile file(paths + QLatin1String(names[i]));
        if (!file.open(QIODevice::WriteOnly) || file.write(pathFile(points[i], -500 + 200 * i, 300 - 150 * i,
                                                                    800 + 250 * i)) < 0) {
            state.SkipWithError("cannot write the path files of the benchmark");
            return;
        }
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
