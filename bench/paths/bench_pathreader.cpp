// The path reader against its floor: reading the six path files and splitting
// them into lines, beside the same plus reading each line's point. The files
// are of the game's size (argument 1) and ten times larger (10).
// Target: the reader within 5 times the floor.
#include "pathbenchdata.h"
#include "paths/model/pathfile.h"
#include "platform/model/textfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// Reads every file and hands each of its lines to `line`.
template <class Line> bool readLines(const QStringList &files, Line line)
{
    for (const QString &path : files) {
        QString text, error;
        if (!tq::readTextFile(path, text, error))
            return false;
        const QStringList lines = tq::splitLines(text);
        for (const QString &l : lines)
            line(l);
    }
    return true;
}

template <class Line> void runOver(benchmark::State &state, Line line)
{
    QTemporaryDir dir;
    const QStringList files = writePathFiles(dir.path() + QStringLiteral("/paths"), int(state.range(0)));
    if (files.isEmpty()) {
        state.SkipWithError("cannot write the path files of the benchmark");
        return;
    }
    for (auto _ : state) {
        if (!readLines(files, line))
            state.SkipWithError("cannot read the path files of the benchmark");
    }
}

void BM_PathFilesLinesOnly(benchmark::State &state)
{
    runOver(state, [](const QString &line) { benchmark::DoNotOptimize(line.constData()); });
}
BENCHMARK(BM_PathFilesLinesOnly)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_PathFilesRead(benchmark::State &state)
{
    runOver(state, [](const QString &line) {
        QPoint p;
        benchmark::DoNotOptimize(tq::readPathPoint(line, p));
        benchmark::DoNotOptimize(p);
    });
}
BENCHMARK(BM_PathFilesRead)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
