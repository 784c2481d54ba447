// One reader fed arbitrary bytes: a crash, a sanitizer report or a broken
// round trip (see tests/robustness/formatchecks.h) stops the fuzzer.
#include "robustness/formatchecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const tq::robust::Format *format = tq::robust::findFormat(QStringLiteral(TQ_FUZZ_FORMAT));
    if (!format)
        std::abort();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString problem = format->check(bytes);
    if (!problem.isEmpty() && !tq::robust::isKnownFault(TQ_FUZZ_FORMAT, problem)) {
        std::fprintf(stderr, "%s: %s\n", TQ_FUZZ_FORMAT, problem.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
