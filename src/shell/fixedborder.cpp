#include "shell/fixedborder.h"

#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>

namespace tq {

void applyFixedBorder(QWidget *editor, const QEvent *event)
{
    if (event->type() != QEvent::ParentChange)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(editor->parentWidget())) {
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                            | Qt::MSWindowsFixedSizeDialogHint);
        if (sub->layout())
            sub->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void setFixedClientSize(QWidget *editor, int width, int height)
{
    editor->setFixedSize(width, height);
    auto *sub = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    if (sub && sub->layout() && !sub->isMinimized() && !sub->isMaximized())
        sub->layout()->activate();
}

} // namespace tq
