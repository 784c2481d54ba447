/*
 * A QLabel that reports zero width to layouts and paints its text cut short at the right edge, so
 * a long status text never widens its window. Both size hints keep only the height of QLabel's
 * hints, and paintEvent draws the frame and then shownText instead of the full text.
 */
#include "shell/statuslabel.h"

#include <QPainter>
#include <QStyle>

namespace tq {

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

QSize StatusLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

QSize StatusLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QString StatusLabel::shownText() const
{
    // The text is cut to the contents width in the label's own font, so the cut follows resizes.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void StatusLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace tq
