#pragma once
#include <QScrollBar>

namespace tq {

// A small vertical scroll bar used as a spinner: its maximum at the top, so
// that the upper arrow (and a click on the track above the thumb) adds a step
// and the lower one subtracts it, as the thumb moves.
class Spinner : public QScrollBar
{
    Q_OBJECT
public:
    Spinner(int minimum, int maximum, int step, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void swapMouseStep(int action);
    bool m_mouseStep = false;
};

} // namespace tq
