#pragma once

class QMdiSubWindow;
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

} // namespace tq
