/*
 * Registers the object definitions editor with the main window and wires each Options >
 * "Default.IDE" menu item to an editor command. Every item goes through connectItem, which looks
 * up the open editor when the item fires and does nothing when there is none. Small tables pair
 * item names with panel words, special cars, tire sizes and vehicle classes, and a loop connects
 * each pair.
 */
#include "objects/installobjects.h"

#include "objects/frmideeditor.h"
#include "platform/dialogs.h"
#include "shell/frmmain.h"
#include "shell/showstatus.h"

#include <QAction>
#include <QMenu>

namespace tq {

namespace {
// The open object definitions editor, or nullptr (also while it still reads its file).
frmideeditor *openEditor(const frmmain &main)
{
    return main.commandTargetAs<frmideeditor>(EditorKind::Ide);
}

void mnutirespecify_Click(frmideeditor *editor)
{
    // An empty answer is taken as a cancel, so clearing the field also does nothing.
    const QString answer =
        dialogs().input(QStringLiteral("Enter the tire size to use for all vehicles."), QStringLiteral("Tire Size"),
                        QStringLiteral("0.7"));
    if (answer.isEmpty()) // cancelled
        return;
    QString size;
    QString why;
    // typedTireSize trims the text and rewrites a number typed in the user's own form into the
    // file's form. When it rejects the text, the reason goes to the status bar and no vehicle is
    // touched.
    if (typedTireSize(answer, size, why))
        editor->ExtremeTires(size);
    else
        ShowStatus(QStringLiteral("error"), why);
}

void mnugangnumbers_Click()
{
    const QStringList lines = {
        QStringLiteral("Numbers of all the gangs in the Default.IDE file."),
        QString(),
        QStringLiteral("Mafia\t= Gang01 & Gang02"),
        QStringLiteral("Triads\t= Gang03 & Gang04"),
        QStringLiteral("Diablo's\t= Gang05 & Gang06"),
        QStringLiteral("Yakuza\t= Gang07 & Gang08"),
        QStringLiteral("Yardie's\t= Gang09 & Gang10"),
        QStringLiteral("Cartel\t= Gang11 & Gang12"),
        QStringLiteral("Hoods\t= Gang13 & Gang14"),
    };
    dialogs().message(lines.join(QStringLiteral("\r\n")), QStringLiteral("Gang Numbers"), MsgIcon::Information,
                      MsgButtons::Ok, Answer::Ok);
}
} // namespace

void installObjectsEditor(frmmain &main)
{
    frmmain *m = &main;
    // The lambda builds a new frmideeditor each time it is called; this function only registers
    // it.
    main.registerEditor(EditorKind::Ide, [] { return new frmideeditor; });

    // command is any callable that takes the editor. The connection uses m as its context object,
    // so Qt drops it when the main window is destroyed.
    const auto connectItem = [m](const char *name, auto command) {
        QObject::connect(m->item(name), &QAction::triggered, m, [m, command] {
            if (frmideeditor *e = openEditor(*m))
                command(e);
        });
    };

    // Show: one panel at a time.
    const std::pair<const char *, const char *> frames[] = {
        {"mnuidevehicle", "vehicle"}, {"mnuideped", "ped"},   {"mnuideweapon", "weapon"},
        {"mnuidewheel", "wheel"},     {"mnuidemisc", "misc"}, {"mnuidecutscene", "cutscene"},
    };
    // Each item shows its panel by word; for example, mnuidewheel calls ShowFrame("wheel").
    for (const auto &[item, word] : frames)
        connectItem(item, [word](frmideeditor *e) { e->ShowFrame(QLatin1String(word)); });

    // Enable Special Cars.
    QObject::connect(main.menu("mnuspecialcars"), &QMenu::aboutToShow, m, [] {
        // This only shows a hint as the submenu opens; the items below do the work.
        ShowStatus(QStringLiteral("help"), QStringLiteral("Clicking these cars will make them appear on roads"));
    });
    struct Special {
        const char *item;
        const char *car;
        const char *section;
        int txd;
    };
    // The car is matched by game name, or by TXD name when txd is 1 (the corpse entry), and
    // MakeNormal gives it the listed class.
    static constexpr Special kSpecials[] = {
        {"mnucarbf", "bfinjc", "executive", 0},    {"mnucarborgnine", "borgnin", "taxi", 0},
        {"mnucarcorpse", "corpse", "poorfamily", 1}, {"mnucarmrwongs", "mrwongs", "worker", 0},
        {"mnucarpanlantic", "panlant", "worker", 0}, {"mnucartoyz", "toyz", "worker", 0},
    };
    for (const Special &s : kSpecials) {
        connectItem(s.item, [s](frmideeditor *e) {
            e->MakeNormal(QLatin1String(s.car), QLatin1String(s.section), s.txd);
        });
    }
    connectItem("mnuallgangcars", [](frmideeditor *e) { e->EnableGangCars(); });

    // Extreme Tire Mode.
    const std::pair<const char *, const char *> tires[] = {
        {"mnulargetires", "1.7"}, {"mnutiresextreme", "2.2"}, {"mnutiresmax", "3.1"}, {"mnutiresovercolocked", "50.0"}};
    // These fixed texts go straight to ExtremeTires, without the typedTireSize check that typed
    // sizes get.
    for (const auto &[item, size] : tires)
        connectItem(item, [size](frmideeditor *e) { e->ExtremeTires(QLatin1String(size)); });
    connectItem("mnutirespecify", mnutirespecify_Click);

    // List Vehicles.
    const std::pair<const char *, const char *> lists[] = {
        {"mnulistignore", "ignore"},       {"mnulistspecial", "special"}, {"mnulistpoor", "poorfamily"},
        {"mnulistrich", "richfamily"},     {"mnulistexecutive", "executive"}, {"mnulistlarge", "big"},
        {"mnulisttaxi", "taxi"},           {"mnulistworker", "worker"},
    };
    // vtype is compared exactly with each vehicle's class field, so mnulistlarge lists the class
    // "big".
    for (const auto &[item, vtype] : lists)
        connectItem(item, [vtype](frmideeditor *e) { e->ListVehicles(QLatin1String(vtype)); });

    // Increase Frequency, and the ped commands.
    connectItem("mnuincfastvehicles", [](frmideeditor *e) { e->IncFrq(); });
    connectItem("mnincspecial", [](frmideeditor *e) { e->IncMrWhoopee(); });
    connectItem("mnuincsecuri", [](frmideeditor *e) { e->IncSecuricar(); });
    // The gang list needs no editor data, but connectItem still offers it only while an editor is
    // open.
    connectItem("mnugangnumbers", [](frmideeditor *) { mnugangnumbers_Click(); });
    connectItem("mnuprosdrive", [](frmideeditor *e) { e->ProsDrive(); });
    connectItem("mnualldrive", [](frmideeditor *e) { e->AllDrive(); });
    connectItem("mnupedtocriminal", [](frmideeditor *e) { e->Ped2Criminal(); });
}

} // namespace tq
