#include "colours/installcolours.h"

#include "colours/frmcarcoleditor.h"
#include "shell/frmmain.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QMenu>

namespace tq {

namespace {
// The open colour editor, or nullptr (also while it still reads its file).
frmcarcoleditor *openEditor(const frmmain &main)
{
    return main.commandTargetAs<frmcarcoleditor>(EditorKind::CarCol);
}

// The index of a run-time list item: its place in the [colours] or [original] table.
int listIndex(const QAction *item)
{
    bool ok = false;
    const int i = item->data().toInt(&ok);
    return ok && i >= 0 && i < SharedState::kListSize ? i : -1;
}

void mnusetcolour_Click(frmcarcoleditor *editor, int i)
{
    // r before the first ",", g up to the second, b all the rest.
    QString v = shared().ColourValues[static_cast<std::size_t>(i)];
    const qsizetype c1 = v.indexOf(u',');
    const QString r = c1 < 0 ? v : v.left(c1);
    v = c1 < 0 ? QString() : v.mid(c1 + 1);
    const qsizetype c2 = v.indexOf(u',');
    const QString g = c2 < 0 ? v : v.left(c2);
    const QString b = c2 < 0 ? QString() : v.mid(c2 + 1);
    editor->SetColour(r, g, b);
}
} // namespace

void installColoursEditor(frmmain &main)
{
    frmmain *m = &main;
    main.registerEditor(EditorKind::CarCol, [] { return new frmcarcoleditor; });

    const auto connectItem = [m](const char *name, void (frmcarcoleditor::*command)()) {
        QObject::connect(m->item(name), &QAction::triggered, m, [m, command] {
            if (frmcarcoleditor *e = openEditor(*m))
                (e->*command)();
        });
    };
    connectItem("mnudarker", &frmcarcoleditor::MakeDarker);
    connectItem("mnulighter", &frmcarcoleditor::MakeLighter);
    connectItem("mnusetto", &frmcarcoleditor::SetTo);
    connectItem("mnucopyrgb", &frmcarcoleditor::CopyRGB);
    connectItem("mnureplacecolour", &frmcarcoleditor::Replace);
    connectItem("mnuresetcar", &frmcarcoleditor::Reset);
    connectItem("mnuconvert", &frmcarcoleditor::HEXtoRGB);
    connectItem("mnurandomcarcols", &frmcarcoleditor::RandomCars);
    connectItem("mnurandomrgbs", &frmcarcoleditor::RandomRGB);

    // The items of the two run-time lists are made at start-up, after this
    // runs: their menus pass them on.
    QObject::connect(main.menu("mnusetcol"), &QMenu::triggered, m, [m](QAction *item) {
        const int i = listIndex(item);
        if (item->objectName() != QLatin1String("mnusetcolour") || i < 0)
            return;
        if (frmcarcoleditor *e = openEditor(*m))
            mnusetcolour_Click(e, i);
    });
    QMenu *addoriginal = main.menu("mnuaddoriginal");
    QObject::connect(addoriginal, &QMenu::triggered, m, [m](QAction *item) {
        const int i = listIndex(item);
        if (item->objectName() != QLatin1String("mnuaddcol") || i < 0)
            return;
        if (frmcarcoleditor *e = openEditor(*m)) {
            const SharedState &s = shared();
            e->AddOriginalPreset(s.OriginalPresetA[static_cast<std::size_t>(i)], s.OriginalPresetB[static_cast<std::size_t>(i)]);
        }
    });
    QObject::connect(addoriginal, &QMenu::aboutToShow, m, [] {
        ShowStatus(QStringLiteral("help"), QStringLiteral("This is a list of colours used when GTA3 was being written but "
                                                          "were removed for the final version."));
    });
}

} // namespace tq
