#pragma once
#include <QLabel>

namespace tq {

// The status line's label. Its text never sets the main window's width: a text
// wider than the line is shown cut short with "…" (the whole of it stays in
// text(), the log and the tooltip).
class StatusLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StatusLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as the line shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tq
