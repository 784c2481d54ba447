// Reading and writing a full carcols.dat (1001 colours, 1001 cars) through the
// model. Target: read plus write under 2 ms.
#include "colours/model/carcolsmodel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 1001 invented colours and 1001 cars of four pairs, with comments between.
QString fullFileText()
{
    // A header of comment lines and a blank line, then the col section; every line ends in CRLF.
    QString text = QStringLiteral("# Benchmark data\r\n#\r\n\r\ncol\r\n");
    for (int i = 0; i < tq::CarcolsModel::kSlots; ++i) {
        // Each component is reduced mod 256 to stay within 0..255; colour 300, for example, gets
        // 44,52,60.
        const QString rgb = QStringLiteral("%1,%2,%3").arg(i % 256).arg((i * 7) % 256).arg((i * 13) % 256);
        // The gap after the triple comes from tq::rgbTabs and depends on the triple's length.
        text += rgb + tq::rgbTabs(rgb.size()) + QStringLiteral("# %1 colour number %1").arg(i)
                + QStringLiteral("\t\tFlash-back FM\r\n");
    }
    text += QStringLiteral("end\r\n# the cars\r\ncar\r\n");
    for (int i = 0; i < tq::CarcolsModel::kSlots; ++i)
        text += QStringLiteral("car%1, %2,1, %3,2, 4,%4, 0,0\r\n").arg(i).arg(i % 1001).arg((i * 3) % 1001).arg(i % 50);
    return text + QStringLiteral("\r\nend\r\n");
}

void BM_CarcolsRead(benchmark::State &state)
{
    const QString text = fullFileText();
    auto model = std::make_unique<tq::CarcolsModel>();
    QString error;
    for (auto _ : state) {
        if (!model->load(text, {}, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(model->carcount);
    }
}
BENCHMARK(BM_CarcolsRead)->Unit(benchmark::kMicrosecond);

void BM_CarcolsWrite(benchmark::State &state)
{
    auto model = std::make_unique<tq::CarcolsModel>();
    QString error;
    // Loaded once before timing, so each iteration measures only fileText.
    model->load(fullFileText(), {}, error);
    for (auto _ : state) {
        // fileText returns the text directly and has no error path here.
        QString out = model->fileText();
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CarcolsWrite)->Unit(benchmark::kMicrosecond);

// The target: read and write together under 2 ms.
void BM_CarcolsReadWrite(benchmark::State &state)
{
    const QString text = fullFileText();
    auto model = std::make_unique<tq::CarcolsModel>();
    QString error;
    for (auto _ : state) {
        // Besides a failed load, a colour count short of kSlots also fails the run, so a partial
        // read is never timed as a success.
        if (!model->load(text, {}, error) || model->colourcount != tq::CarcolsModel::kSlots)
            state.SkipWithError("the file was not read whole");
        QString out = model->fileText();
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CarcolsReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
