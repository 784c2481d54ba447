/*
 * Builds an editor's comment window from a layout in twips and converts its text box to and from
 * CR LF text. Closing is allowed only while the shared flag named by the member pointer is set.
 * closeWithOwner sets that flag around a close of the outer window, and closeEvent accepts and
 * clears it or refuses with a status. Each resize keeps the outer window at least minimumOuter and
 * stretches the frame and box to fill it.
 */
#include "shell/commentwindow.h"

#include "platform/twips.h"
#include "shell/formcontrols.h"
#include "shell/showstatus.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace tq {

CommentWindow::CommentWindow(QWidget *owner, bool SharedState::*mayClose, const QString &refusal,
                             const CommentWindowLayout &layout, QWidget *parent)
    : QWidget(parent)
    , m_mayClose(mayClose)
    , m_refusal(refusal)
    , m_layout(layout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Minimize All takes the comment window along with its editor.
    setProperty("tqOwner", QVariant::fromValue<QObject *>(owner));

    // The frame is inset by frameLeft and frameTop on both sides; for example, clientWidth 6000
    // with frameLeft 120 gives 5760.
    const int frameWidth = layout.clientWidth - 2 * layout.frameLeft;
    const int frameHeight = layout.clientHeight - 2 * layout.frameTop;
    m_frame = form::frame(this, "framecomments", QStringLiteral("Comments"), layout.frameLeft, layout.frameTop,
                          frameWidth, frameHeight);
    m_text = new QPlainTextEdit(m_frame);
    m_text->setObjectName(QStringLiteral("txtcomments"));
    // The box spans the frame less boxLeft on each side, and the frame height less boxBelow.
    form::place(m_text, layout.boxLeft, layout.boxTop, frameWidth - 2 * layout.boxLeft, frameHeight - layout.boxBelow);

    resize(sizeHint());
}

QSize CommentWindow::sizeHint() const
{
    return {twipsToPixels(m_layout.clientWidth), twipsToPixels(m_layout.clientHeight)};
}

QString CommentWindow::commentText() const
{
    // The raw text: toPlainText() would turn a non-breaking space into a blank.
    QString text = m_text->document()->toRawText();
    // Each paragraph or line separator becomes CR LF, so the lines leave with CR LF between them.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void CommentWindow::setCommentText(const QString &text)
{
    QString plain = text;
    // CR LF and a lone CR both become LF first, so a round trip through commentText gives CR LF
    // ends.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    m_text->setPlainText(plain);
}

QWidget *CommentWindow::outerWindow() const
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    return sub ? static_cast<QWidget *>(sub) : const_cast<CommentWindow *>(this);
}

void CommentWindow::showWindow()
{
    QWidget *outer = outerWindow();
    show();
    outer->show();
    outer->raise();
}

void CommentWindow::closeWithOwner()
{
    SharedState &s = shared();
    // The flag lives in the shared state, so every window given the same member pointer sees it.
    s.*m_mayClose = true;
    outerWindow()->close();
    // Closed or not, the next comment window refuses again.
    s.*m_mayClose = false;
}

void CommentWindow::closeEvent(QCloseEvent *event)
{
    SharedState &s = shared();
    // Clearing on accept makes the flag admit a single close only.
    if (s.*m_mayClose) {
        s.*m_mayClose = false;
        event->accept();
        return;
    }
    event->ignore();
    ShowStatus(QStringLiteral("help"), m_refusal);
}

void CommentWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void CommentWindow::Form_Resize()
{
    QWidget *outer = outerWindow();
    // Nothing is laid out while the outer window is minimized.
    if (outer->isMinimized())
        return;
    const int minimum = twipsToPixels(m_layout.minimumOuter);
    if (outer->width() < minimum || outer->height() < minimum)
        outer->resize(std::max(outer->width(), minimum), std::max(outer->height(), minimum));
    // The frame follows this widget's own size, converting the twips insets to pixels.
    const int frameWidth = width() - 2 * twipsToPixels(m_layout.frameLeft);
    const int frameHeight = height() - 2 * twipsToPixels(m_layout.frameTop);
    m_frame->resize(frameWidth, frameHeight);
    m_text->resize(frameWidth - 2 * twipsToPixels(m_layout.boxLeft), frameHeight - twipsToPixels(m_layout.boxBelow));
}

} // namespace tq
