// Opening the ped groups editor on a full pedgrp.dat (100 areas): from the
// Editor menu's command to the window shown with its first area.
// Target: under 50 ms.
#include "pedgroups/frmpedgroupeditor.h"
#include "pedgroupsbenchdata.h"
#include "support/openeditorbench.h"

#include <QComboBox>

namespace {

void BM_OpenPedGroupEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::PedGroup, QStringLiteral("pedgrp.dat"), fullPedGroupsText(),
        [](tq::EditorWindow *w) {
            auto *e = qobject_cast<tq::frmpedgroupeditor *>(w);
            return e && e->cmbareas()->count() == 100 && e->shownIndex() == 0 && !e->cmbped(7)->currentText().isEmpty();
        },
        "the editor did not open on the first of 100 areas");
}
BENCHMARK(BM_OpenPedGroupEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tq::bench::runWindowBenchmarks(argc, argv);
}
