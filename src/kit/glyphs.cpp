/*
 * Paints the kit's button pictures into a transparent square pixmap. draw prepares one painter,
 * scaled so that shapes can be given in 16-unit coordinates, and then strokes or fills the chosen
 * glyph. The helpers work on that same painter, so they depend on the scale, antialiasing and pen
 * it was given beforehand.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace kit::glyphs {

namespace {

// Glyphs are drawn on a 16-unit grid and scaled to the requested size.
void triangle(QPainter& p, bool pointsLeft, qreal x) {
    QPainterPath path;
    if (pointsLeft) {
        path.moveTo(x + 5, 3);
        path.lineTo(x, 8);
        path.lineTo(x + 5, 13);
    } else {
        path.moveTo(x, 3);
        path.lineTo(x + 5, 8);
        path.lineTo(x, 13);
    }
    path.closeSubpath();
    // The fill takes its colour from the current pen, so the pen must be set before a triangle is
    // drawn; its width has no effect here.
    p.fillPath(path, p.pen().color());
}

void drawCalendar(QPainter& p, const QColor& color) {
    // Replaces the 2-unit pen from draw. A 1-unit line centred on 1.5 covers 1 to 2, which is why
    // the frame sits on half units.
    p.setPen(QPen(color, 1));
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.fillRect(QRectF(2, 3, 12, 3), color);
    // Six squares at steps of 3.5: the columns start at 3.5, 7 and 10.5, the rows at 7.5 and 11.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(QRectF(3.5 + col * 3.5, 7.5 + row * 3.5, 2, 2), color);
}

} // namespace

QPixmap draw(Glyph glyph, const QColor& color, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The floating divisor matters: size 24 gives a factor of 1.5, where integer division would
    // give 1.
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    switch (glyph) {
    case Glyph::Calendar:
        drawCalendar(p, color);
        break;
    case Glyph::First:
        p.fillRect(QRectF(4, 3, 2, 10), color);
        triangle(p, true, 7);
        break;
    case Glyph::Prior:
        triangle(p, true, 5.5);
        break;
    case Glyph::Next:
        triangle(p, false, 5.5);
        break;
    case Glyph::Last:
        triangle(p, false, 4);
        p.fillRect(QRectF(10, 3, 2, 10), color);
        break;
    case Glyph::Insert:
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case Glyph::Delete:
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case Glyph::Edit:
        p.drawLine(QPointF(4, 12), QPointF(12, 4));
        p.drawLine(QPointF(3, 13), QPointF(6, 13));
        break;
    case Glyph::Post:
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    case Glyph::Cancel:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case Glyph::Refresh:
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock, so this
        // arc runs from 60 to 330 degrees.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 270 * 16);
        triangle(p, false, 9);
        break;
    }
    return pixmap;
}

} // namespace kit::glyphs
