// Reading and writing a full handling.cfg (201 cars) through the model.
#include "handling/model/handlingmodel.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// A file of 201 invented cars, columns separated by tabs and blanks in turn.
QString fullFileText()
{
    QString text = QStringLiteral("; Benchmark data\r\n; (A) identifier\r\n;\r\n");
    const QString columns = QStringLiteral("1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 "
                                           "35.0 1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 0 3");
    for (int i = 0; i < tq::kHandlingSlots; ++i) {
        const QString sep = i % 2 ? QStringLiteral("\t") : QStringLiteral("  ");
        text += QStringLiteral("CAR%1").arg(i) + sep + QString(columns).replace(u' ', sep) + QStringLiteral("\r\n");
    }
    return text + QStringLiteral(";\r\n;the end\r\n");
}

const QString kVersion = QStringLiteral("V1.2");
const QString kDate = QStringLiteral("03/08/2002 09:05:07");

void BM_HandlingRead(benchmark::State &state)
{
    const QString text = fullFileText();
    auto model = std::make_unique<tq::HandlingModel>();
    QString error;
    for (auto _ : state) {
        if (!model->load(text, {}, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(model->LastCar);
    }
}
BENCHMARK(BM_HandlingRead)->Unit(benchmark::kMicrosecond);

void BM_HandlingWrite(benchmark::State &state)
{
    auto model = std::make_unique<tq::HandlingModel>();
    QString error, out;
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
        if (!model->load(text, {}, error) || !model->fileText(kVersion, kDate, out, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_HandlingReadWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
