/*
 * Keeps the path viewer's drawing in an image measured in pixels, while callers give every
 * position in twips and pixelOf converts them. Lines are clipped to a margin around the image
 * before painting, and points that fall outside it are dropped. Each drawing call schedules a
 * repaint of what changed, and paintEvent copies that region from the image. Moving the pointer
 * converts its pixel back to twips and shows the path coordinate under it as a tooltip.
 */
#include "paths/pathcanvas.h"

#include "paths/model/pathfile.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tq {

namespace {
constexpr int kGridStep = 200;

// Cuts the segment a-b (pixels) down to the part inside `box`; false when
// none of it is. Far-off path points would otherwise overflow the painter's
// fixed-point arithmetic.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &box)
{
    // Liang-Barsky clipping: t runs from 0 at a to 1 at b, and each box edge narrows [t0, t1]. For
    // example, a = (-10, 5) and b = (10, 5) with the left edge at 0 give p = -20, q = -10 and t =
    // 0.5, so a moves to (0, 5).
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is kept only if it lies on the inner side.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // Both new ends are taken from the old a, because a is overwritten first.
    const QPointF start = a;
    a = start + QPointF(dx, dy) * t0;
    b = start + QPointF(dx, dy) * t1;
    return true;
}
} // namespace

PathCanvas::PathCanvas(int widthTwips, int heightTwips, QWidget *parent)
    : QWidget(parent)
    , m_width(widthTwips)
    , m_height(heightTwips)
    , m_image(twipsToPixels(widthTwips), twipsToPixels(heightTwips), QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("picdraw"));
    setFixedSize(m_image.size());
    setMouseTracking(true);
    // paintEvent fills every requested pixel from the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

QPoint PathCanvas::pixelOf(const QPoint &twips)
{
    // 1440 twips make an inch. At a logical DPI of 96 one pixel is 15 twips, so 6135 twips floor
    // to 409 pixels.
    const double scale = logicalDpi() / 1440.0;
    return QPoint(static_cast<int>(std::floor(twips.x() * scale)), static_cast<int>(std::floor(twips.y() * scale)));
}

void PathCanvas::clear()
{
    m_image.fill(background());
    update();
}

void PathCanvas::drawGrid()
{
    // The grid starts one step in, so no line runs along the top or left edge. With a height of
    // 4950 the last horizontal line is at 4800.
    for (int x = kGridStep; x <= m_width; x += kGridStep)
        drawLine(QPoint(x, 0), QPoint(x, m_height), gridColour());
    for (int y = kGridStep; y <= m_height; y += kGridStep)
        drawLine(QPoint(0, y), QPoint(m_width, y), gridColour());
}

void PathCanvas::drawLine(const QPoint &from, const QPoint &to, const QColor &colour)
{
    QPointF a = pixelOf(from), b = pixelOf(to);
    // The box reaches two pixels past each side, so a line along an edge is still drawn.
    if (!clipSegment(a, b, QRectF(-2, -2, m_image.width() + 4, m_image.height() + 4)))
        return;
    QPainter painter(&m_image);
    // A pen of width 0 is a cosmetic one-pixel pen, whatever the scale.
    painter.setPen(QPen(colour, 0));
    painter.drawLine(a.toPoint(), b.toPoint());
    update();
}

void PathCanvas::setPoint(const QPoint &at, const QColor &colour)
{
    const QPoint p = pixelOf(at);
    // A point off the image is dropped rather than written out of range.
    if (!m_image.rect().contains(p))
        return;
    m_image.setPixelColor(p, colour);
    update(QRect(p, QSize(1, 1)));
}

void PathCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void PathCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    // The pointer's pixel is turned back into twips before it is moved to the path origin.
    const QString text = pathCoordinateText(QPoint(pixelsToTwips(pixel.x()), pixelsToTwips(pixel.y())));
    setToolTip(text);
    // A tooltip already shown follows the pointer.
    if (QToolTip::isVisible())
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    QWidget::mouseMoveEvent(event);
}

} // namespace tq
