#pragma once

class QMdiSubWindow;
class QRect;
class QWidget;

namespace tq {

// A fixed border for an editor inside the main window: its frame gets no
// maximize button and no resizing by the user, and takes the size the editor
// gives its client area. Call from the editor's event() on ParentChange.
void fixSubWindowBorder(QWidget *editor);
// Makes the frame follow a new client size at once (not while minimized or
// maximized), moved back into the workspace where it grew out of it.
void fitSubWindow(QWidget *editor);
// Moves a child window (and shrinks one larger than the workspace, as far as
// it allows) so that all of it is in view.
void keepSubWindowInView(QMdiSubWindow *sub);
// The same within `area` of the workspace.
void keepSubWindowInside(QMdiSubWindow *sub, const QRect &area);
// Lets a child window with a fixed border minimize to a caption bar with its
// title and its restore button: the frame's fixed size would otherwise shrink
// to the hidden client's, a sliver without either. The fixed size comes back
// when the window is restored.
void keepMinimizedUsable(QMdiSubWindow *sub);

} // namespace tq
