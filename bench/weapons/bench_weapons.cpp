// Reading and writing a full weapon.dat (101 weapons) through the model.
// Target: read and write together under 1 ms.
#include "weaponbenchdata.h"
#include "weapons/model/weaponmodel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fixed version and date texts, so every write iteration produces the same output.
const QString kVersion = QStringLiteral("V1.2");
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

void BM_WeaponRead(benchmark::State &state)
{
    // Built once, outside the loop, so that only load is timed and not the building of the 101
    // lines.
    const QString text = fullWeaponFileText();
    auto model = std::make_unique<tq::WeaponModel>();
    QString error;
    for (auto _ : state) {
        // The same model is loaded again in each iteration; a failed load marks the run as errored
        // instead of reporting a time.
        if (!model->load(text, {}, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(model->count);
    }
}
BENCHMARK(BM_WeaponRead)->Unit(benchmark::kMicrosecond);

void BM_WeaponWrite(benchmark::State &state)
{
    auto model = std::make_unique<tq::WeaponModel>();
    QString error, out;
    // Loaded once before timing, so the loop measures only fileText on a full model.
    if (!model->load(fullWeaponFileText(), {}, error))
        state.SkipWithError(qPrintable(error));
    for (auto _ : state) {
        if (!model->fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_WeaponWrite)->Unit(benchmark::kMicrosecond);

void BM_WeaponReadWrite(benchmark::State &state)
{
    const QString text = fullWeaponFileText();
    auto model = std::make_unique<tq::WeaponModel>();
    QString error, out;
    for (auto _ : state) {
        // The short-circuit skips fileText after a failed load, so the error then holds the load's
        // message.
        if (!model->load(text, {}, error) || !model->fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_WeaponReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
