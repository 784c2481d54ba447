// Reading and writing a full pedgrp.dat (100 areas) through the model.
// Target: read plus write under 1 ms.
#include "pedgroups/model/pedgroupsmodel.h"
#include "pedgroupsbenchdata.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_PedGroupsRead(benchmark::State &state)
{
    const QString text = fullPedGroupsText();
    auto model = std::make_unique<tq::PedGroupsModel>();
    QString error;
    for (auto _ : state) {
        // load reports a LoadResult rather than a bool; any result other than Loaded skips the run
        // with the model's message.
        if (model->load(text, {}, error) != tq::PedGroupsModel::LoadResult::Loaded)
            state.SkipWithError(qPrintable(error));
        // Area 99 is the last of the 100 area lines; reading it through DoNotOptimize keeps the
        // parsed data in use.
        benchmark::DoNotOptimize(model->AreaPeds[99].data());
    }
}
BENCHMARK(BM_PedGroupsRead)->Unit(benchmark::kMicrosecond);

void BM_PedGroupsWrite(benchmark::State &state)
{
    auto model = std::make_unique<tq::PedGroupsModel>();
    QString error, out;
    // Checked once before timing; a failed load skips the run before any write is measured.
    if (model->load(fullPedGroupsText(), {}, error) != tq::PedGroupsModel::LoadResult::Loaded)
        state.SkipWithError(qPrintable(error));
    for (auto _ : state) {
        // This model's fileText takes only the output and error strings, with no version or date.
        if (!model->fileText(out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PedGroupsWrite)->Unit(benchmark::kMicrosecond);

void BM_PedGroupsReadWrite(benchmark::State &state)
{
    const QString text = fullPedGroupsText();
    auto model = std::make_unique<tq::PedGroupsModel>();
    QString error, out;
    for (auto _ : state) {
        // The write runs only after a Loaded result, and error holds the message of whichever step
        // failed.
        if (model->load(text, {}, error) != tq::PedGroupsModel::LoadResult::Loaded || !model->fileText(out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PedGroupsReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
