#include "handling/frmcarcomments.h"

#include "platform/model/numbers.h"
#include "platform/twips.h"
#include "shell/formcontrols.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

namespace tq {

namespace {
constexpr CommentWindowLayout kLayout{.clientWidth = 4965,
                                      .clientHeight = 4335,
                                      .frameLeft = 120,
                                      .frameTop = 120,
                                      .boxLeft = 120,
                                      .boxTop = 280,
                                      .boxBelow = 450,
                                      .minimumOuter = 3000};
} // namespace

frmcarcomments::frmcarcomments(QWidget *owner, QWidget *parent)
    : CommentWindow(owner, &SharedState::CarCommentsMayClose,
                    QStringLiteral("Close down the main Car Stat Editor window instead"), kLayout, parent)
{
    setObjectName(QStringLiteral("frmcarcomments"));
    setWindowTitle(QStringLiteral("Car Stats Editor Comments"));

    QPlainTextEdit *text = txtcomments();
    text->setFont(form::courierNew(form::kBoxPoints)); // not the frame caption's bold
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->viewport()->setMouseTracking(true);
    text->viewport()->installEventFilter(this);
}

bool frmcarcomments::eventFilter(QObject *watched, QEvent *event)
{
    QPlainTextEdit *text = txtcomments();
    if (watched == text->viewport() && event->type() == QEvent::MouseMove) {
        // The pointer's height within the text box, in twips.
        const auto *move = static_cast<QMouseEvent *>(event);
        const int y = text->viewport()->mapTo(text, move->position().toPoint()).y();
        text->setToolTip(num::toText(pixelsToTwips(y)));
    }
    return CommentWindow::eventFilter(watched, event);
}

} // namespace tq
