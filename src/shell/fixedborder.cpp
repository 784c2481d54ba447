#include "shell/fixedborder.h"

#include <QLayout>
#include <QMdiSubWindow>

namespace tq {

void fixSubWindowBorder(QWidget *editor)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    if (!sub)
        return;
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (sub->layout())
        sub->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void fitSubWindow(QWidget *editor)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    if (sub && sub->layout() && !sub->isMinimized() && !sub->isMaximized())
        sub->layout()->activate();
}

} // namespace tq
