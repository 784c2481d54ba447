/*
 * Registers a factory that builds the ped stats editor with the main window, then ties each
 * Options > Ped Stat Editor action to one editor command. A click calls the command only when
 * commandTargetAs finds a ped stats editor; otherwise it does nothing.
 */
#include "pedstats/installpedstats.h"

#include "pedstats/frmpededitor.h"
#include "shell/frmmain.h"

#include <QAction>

namespace tq {

void installPedStatsEditor(frmmain &main)
{
    frmmain *m = &main;
    main.registerEditor(EditorKind::PedStats, [m] { return new frmpededitor(m); });

    // Options > Ped Stat Editor; each acts on the open editor only.
    const auto connectItem = [m](const char *name, void (frmpededitor::*command)()) {
        QObject::connect(m->item(name), &QAction::triggered, m, [m, command] {
            // The target is looked up anew at each click, so no handler holds an editor between
            // clicks.
            if (frmpededitor *e = m->commandTargetAs<frmpededitor>(EditorKind::PedStats))
                (e->*command)();
        });
    };
    connectItem("mnuharmless", &frmpededitor::SwitchGangs);
    connectItem("mnuallharmless", &frmpededitor::AllHarmless);
    connectItem("mnuallknockdown", &frmpededitor::OneAll);
    connectItem("mnumaxviolence", &frmpededitor::IncDifficulty);
    connectItem("mnuaddstat", &frmpededitor::NewStat);
    connectItem("mnuaddauthor", &frmpededitor::AddAuthor);
    connectItem("mnuclscomments", &frmpededitor::ClearComments);
}

} // namespace tq
