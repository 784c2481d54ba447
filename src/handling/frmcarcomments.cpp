#include "handling/frmcarcomments.h"

#include "shell/formcontrols.h"
#include "platform/model/numbers.h"
#include "platform/twips.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace tq {

namespace {
constexpr int kClientWidth = 4965;
constexpr int kClientHeight = 4335;
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 120;
constexpr int kBoxLeft = 120;
constexpr int kBoxTop = 280;
constexpr int kBoxBelow = 450; // frame height minus box height
constexpr int kMinimumOuter = 3000;
} // namespace

frmcarcomments::frmcarcomments(QWidget *owner, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmcarcomments"));
    setWindowTitle(QStringLiteral("Car Stats Editor Comments"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Minimize All takes the comment window along with its editor.
    setProperty("tqOwner", QVariant::fromValue<QObject *>(owner));

    m_frame = form::frame(this, "framecomments", QStringLiteral("Comments"), kFrameLeft, kFrameTop, 4725, 4095);
    m_text = new QPlainTextEdit(m_frame);
    m_text->setObjectName(QStringLiteral("txtcomments"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(8.25);
    courier.setBold(false); // not the frame caption's bold
    m_text->setFont(courier);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form::place(m_text, kBoxLeft, kBoxTop, 4455, 3615);
    m_text->viewport()->setMouseTracking(true);
    m_text->viewport()->installEventFilter(this);

    resize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
}

QSize frmcarcomments::sizeHint() const
{
    return {twipsToPixels(kClientWidth), twipsToPixels(kClientHeight)};
}

QString frmcarcomments::commentText() const
{
    // The raw text: toPlainText() would turn a non-breaking space into a blank.
    QString text = m_text->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void frmcarcomments::setCommentText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    m_text->setPlainText(plain);
}

void frmcarcomments::closeEvent(QCloseEvent *event)
{
    SharedState &s = shared();
    if (s.CarCommentsMayClose) {
        s.CarCommentsMayClose = false;
        event->accept();
        return;
    }
    event->ignore();
    ShowStatus(QStringLiteral("help"), QStringLiteral("Close down the main Car Stat Editor window instead"));
}

void frmcarcomments::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmcarcomments::Form_Resize()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    QWidget *outer = sub ? static_cast<QWidget *>(sub) : this;
    if (outer->isMinimized())
        return;
    const int minimum = twipsToPixels(kMinimumOuter);
    if (outer->width() < minimum || outer->height() < minimum) {
        outer->resize(std::max(outer->width(), minimum), std::max(outer->height(), minimum));
    }
    const int frameWidth = width() - 2 * twipsToPixels(kFrameLeft);
    const int frameHeight = height() - 2 * twipsToPixels(kFrameTop);
    m_frame->resize(frameWidth, frameHeight);
    m_text->resize(frameWidth - 2 * twipsToPixels(kBoxLeft), frameHeight - twipsToPixels(kBoxBelow));
}

bool frmcarcomments::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::MouseMove) {
        // The pointer's height within the text box, in twips.
        const auto *move = static_cast<QMouseEvent *>(event);
        const int y = m_text->viewport()->mapTo(m_text, move->position().toPoint()).y();
        m_text->setToolTip(num::toText(pixelsToTwips(y)));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tq
