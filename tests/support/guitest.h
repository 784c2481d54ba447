#pragma once
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace tq::test {

// The action named `name` below `root`; fails the test when missing.
QAction *action(QWidget *root, const QString &name);
// Runs the drop-down handler of the menu named `name` (as opening it does).
void openMenu(QWidget *root, const QString &name);
// Triggers the action named `name`, failing with a readable message when it
// is missing, disabled or hidden. Runs the drop-down handlers of its menus first
// when `throughMenus` is set, as a user clicking through the menus would.
bool triggerAction(QWidget *root, const QString &name, bool throughMenus = true);

} // namespace tq::test
