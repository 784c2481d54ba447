#pragma once
#include "shell/model/shared.h"

#include <QWidget>

class QGroupBox;
class QPlainTextEdit;

namespace tq {

// The design of a comment window, in twips: its inner size, the frame's
// position in the window and the text box's in the frame, and the minimum
// outer size that resizing keeps.
struct CommentWindowLayout {
    int clientWidth;
    int clientHeight;
    int frameLeft;
    int frameTop;
    int boxLeft;
    int boxTop;
    int boxBelow = 450; // frame height less text box height
    int minimumOuter = 3000;
};

// A comment window of an editor: the comment lines of its file in one free
// text box (txtcomments) inside a frame (framecomments). It belongs to the
// editor named by its "tqOwner" property (Minimize All takes it along) and
// closes only while its shared may-close flag is set, which the editor does
// when it closes; any other attempt is refused with a help status.
class CommentWindow : public QWidget
{
    Q_OBJECT
public:
    CommentWindow(QWidget *owner, bool SharedState::*mayClose, const QString &refusal,
                  const CommentWindowLayout &layout, QWidget *parent = nullptr);

    // The text of txtcomments with CR LF between its lines.
    QString commentText() const;
    void setCommentText(const QString &text);

    QPlainTextEdit *txtcomments() const { return m_text; }
    QGroupBox *framecomments() const { return m_frame; }

    QSize sizeHint() const override;

    // The outer window: the MDI sub-window holding it, or itself.
    QWidget *outerWindow() const;
    // Shows the window (and its sub-window) in front.
    void showWindow();
    // The owner's close: lets the window close, closes it and protects the
    // next comment window again.
    void closeWithOwner();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Resize();

    bool SharedState::*m_mayClose;
    QString m_refusal;
    CommentWindowLayout m_layout;
    QGroupBox *m_frame = nullptr;
    QPlainTextEdit *m_text = nullptr;
};

} // namespace tq
