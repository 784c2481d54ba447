// Opening the handling editor on a full handling.cfg (201 cars): from the
// Editor menu's command to the window shown with its first car and comments.
// Target: under 50 ms.
#include "handling/frmcarcomments.h"
#include "handling/frmcarstatseditor.h"
#include "handling/model/handlingrecord.h"
#include "platform/model/textfile.h"
#include "support/openeditorbench.h"

#include <QComboBox>

namespace {

// 201 invented cars behind a comment block, columns split by tabs and blanks in turn.
QByteArray fullFile()
{
    QByteArray text = "; Benchmark data\r\n; (A) identifier\r\n; (B) mass\r\n;\r\n";
    const QByteArray columns = "1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 "
                               "35.0 1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 0 3";
    for (int i = 0; i < tq::kHandlingSlots; ++i) {
        const QByteArray sep = i % 2 ? "\t" : "  ";
        text += "CAR" + QByteArray::number(i) + sep + QByteArray(columns).replace(" ", sep) + "\r\n";
    }
    return text + ";\r\n;the end\r\n";
}

void BM_OpenCarStatsEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::CarStats, QStringLiteral("handling.cfg"), tq::fromFileBytes(fullFile()),
        [](tq::EditorWindow *w) {
            auto *e = qobject_cast<tq::frmcarstatseditor *>(w);
            return e && e->cmbcars()->count() == tq::kHandlingSlots && e->shownSlot() == 0 && e->comments()
                   && e->comments()->isVisible();
        },
        "the editor did not open on the first of 201 cars");
}
BENCHMARK(BM_OpenCarStatsEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tq::bench::runWindowBenchmarks(argc, argv);
}
