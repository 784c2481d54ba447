// Opening the object definitions editor on a default.ide of 200 definitions:
// from the Editor menu's command to the window shown with its first vehicle.
// Target: under 50 ms.
#include "idebenchdata.h"
#include "objects/frmideeditor.h"
#include "support/openeditorbench.h"

#include <QLineEdit>

namespace {

void BM_OpenIdeEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::Ide, QStringLiteral("default.ide"), benchIdeText(),
        [](tq::EditorWindow *e) {
            auto *model = e->findChild<QLineEdit *>(QStringLiteral("txtmodelname"));
            return model && model->text() == QStringLiteral("car90");
        },
        "the editor did not open on its first vehicle");
}
BENCHMARK(BM_OpenIdeEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tq::bench::runWindowBenchmarks(argc, argv);
}
