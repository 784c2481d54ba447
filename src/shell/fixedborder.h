#pragma once

class QEvent;
class QWidget;

namespace tq {

// For editors with a fixed border: call from the editor's event() override.
// When the editor is placed in an MDI sub-window, that frame loses its
// maximize button and resizing by the user, and follows the editor's size.
void applyFixedBorder(QWidget *editor, const QEvent *event);
// Sizes the editor's client area (pixels) and lets its sub-window follow at
// once, unless minimized or maximized.
void setFixedClientSize(QWidget *editor, int width, int height);

} // namespace tq
