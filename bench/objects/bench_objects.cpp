// Reading and writing a default.ide of 192 definitions through the model.
// Target: read and write together under 1 ms.
#include "idebenchdata.h"
#include "objects/model/idemodel.h"

#include <benchmark/benchmark.h>

namespace {

// Version and date handed to fileText on every write.
const QString kVersion = QStringLiteral("1.2");
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

void BM_IdeRead(benchmark::State &state)
{
    const QString text = benchIdeText();
    QString error;
    for (auto _ : state) {
        // A fresh model each round, so its construction is timed along with load.
        tq::IdeModel model;
        if (!model.load(text, {}, error))
            state.SkipWithError(qPrintable(error));
        // Index 90 is the first car id in benchIdeText; reading its first field keeps the load's
        // result in use.
        benchmark::DoNotOptimize(model.CarDefs[90][0].data());
    }
}
BENCHMARK(BM_IdeRead)->Unit(benchmark::kMicrosecond);

void BM_IdeWrite(benchmark::State &state)
{
    // One model filled before timing; the loop measures only fileText.
    tq::IdeModel model;
    QString error, out;
    if (!model.load(benchIdeText(), {}, error))
        state.SkipWithError(qPrintable(error));
    for (auto _ : state) {
        if (!model.fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_IdeWrite)->Unit(benchmark::kMicrosecond);

void BM_IdeReadWrite(benchmark::State &state)
{
    const QString text = benchIdeText();
    QString error, out;
    for (auto _ : state) {
        // Read and write share one fresh model per round, so the pair is timed starting from an
        // empty model.
        tq::IdeModel model;
        if (!model.load(text, {}, error) || !model.fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_IdeReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
