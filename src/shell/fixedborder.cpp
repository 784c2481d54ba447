/*
 * Keeps editor frames in the workspace at the fixed size their editors give them.
 * fixSubWindowBorder removes the maximize button and fixes the frame layout's size.
 * MinimizedCaption releases that fixed size while its window is minimized and restores it
 * afterwards. keepSubWindowInside shrinks and moves a frame until it lies within a given
 * rectangle.
 */
#include "shell/fixedborder.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace tq {

namespace {
// While its window is minimized, a frame's fixed-size layout gives way to the
// caption bar that QMdiSubWindow sizes itself.
class MinimizedCaption final : public QObject
{
public:
    explicit MinimizedCaption(QMdiSubWindow *sub)
        : QObject(sub)
        , m_sub(sub)
    {
        // An event filter sees WindowStateChange before the frame handles it, which is the moment
        // the fixed size must let go.
        sub->installEventFilter(this);
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
            // Any state without the minimized bit, normal or maximized, brings the fixed size
            // back.
            if (!(now & Qt::WindowMinimized))
                fixAgain();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before QMdiSubWindow shrinks the frame to its caption bar.
        if (watched == m_sub && event->type() == QEvent::WindowStateChange && m_sub->isMinimized())
            letGo();
        // The event always goes on to the frame.
        return false;
    }

private:
    void letGo()
    {
        QLayout *layout = m_sub->layout();
        // Only a fixed-size layout is released, and only once, so fixAgain never fixes a layout
        // that was not fixed.
        if (m_released || !layout || layout->sizeConstraint() != QLayout::SetFixedSize)
            return;
        m_released = true;
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        // SetFixedSize had pinned the minimum and maximum to the client size; clearing both lets
        // the frame shrink to its caption bar.
        m_sub->setMinimumSize(0, 0);
        m_sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void fixAgain()
    {
        if (!m_released)
            return;
        m_released = false;
        if (QLayout *layout = m_sub->layout()) {
            layout->setSizeConstraint(QLayout::SetFixedSize);
            // activate applies the fixed size now instead of on the next layout pass.
            layout->activate();
        }
    }

    QMdiSubWindow *m_sub;
    bool m_released = false;
};
} // namespace

void fixSubWindowBorder(QWidget *editor)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(editor->parentWidget());
    if (!sub)
        return;
    // The flag list has no maximize button hint; neverMaximizeFixed in frmmain relies on this to
    // recognise fixed frames.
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
    keepSubWindowInside(sub, area ? area->viewport()->rect() : QRect());
}

void keepSubWindowInside(QMdiSubWindow *sub, const QRect &view)
{
    // An empty view, as when the frame has no workspace, leaves the frame where it is.
    if (view.isEmpty() || sub->isMinimized() || sub->isMaximized())
        return;
    if (sub->width() > view.width() || sub->height() > view.height())
        sub->resize(std::min(sub->width(), view.width()), std::min(sub->height(), view.height()));
    const QRect g = sub->geometry();
    const auto clampTo = [](int pos, int low, int size, int room) {
        // Worked example: pos 900, low 0, size 300 and room 1000 give min(900, 700) = 700. A
        // window larger than the room ends up at low.
        return std::max(low, std::min(pos, low + room - size));
    };
    sub->move(clampTo(g.x(), view.x(), g.width(), view.width()), clampTo(g.y(), view.y(), g.height(), view.height()));
}

void keepMinimizedUsable(QMdiSubWindow *sub)
{
    // Parented to sub, so the helper and its filter go when the frame is deleted.
    new MinimizedCaption(sub); // owned by the window
}

} // namespace tq
