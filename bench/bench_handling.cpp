// Reading and writing a full handling.cfg (201 cars) through the model.
#include "handlingbenchdata.h"

#include "handling/model/handlingmodel.h"
#include "platform/model/textfile.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Converts the shared byte buffer with tq::fromFileBytes into the QString that load takes; every
// benchmark calls it outside its timed loop.
QString fullFileText() { return tq::fromFileBytes(fullHandlingFile()); }

const QString kVersion = QStringLiteral("V1.2");
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

void BM_HandlingRead(benchmark::State &state)
{
    const QString text = fullFileText();
    auto model = std::make_unique<tq::HandlingModel>();
    QString error;
    for (auto _ : state) {
        // A failed load marks the run as skipped with the model's own message instead of timing
        // bad input.
        if (!model->load(text, {}, error))
            state.SkipWithError(qPrintable(error));
        // Reading LastCar through DoNotOptimize keeps the load's result in use, so the compiler
        // cannot drop the work.
        benchmark::DoNotOptimize(model->LastCar);
    }
}
BENCHMARK(BM_HandlingRead)->Unit(benchmark::kMicrosecond);

void BM_HandlingWrite(benchmark::State &state)
{
    auto model = std::make_unique<tq::HandlingModel>();
    QString error, out;
    // Loaded once before timing, so the loop measures fileText alone over the same model.
    model->load(fullFileText(), {}, error);
    for (auto _ : state) {
        if (!model->fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_HandlingWrite)->Unit(benchmark::kMicrosecond);

// The target: read and write together well under 1 ms.
void BM_HandlingReadWrite(benchmark::State &state)
{
    const QString text = fullFileText();
    auto model = std::make_unique<tq::HandlingModel>();
    QString error, out;
    for (auto _ : state) {
        // fileText runs only when load succeeded, and the one error string carries the message of
        // whichever step failed.
        if (!model->load(text, {}, error) || !model->fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_HandlingReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
