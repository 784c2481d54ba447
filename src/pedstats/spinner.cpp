#include "pedstats/spinner.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tq {

Spinner::Spinner(int minimum, int maximum, int step, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(minimum, maximum);
    setSingleStep(step);
    setPageStep(step);
    setInvertedAppearance(true);
    setInvertedControls(false);
    connect(this, &QAbstractSlider::actionTriggered, this, &Spinner::swapMouseStep);
}

void Spinner::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event->position().toPoint(), this);
    m_mouseStep = hit == QStyle::SC_ScrollBarAddLine || hit == QStyle::SC_ScrollBarSubLine ||
                  hit == QStyle::SC_ScrollBarAddPage || hit == QStyle::SC_ScrollBarSubPage;
    QScrollBar::mousePressEvent(event);
}

void Spinner::mouseReleaseEvent(QMouseEvent *event)
{
    QScrollBar::mouseReleaseEvent(event);
    m_mouseStep = false;
}

void Spinner::swapMouseStep(int action)
{
    // The arrows and the track act by where they stand on the screen; drawn
    // upside down, their actions must be turned round. The value has not
    // changed yet when this runs.
    if (!m_mouseStep)
        return;
    switch (action) {
    case SliderSingleStepAdd:
    case SliderPageStepAdd:
        setSliderPosition(value() - singleStep());
        break;
    case SliderSingleStepSub:
    case SliderPageStepSub:
        setSliderPosition(value() + singleStep());
        break;
    default:
        break;
    }
}

} // namespace tq
