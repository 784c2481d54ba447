// Opening the weapon editor on a full weapon.dat (101 weapons): from the
// Editor menu's command to the window shown with its first weapon.
// Target: under 50 ms.
#include "weaponbenchdata.h"

#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "shell/editors.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"
#include "weapons/frmweaponeditor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void BM_OpenWeaponEditor(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
    tq::setProgramFolder(QStringLiteral(TQ_DIST_DIR));
    QDir().mkpath(dir.path() + QStringLiteral("/game/data"));
    QString error;
    if (!tq::writeTextFile(dir.path() + QStringLiteral("/game/data/weapon.dat"), fullWeaponFileText(), error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    tq::reg::set(tq::kDirPath, dir.path() + QStringLiteral("/game/"));

    tq::frmmain main;
    tq::installEditors(main);
    if (!main.Form_Load()) {
        state.SkipWithError("start-up failed");
        return;
    }
    main.show();

    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        main.openEditor(tq::EditorKind::Weapon);
        QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        auto *e = main.editorAs<tq::frmweaponeditor>(tq::EditorKind::Weapon);
        if (!e || !e->isVisible() || e->cmbweapons()->count() != tq::kWeaponSlots || e->shownSlot() != 0) {
            state.SkipWithError("the editor did not open on the first of 101 weapons");
            break;
        }
        state.SetIterationTime(seconds);
        // Gone without the closing question.
        delete e->parentWidget();
        tq::shared().WeaponEditorOpen = false;
        QCoreApplication::processEvents();
    }
    tq::setProgramFolder(QString());
}
BENCHMARK(BM_OpenWeaponEditor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
