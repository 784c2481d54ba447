#include "shell/fixedborder.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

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
    if (sub && sub->layout() && !sub->isMinimized() && !sub->isMaximized()) {
        sub->layout()->activate();
        keepSubWindowInView(sub);
    }
}

void keepSubWindowInView(QMdiSubWindow *sub)
{
    QMdiArea *area = sub->mdiArea();
    const QRect view = area ? area->viewport()->rect() : QRect();
    if (view.isEmpty() || sub->isMinimized() || sub->isMaximized())
        return;
    if (sub->width() > view.width() || sub->height() > view.height())
        sub->resize(std::min(sub->width(), view.width()), std::min(sub->height(), view.height()));
    const QRect g = sub->geometry();
    const auto clampTo = [](int pos, int low, int size, int room) {
        return std::max(low, std::min(pos, low + room - size));
    };
    sub->move(clampTo(g.x(), view.x(), g.width(), view.width()), clampTo(g.y(), view.y(), g.height(), view.height()));
}

} // namespace tq
