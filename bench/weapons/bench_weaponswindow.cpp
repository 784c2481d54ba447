// Opening the weapon editor on a full weapon.dat (101 weapons): from the
// Editor menu's command to the window shown with its first weapon.
// Target: under 50 ms.
#include "weaponbenchdata.h"

#include "support/openeditorbench.h"
#include "weapons/frmweaponeditor.h"

#include <QComboBox>

namespace {

void BM_OpenWeaponEditor(benchmark::State &state)
{
    tq::bench::timeOpening(
        state, tq::EditorKind::Weapon, QStringLiteral("weapon.dat"), fullWeaponFileText(),
        [](tq::EditorWindow *w) {
            auto *e = qobject_cast<tq::frmweaponeditor *>(w);
            return e && e->cmbweapons()->count() == tq::kWeaponSlots && e->shownSlot() == 0;
        },
        "the editor did not open on the first of 101 weapons");
}
BENCHMARK(BM_OpenWeaponEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tq::bench::runWindowBenchmarks(argc, argv);
}
