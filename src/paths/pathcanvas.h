#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

namespace tq {

// The path viewer's drawing area. It draws in twips into an image of its own
// and paints from it, so the drawing stays when the window is covered,
// minimised or restored.
class PathCanvas : public QWidget
{
    Q_OBJECT
public:
    // The size in twips.
    PathCanvas(int widthTwips, int heightTwips, QWidget *parent = nullptr);

    int widthTwips() const { return m_width; }
    int heightTwips() const { return m_height; }

    void clear();
    // Grey lines every 200 twips across the whole area.
    void drawGrid();
    void drawLine(const QPoint &from, const QPoint &to, const QColor &colour);
    void setPoint(const QPoint &at, const QColor &colour);

    // The drawing as it stands, and the pixel of it a point in twips falls on.
    const QImage &image() const { return m_image; }
    static QPoint pixelOf(const QPoint &twips);

    static QColor background() { return Qt::white; }
    static QColor gridColour() { return QColor(200, 200, 200); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_width;
    int m_height;
    QImage m_image;
};

} // namespace tq
