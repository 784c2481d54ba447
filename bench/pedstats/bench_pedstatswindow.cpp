// Opening the ped stats editor on a full pedstats.dat (99 stats): from the
// Editor menu's command to the window shown with its first stat and comments.
// Target: under 50 ms.
#include "pedstatsbenchdata.h"
#include "pedstats/frmpedcomments.h"
#include "pedstats/frmpededitor.h"
#include "support/openeditorbench.h"

#include <QComboBox>

namespace {

void BM_OpenPedStatsEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::PedStats, QStringLiteral("pedstats.dat"), pedbench::fullFileText(),
        [](tq::EditorWindow *w) {
            auto *e = qobject_cast<tq::frmpededitor *>(w);
            return e && e->cmbpeds()->count() == tq::kPedStatSlots && e->CurrentStat == 1 && e->comments()
                   && e->comments()->isVisible();
        },
        "the editor did not open on the first of 99 stats");
}
BENCHMARK(BM_OpenPedStatsEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tq::bench::runWindowBenchmarks(argc, argv);
}
