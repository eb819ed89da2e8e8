/*
 * Draws two 16 by 16 button pictures in code, with no image files. Each function takes a fresh
 * transparent canvas, paints it back to front with fixed coordinates and returns the pixmap,
 * keeping no state between calls. As pixmaps, they need a running QGuiApplication.
 */
#include "reg_glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace plants {
namespace {

constexpr int kSize = 16;

QPixmap canvas() {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap insertPlantGlyph() {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath leaf;
    leaf.moveTo(2, 14);
    leaf.cubicTo(1, 6, 6, 2, 13, 2);
    leaf.cubicTo(13, 9, 9, 14, 2, 14);
    p.fillPath(leaf, QColor(60, 150, 50));
    p.setPen(QPen(QColor(30, 90, 25), 1));
    p.drawPath(leaf);
    p.drawLine(QPointF(3, 13), QPointF(10, 5));
    // the arrow: the name goes into the plant
    p.setPen(QPen(QColor(0, 0, 128), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9, 12.5), QPointF(15, 12.5));
    p.drawPolyline(QPolygonF({QPointF(12.5, 10), QPointF(15, 12.5), QPointF(12.5, 15)}));
    return pixmap;
}

QPixmap fetchPictureGlyph() {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel edges let the 1-wide outline cover whole pixels: centred on 1.5, it spans 1 to 2.
    const QRectF frame(1.5, 2.5, 13, 11);
    p.fillRect(frame, QColor(200, 228, 250));
    QPainterPath hill;
    hill.moveTo(1.5, 13.5);
    hill.lineTo(6, 8);
    hill.lineTo(9, 11);
    hill.lineTo(11, 9);
    hill.lineTo(14.5, 13.5);
    hill.closeSubpath();
    p.fillPath(hill, QColor(60, 150, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 40));
    p.drawEllipse(QPointF(11, 5.5), 1.6, 1.6);
    // Without this the frame, drawn last, would fill over the picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(frame);
    return pixmap;
}

} // namespace plants
