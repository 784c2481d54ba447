// The menu tree of the main window: every caption, access key, shortcut and
// separator. Commands are connected elsewhere.
#include "shell/frmmain.h"

#include <QMenu>
#include <QMenuBar>

namespace tq {

// Creates a submenu under parent, or a top-level menu on the menu bar when parent is null, and
// registers it under name in both lookup maps. The QMenu is parented to that widget so it is
// destroyed with it, and the final addMenu call appends its action after whatever the parent
// already holds, so call order fixes the on-screen order.
QMenu *frmmain::addMenu(QMenu *parent, const char *name, const QString &caption)
{
    // The cast gives both branches of the conditional the common type QWidget*, since QMenu* and
    // QMenuBar* do not convert to each other.
    auto *m = new QMenu(caption, parent ? static_cast<QWidget *>(parent) : menuBar());
    const QString key = QLatin1String(name);
    m->setObjectName(key);
    // The submenu's own action gets the same name, so a lookup by item name finds submenus as well
    // as plain items; mnulogwindow, for example, is both a menu and an item.
    m->menuAction()->setObjectName(key);
    // Only the first menu registered under a key is kept; a later menu with the same name stays in
    // the tree but cannot be reached through the maps.
    if (!m_menusByName.contains(key))
        m_menusByName.insert(key, m);
    if (!m_itemsByName.contains(key))
        m_itemsByName.insert(key, m->menuAction());
    if (parent)
        parent->addMenu(m);
    else
        menuBar()->addMenu(m);
    return m;
}

// Appends a plain command to parent, which must not be null because it is dereferenced at once,
// names it through nameItem, and returns the action so callers can chain setData on it.
QAction *frmmain::addItem(QMenu *parent, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *a = parent->addAction(caption);
    nameItem(a, name);
    // Items built without a shortcut pass an empty sequence and are left with none.
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

// Separators are QActions too, so each one gets a name and a map entry like an ordinary item.
QAction *frmmain::addSeparator(QMenu *parent, const char *name)
{
    QAction *a = parent->addSeparator();
    nameItem(a, name);
    return a;
}

// Sets the action's object name and records it in m_itemsByName only if the key is new; the object
// name is set even when the key was already taken.
void frmmain::nameItem(QAction *a, const char *name)
{
    const QString key = QLatin1String(name);
    a->setObjectName(key);
    // The 21 gang-war items all use mnuwargw, so only the first of them is in the map; the rest
    // are told apart by their data values.
    if (!m_itemsByName.contains(key))
        m_itemsByName.insert(key, a);
}

// Top-level menus appear on the bar in the order their addMenu calls run: File, Editor, Manual
// Edit, Options, Windows, Help. Moving one of these calls moves the menu.
void frmmain::buildMenus()
{
    buildFileMenu();

    // Shift+F1 to Shift+F7 open the editors in menu order; unshifted F1, F5 and F6 belong to Help
    // and File items, and across all menus no two items share a key sequence.
    QMenu *editor = addMenu(nullptr, "mnueditor", QStringLiteral("&Editor"));
    addItem(editor, "mnucce", QStringLiteral("Car Colours Editor"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    addItem(editor, "mnucse", QStringLiteral("Car Stats Editor"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    addItem(editor, "mnudie", QStringLiteral("Default.IDE Editor"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    addItem(editor, "mnupge", QStringLiteral("Ped Group Editor"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    addItem(editor, "mnupse", QStringLiteral("Ped Stat Editor"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    addItem(editor, "mnuwse", QStringLiteral("Weapon Stats Editor"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    addSeparator(editor, "mnubreak35");
    addItem(editor, "mnuftw", QStringLiteral("Flight/Track Viewer"), QKeySequence(Qt::SHIFT | Qt::Key_F7));

    QMenu *manual = addMenu(nullptr, "mnumanualedit", QStringLiteral("&Manual Edit"));
    // The item is tagged with data 0, the same index-in-data scheme that the gang-war items use.
    addItem(manual, "mnuedit", QStringLiteral("file"))->setData(0);

    buildOptionsMenus();
    buildWindowsAndHelpMenus();
}

// Separators split the File menu into groups: directory, backup restore, external programs,
// saving, the log window and Close.
void frmmain::buildFileMenu()
{
    QMenu *file = addMenu(nullptr, "mnufile", QStringLiteral("&File"));
    // F5 here and Shift+F5 for the Ped Stat Editor differ only by Shift.
    addItem(file, "mnusetdir", QStringLiteral("Set GTA3 Directory"), QKeySequence(Qt::Key_F5));
    addSeparator(file, "mnubreak3");
    // The restore items name each editor's data file in brackets, in the same editor order as the
    // Save and Save To Root Folder submenus below.
    QMenu *restore = addMenu(file, "mnurestore", QStringLiteral("Restore BackUp"));
    addItem(restore, "mnurestorecarcols", QStringLiteral("Car Colours [carcols.dat]"));
    addItem(restore, "mnurestorecarstats", QStringLiteral("Car Stats [handling.cfg]"));
    addItem(restore, "mnurestoreide", QStringLiteral("Default.IDE [default.ide]"));
    addItem(restore, "mnurestorepedgroup", QStringLiteral("Ped Groups [pedgrp.dat]"));
    addItem(restore, "mnurestorepedstats", QStringLiteral("Ped Stats [pedstats.dat]"));
    addItem(restore, "mnurestoreweaponstats", QStringLiteral("Weapon Stats [weapon.dat]"));
    addSeparator(file, "mnubreak26");
    QMenu *misc = addMenu(file, "mnumiscwindows", QStringLiteral("Misc Windows Programs"));
    addItem(misc, "mnuruncalculator", QStringLiteral("Calculator"));
    addItem(misc, "mnurunexplorer", QStringLiteral("Explorer"));
    addItem(misc, "mnurunbrowser", QStringLiteral("Web Browser"));
    addItem(misc, "mnurunnotepad", QStringLiteral("NotePad"));
    addItem(misc, "mnurunregistry", QStringLiteral("Registry"));
    addSeparator(file, "mnubreak5");
    QMenu *save = addMenu(file, "mnusave", QStringLiteral("Save"));
    addItem(save, "mnusavecarcols", QStringLiteral("Car Colours"));
    addItem(save, "mnusavecarstats", QStringLiteral("Car Stats"));
    addItem(save, "mnusaveide", QStringLiteral("Default.IDE"));
    addItem(save, "mnusavepedgroups", QStringLiteral("Ped Groups"));
    addItem(save, "mnusavepedstats", QStringLiteral("Ped Stats"));
    addItem(save, "mnusaveweaponstats", QStringLiteral("Weapon Stats"));
    QMenu *str = addMenu(file, "mnustr", QStringLiteral("Save To Root Folder"));
    addItem(str, "mnustrcarcols", QStringLiteral("Car Colours"));
    addItem(str, "mnustrcarstats", QStringLiteral("Car Stats"));
    addItem(str, "mnustride", QStringLiteral("Default.IDE"));
    addItem(str, "mnustrpedgroups", QStringLiteral("Ped Groups"));
    addItem(str, "mnustrpedstats", QStringLiteral("Ped Stats"));
    addItem(str, "mnustrweaponstats", QStringLiteral("Weapon Stats"));
    // Save All sits directly on File with Ctrl+S, after the two per-editor save submenus.
    addItem(file, "mnusaveall", QStringLiteral("Save All"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addSeparator(file, "mnubreak38");
    // connectLog looks up mnulogwindow, mnuopenlog, mnusavelog and mnuclearlog by these exact
    // names, so renaming them here must be matched there.
    QMenu *log = addMenu(file, "mnulogwindow", QStringLiteral("Log Window"));
    // connectLog changes the Open caption to Close and back while the log is shown.
    addItem(log, "mnuopenlog", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(log, "mnusavelog", QStringLiteral("Save"));
    addItem(log, "mnuclearlog", QStringLiteral("Clear"));
    addSeparator(file, "mnubreak1");
    addItem(file, "mnuclose", QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Builds Windows, with submenus for main-window sizing and child-window arrangement, then Help;
// buildMenus calls it last, so these two end the menu bar.
void frmmain::buildWindowsAndHelpMenus()
{
    QMenu *windows = addMenu(nullptr, "mnuwindows", QStringLiteral("&Windows"));
    // The Windows menu is kept in m_windowsMenu as well as in the name maps.
    m_windowsMenu = windows;
    QMenu *main = addMenu(windows, "mnumain", QStringLiteral("Main"));
    // F9, F11 and F12 size the main window; F10 is not used by any item.
    addItem(main, "mnumax", QStringLiteral("Maximize"), QKeySequence(Qt::Key_F9));
    addItem(main, "mnumin", QStringLiteral("Minimize"), QKeySequence(Qt::Key_F11));
    addItem(main, "mnunormal", QStringLiteral("Normal"), QKeySequence(Qt::Key_F12));
    addSeparator(windows, "mnubreak4");
    QMenu *children = addMenu(windows, "mnuchildren", QStringLiteral("Child Windows"));
    addItem(children, "mnucascade", QStringLiteral("Cascade All"));
    addItem(children, "mnutile", QStringLiteral("Tile All"));
    addItem(children, "mnuminimize", QStringLiteral("Minimize All"));
    addItem(children, "mnucloseall", QStringLiteral("Close All"));

    QMenu *help = addMenu(nullptr, "mnuhelp", QStringLiteral("&Help"));
    // Help takes F1 and F6 unshifted, and Ctrl+M, Ctrl+F and Ctrl+G for the three items after its
    // separator.
    addItem(help, "mnureadme", QStringLiteral("ReadMe"), QKeySequence(Qt::Key_F1));
    addItem(help, "mnunotes", QStringLiteral("User Notes"), QKeySequence(Qt::Key_F6));
    addSeparator(help, "mnubreak2");
    addItem(help, "mnusite", QStringLiteral("Tarnquill HomePage"), QKeySequence(Qt::CTRL | Qt::Key_M));
    addItem(help, "mnusitefeedback", QStringLiteral("FeedBack"), QKeySequence(Qt::CTRL | Qt::Key_F));
    addItem(help, "mnuopenzandrevo", QStringLiteral("ZANDREVO!"), QKeySequence(Qt::CTRL | Qt::Key_G));
}

// Builds one Options submenu per editor, in the same order as the Editor menu, with none for the
// Flight/Track Viewer.
void frmmain::buildOptionsMenus()
{
    QMenu *options = addMenu(nullptr, "mnuoptions", QStringLiteral("&Options"));

    QMenu *cce = addMenu(options, "mnuoptcce", QStringLiteral("Car Colours Editor"));
    QMenu *mac = addMenu(cce, "mnumac", QStringLiteral("Make All Colours"));
    addItem(mac, "mnudarker", QStringLiteral("Darker..."));
    addItem(mac, "mnulighter", QStringLiteral("Lighter..."));
    addSeparator(mac, "mnubreak12");
    addItem(mac, "mnusetto", QStringLiteral("Set To..."));
    // Set Active Colour and Add Original Colour each start with one item carrying data 0, like
    // Manual Edit.
    QMenu *setcol = addMenu(cce, "mnusetcol", QStringLiteral("Set Active Colour"));
    addItem(setcol, "mnusetcolour", QStringLiteral("SetColour"))->setData(0);
    QMenu *addoriginal = addMenu(cce, "mnuaddoriginal", QStringLiteral("Add Original Colour"));
    addItem(addoriginal, "mnuaddcol", QStringLiteral("addcol"))->setData(0);
    addSeparator(cce, "mnubreak22");
    addItem(cce, "mnucopyrgb", QStringLiteral("Copy RGB Values..."));
    addSeparator(cce, "mnubreak23");
    addItem(cce, "mnureplacecolour", QStringLiteral("Replace Colour In Combinations..."));
    addSeparator(cce, "mnubreak14");
    addItem(cce, "mnuresetcar", QStringLiteral("Reset Active Car's Colours"));
    addSeparator(cce, "mnubreak17");
    addItem(cce, "mnuconvert", QStringLiteral("Convert HEX To RGB..."));
    addSeparator(cce, "mnubreak21");
    addItem(cce, "mnurandomcarcols", QStringLiteral("Randomize All Car Colour Combinations"));
    addItem(cce, "mnurandomrgbs", QStringLiteral("Randomize RGB Values For All Colours"));

    // Car Stats holds list creation, bulk ability changes, comment tools and per-car actions, with
    // separators between the groups.
    QMenu *cse = addMenu(options, "mnuoptcse", QStringLiteral("Car Stats"));
    QMenu *list = addMenu(cse, "mnucreatelist", QStringLiteral("Create Organised List"));
    addItem(list, "mnulistvehicleacc", QStringLiteral("Vehicle Acceleration"));
    addItem(list, "mnulistvehicleidentifier", QStringLiteral("Vehicle Identifier"));
    addItem(list, "mnulistvehiclemoney", QStringLiteral("Vehicle Money"));
    addItem(list, "mnulistvehiclemass", QStringLiteral("Vehicle Mass"));
    addItem(list, "mnulistvehiclevelocity", QStringLiteral("Vehicle Velocity"));
    QMenu *abilities = addMenu(cse, "mnuabilities", QStringLiteral("Special Abilities"));
    addItem(abilities, "mnuallfours", QStringLiteral("Make Vehicles 4x4"));
    addItem(abilities, "mnuallmonsters", QStringLiteral("Make Vehicles Into Monster Trucks"));
    addItem(abilities, "mnunoflips", QStringLiteral("Make Vehicles More Stable"));
    addItem(abilities, "mnuallnodamage", QStringLiteral("Make Vehicles Damage Proof"));
    addItem(abilities, "mnufastvehicles", QStringLiteral("Make Vehicles Very Fast"));
    addSeparator(cse, "mnubreak28");
    QMenu *comments = addMenu(cse, "mnucomments", QStringLiteral("Comments"));
    addItem(comments, "mnuaddcarauthor", QStringLiteral("Add Author Line"));
    addItem(comments, "mnuclscarcomments", QStringLiteral("Clear Comments"));
    addItem(comments, "mnushowhidecomments", QStringLiteral("Hide Comments"));
    addItem(comments, "mnujumpstats", QStringLiteral("Jump To Stats Info"));
    addSeparator(cse, "break33");
    addItem(cse, "mnurestorecar", QStringLiteral("Restore Original Data For Current Car"));
    addItem(cse, "mnuremovecar", QStringLiteral("Remove Current Car"));
    addItem(cse, "mnuaddcar", QStringLiteral("Add New Car..."));
    addSeparator(cse, "mnubreak34");
    addItem(cse, "mnufullnames", QStringLiteral("Show Full Car Names"));
    addSeparator(cse, "mnubreak30");
    addItem(cse, "mnuerrorreport", QStringLiteral("Create Error Report"));

    // The Default.IDE submenu groups its choices into Show, special cars, tire modes, vehicle
    // lists and frequency submenus, followed by single items after a separator.
    QMenu *ide = addMenu(options, "mnuoptide", QStringLiteral("Default.IDE"));
    QMenu *show = addMenu(ide, "mnuideshow", QStringLiteral("Show"));
    addItem(show, "mnuidevehicle", QStringLiteral("Vehicle Editor"));
    addItem(show, "mnuideped", QStringLiteral("Ped Editor"));
    addItem(show, "mnuideweapon", QStringLiteral("Weapon Editor"));
    addItem(show, "mnuidewheel", QStringLiteral("Wheel Editor"));
    addItem(show, "mnuidemisc", QStringLiteral("Misc Objects Editor"));
    addItem(show, "mnuidecutscene", QStringLiteral("CutScene Objects Editor"));
    QMenu *special = addMenu(ide, "mnuspecialcars", QStringLiteral("Enable Special Cars"));
    addItem(special, "mnucarbf", QStringLiteral("BF Injection"));
    addItem(special, "mnucarborgnine", QStringLiteral("Borgnine Taxi"));
    addItem(special, "mnucarcorpse", QStringLiteral("Corpse Manana"));
    addItem(special, "mnucarmrwongs", QStringLiteral("Mr Wongs"));
    addItem(special, "mnucarpanlantic", QStringLiteral("Panlantic"));
    addItem(special, "mnucartoyz", QStringLiteral("Toyz Van"));
    addSeparator(special, "mnubreak15");
    addItem(special, "mnuallgangcars", QStringLiteral("All Gang Cars"));
    QMenu *tires = addMenu(ide, "mnuextremetires", QStringLiteral("Extreme Tire Mode"));
    addItem(tires, "mnulargetires", QStringLiteral("Large"));
    addItem(tires, "mnutiresextreme", QStringLiteral("Extreme"));
    addItem(tires, "mnutiresmax", QStringLiteral("Maximum"));
    addItem(tires, "mnutiresovercolocked", QStringLiteral("Overclocked"));
    addSeparator(tires, "mnubreak24");
    addItem(tires, "mnutirespecify", QStringLiteral("Specify..."));
    QMenu *vehicles = addMenu(ide, "mnulistvehicles", QStringLiteral("List Vehicles"));
    addItem(vehicles, "mnulistignore", QStringLiteral("Ignored"));
    addItem(vehicles, "mnulistspecial", QStringLiteral("Special"));
    addItem(vehicles, "mnulistpoor", QStringLiteral("Poor Family"));
    addItem(vehicles, "mnulistrich", QStringLiteral("Rich Family"));
    addItem(vehicles, "mnulistexecutive", QStringLiteral("Executive"));
    addItem(vehicles, "mnulistlarge", QStringLiteral("Large"));
    addItem(vehicles, "mnulisttaxi", QStringLiteral("Taxi"));
    addItem(vehicles, "mnulistworker", QStringLiteral("Worker"));
    QMenu *frq = addMenu(ide, "mnuincfrq", QStringLiteral("Increase Frequency"));
    addItem(frq, "mnuincfastvehicles", QStringLiteral("Fast Vehicles"));
    addItem(frq, "mnincspecial", QStringLiteral("MrWhoopee"));
    addItem(frq, "mnuincsecuri", QStringLiteral("Securicar"));
    addSeparator(ide, "mnubreak25");
    addItem(ide, "mnugangnumbers", QStringLiteral("Gang Number Info"));
    addItem(ide, "mnuprosdrive", QStringLiteral("Let Prostitues Drive All Vehicles"));
    addItem(ide, "mnualldrive", QStringLiteral("Let Everyone Drive All Vehicles"));
    addItem(ide, "mnupedtocriminal", QStringLiteral("Make All Peds Criminals"));

    QMenu *pge = addMenu(options, "mnuoptpge", QStringLiteral("Ped Group Editor"));
    QMenu *combos = addMenu(pge, "mnusetallcombo", QStringLiteral("Special Combinations"));
    // Special Combinations likewise starts with a single item carrying data 0.
    addItem(combos, "mnusetpeds", QStringLiteral("Set Peds"))->setData(0);
    // Random Gangs and All Gangs come first, then, after the separator, one item for each pair of
    // gangs.
    QMenu *wars = addMenu(pge, "mnugangwars", QStringLiteral("Create Gang Wars"));
    addItem(wars, "mnurandomgangwars", QStringLiteral("Random Gangs"));
    addItem(wars, "mnuallgangwar", QStringLiteral("All Gangs"));
    addSeparator(wars, "mnubreak27");
    // Seven gangs give 7 × 6 / 2 = 21 pairs; each gang is paired with every gang listed after it,
    // so Mafia has six entries, Triads five, and so on down to Colombian Cartel with one.
    static const char *const gangWars[21] = {
        "Mafia vs Triads",           "Mafia vs Diablo's",          "Mafia vs Yakuza",
        "Mafia vs Yardie's",         "Mafia vs Colombian Cartel",  "Mafia vs South Side Hoods",
        "Triads vs Diablo's",        "Triads vs Yakuza",           "Triads vs Yardie's",
        "Triads vs Colombian Cartel", "Triads vs South Side Hoods", "Diablo's vs Yakuza",
        "Diablo's vs Yardie's",      "Diablo's vs Colombian Cartel", "Diablo's vs South Side Hoods",
        "Yakuza vs Yardie's",        "Yakuza vs Colombian Cartel", "Yakuza vs South Side Hoods",
        "Yardie's vs Colombian Cartel", "Yardie's vs South Side Hoods", "Colombian Cartel vs South Side Hoods"};
    // The bound must equal the array size. Each item's data is its index in the table, so Mafia vs
    // Triads carries 0 and Triads vs Diablo's carries 6; because all 21 share one name, only the
    // data tells them apart.
    for (int i = 0; i < 21; ++i)
        addItem(wars, "mnuwargw", QLatin1String(gangWars[i]))->setData(i);
    addItem(pge, "mnusetall", QStringLiteral("Set All In Area..."));
    addItem(pge, "mnusetliberty", QStringLiteral("Set All In Liberty..."));
    addItem(pge, "mnureplace", QStringLiteral("Replace..."));
    addSeparator(pge, "mnubreak29");
    addItem(pge, "mnunewarea", QStringLiteral("Create New Stat Line..."));
    addSeparator(pge, "mnubreak8");
    addItem(pge, "mnurandom", QStringLiteral("Randomize Area"));
    addItem(pge, "mnurandomliberty", QStringLiteral("Randomize In Liberty"));
    addSeparator(pge, "mnubreak9");
    addItem(pge, "mnuscan", QStringLiteral("Scan For Non-Existant Peds"));

    QMenu *pse = addMenu(options, "mnuoptpse", QStringLiteral("Ped Stat Editor"));
    addItem(pse, "mnuharmless", QStringLiteral("Make Gangs Harmless"));
    addItem(pse, "mnuallharmless", QStringLiteral("Make Everyone Harmless"));
    addItem(pse, "mnuallknockdown", QStringLiteral("Make All \"One Hit KnockDown\""));
    addItem(pse, "mnumaxviolence", QStringLiteral("Increase Difficulty"));
    addItem(pse, "mnuaddstat", QStringLiteral("Add New Stat..."));
    addSeparator(pse, "mnubreak11");
    addItem(pse, "mnuaddauthor", QStringLiteral("Add Author Line To Comments"));
    addItem(pse, "mnuclscomments", QStringLiteral("Clear Comments"));

    // The Weapon Stat submenu ends the Options menu; its damage items are four fixed levels rather
    // than an entered value.
    QMenu *wse = addMenu(options, "mnuoptwse", QStringLiteral("Weapon Stat Editor"));
    QMenu *cur = addMenu(wse, "mnucurweapon", QStringLiteral("Current Weapon"));
    addItem(cur, "mnurename", QStringLiteral("Rename"));
    addItem(cur, "mnudelete", QStringLiteral("Delete"));
    addItem(cur, "mnurestoreweapon", QStringLiteral("Restore"));
    QMenu *damage = addMenu(wse, "mnuweapondamage", QStringLiteral("Weapon Damage"));
    addItem(damage, "mnuhalfdamage", QStringLiteral("Half"));
    addItem(damage, "mnudoubledamage", QStringLiteral("Double"));
    addItem(damage, "mnutripledamage", QStringLiteral("Triple"));
    addItem(damage, "mnuextremedamage", QStringLiteral("Extreme"));
    addItem(wse, "mnuincclips", QStringLiteral("Remove Clips"));
    addItem(wse, "mnunoload", QStringLiteral("Reduce Ammo Load Times"));
    addItem(wse, "mnuenablejumprocket", QStringLiteral("Enable Jumping With Rocket Launcher"));
}

} // namespace tq
