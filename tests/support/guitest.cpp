/*
 * Helpers that find actions and menus by object name below a root widget and drive them as a user
 * would, reporting a missing, disabled or hidden target through QTest::qFail so that the message
 * names it.
 */
#include "support/guitest.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <QtTest>

namespace tq::test {

QAction *action(QWidget *root, const QString &name)
{
    QAction *a = root->findChild<QAction *>(name);
    // qFail only records the failure and returns; the null still goes back, so a caller that uses
    // it must check.
    if (!a)
        QTest::qFail(qPrintable(QStringLiteral("No action named ") + name), __FILE__, __LINE__);
    return a;
}

void openMenu(QWidget *root, const QString &name)
{
    QMenu *menu = root->findChild<QMenu *>(name);
    if (!menu) {
        QTest::qFail(qPrintable(QStringLiteral("No menu named ") + name), __FILE__, __LINE__);
        return;
    }
    emit menu->aboutToShow();
}

bool triggerAction(QWidget *root, const QString &name, bool throughMenus)
{
    QAction *a = root->findChild<QAction *>(name);
    if (!a) {
        QTest::qFail(qPrintable(QStringLiteral("No action named ") + name), __FILE__, __LINE__);
        return false;
    }
    if (throughMenus) {
        // Open the chain of menus from the top down, as a click through them would.
        QList<QMenu *> chain;
        // Walks the parent objects, not the screen: prepending puts the outermost menu first, so a
        // submenu's handler runs after its parent's, in the order a click through them opens them.
        for (QObject *p = a->parent(); p; p = p->parent()) {
            if (auto *m = qobject_cast<QMenu *>(p))
                chain.prepend(m);
        }
        for (QMenu *m : chain) {
            if (!m->menuAction()->isEnabled() || !m->menuAction()->isVisible()) {
                QTest::qFail(qPrintable(QStringLiteral("Menu ") + m->objectName() + QStringLiteral(" is disabled or hidden")),
                             __FILE__, __LINE__);
                return false;
            }
            emit m->aboutToShow();
        }
    }
    if (!a->isEnabled() || !a->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("Action ") + name + QStringLiteral(" is disabled or hidden")), __FILE__,
                     __LINE__);
        return false;
    }
    a->trigger();
    return true;
}

} // namespace tq::test
