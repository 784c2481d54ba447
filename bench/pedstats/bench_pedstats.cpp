// Reading and writing a full pedstats.dat (99 stats) through the model.
// Target: read plus write under 1 ms.
#include "pedstatsbenchdata.h"

#include "pedstats/model/pedstatsmodel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Version and date handed to saveText, fixed so every write gets the same input.
const QString kVersion = QStringLiteral("V1.2");
const QString kDate = QStringLiteral("12/16/2026 13:02:03");

void BM_PedStatsRead(benchmark::State &state)
{
    // The fixture lives in namespace pedbench; building it outside the loop leaves only load
    // timed.
    const QString text = pedbench::fullFileText();
    auto model = std::make_unique<tq::PedStatsModel>();
    QString error;
    for (auto _ : state) {
        if (!model->load(text, {}, error))
            state.SkipWithError(qPrintable(error));
        // Reading the comments field through DoNotOptimize keeps the load's result in use.
        benchmark::DoNotOptimize(model->comments.data());
    }
}
BENCHMARK(BM_PedStatsRead)->Unit(benchmark::kMicrosecond);

void BM_PedStatsWrite(benchmark::State &state)
{
    auto model = std::make_unique<tq::PedStatsModel>();
    QString error, out;
    // Loaded once before timing; a failure skips the run with the model's message.
    if (!model->load(pedbench::fullFileText(), {}, error))
        state.SkipWithError(qPrintable(error));
    for (auto _ : state) {
        // This model's writer is saveText, which fills out and reports failures through error.
        if (!model->saveText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PedStatsWrite)->Unit(benchmark::kMicrosecond);

void BM_PedStatsReadWrite(benchmark::State &state)
{
    const QString text = pedbench::fullFileText();
    auto model = std::make_unique<tq::PedStatsModel>();
    QString error, out;
    for (auto _ : state) {
        // saveText runs only after a successful load, within the same timed round.
        if (!model->load(text, {}, error) || !model->saveText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PedStatsReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
