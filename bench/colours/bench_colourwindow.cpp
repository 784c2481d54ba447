// Opening the colour editor on a full carcols.dat (1001 colours, 1001 cars):
// from the Editor menu's command to the window showing colour 0 and car 0.
// Target: under 50 ms.
#include "colours/frmcarcoleditor.h"
#include "platform/model/textfile.h"
#include "support/openeditorbench.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Builds the file as raw bytes; fromFileBytes turns it into the text that timeOpening writes into
// the game folder.
QByteArray fullFile()
{
    QByteArray text = "# Benchmark data\r\n\r\ncol\r\n";
    // Blue is fixed at 9 and each comment reads colour number i, the text the check below expects
    // for colour 0.
    for (int i = 0; i < tq::CarcolsModel::kSlots; ++i)
        text += QByteArray::number(i % 256) + ',' + QByteArray::number((i * 7) % 256) + ",9\t\t\t# "
                + QByteArray::number(i) + " colour number " + QByteArray::number(i) + "\t\tRise FM\r\n";
    text += "end\r\ncar\r\n";
    for (int i = 0; i < tq::CarcolsModel::kSlots; ++i)
        text += "car" + QByteArray::number(i) + ", 1,2, 3,4, " + QByteArray::number(i) + ",0\r\n";
    return text + "\r\nend\r\n";
}

void BM_OpenColourEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::CarCol, QStringLiteral("carcols.dat"), tq::fromFileBytes(fullFile()),
        [](tq::EditorWindow *w) {
            auto *e = qobject_cast<tq::frmcarcoleditor *>(w);
            // Passes only with colour 0 and car 0 selected, every slot listed in cmbcolours, and
            // txtcolour holding colour 0's comment without the "# 0 " before it and the tabbed
            // tail after it.
            return e && e->selectedColour() == 0 && e->selectedCar() == 0
                   && e->findChild<QComboBox *>(QStringLiteral("cmbcolours"))->count() == tq::CarcolsModel::kSlots
                   && e->findChild<QLineEdit *>(QStringLiteral("txtcolour"))->text()
                          == QStringLiteral("colour number 0");
        },
        "the editor did not open on colour 0 of 1001");
}
// UseManualTime reports the seconds timeOpening passes to SetIterationTime, not the wall time of
// the whole iteration.
BENCHMARK(BM_OpenColourEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tq::bench::runWindowBenchmarks(argc, argv);
}
