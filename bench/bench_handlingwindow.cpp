// Opening the handling editor on a full handling.cfg (201 cars): from the
// Editor menu's command to the window shown with its first car and comments.
// Target: under 50 ms.
#include "handlingbenchdata.h"

#include "handling/frmcarcomments.h"
#include "handling/frmcarstatseditor.h"
#include "handling/model/handlingrecord.h"
#include "platform/model/textfile.h"
#include "support/openeditorbench.h"

#include <QComboBox>

namespace {

void BM_OpenCarStatsEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::CarStats, QStringLiteral("handling.cfg"), tq::fromFileBytes(fullHandlingFile()),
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
