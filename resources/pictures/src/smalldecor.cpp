// The small picture at the lower right of the main window: a butterfly over a tuft
// of grass with a few meadow flowers.
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pictures {

namespace {

// Traces the blade as two quadratic curves, from the left foot up to the tip and down to the right
// foot. The painter keeps this brush and no pen afterwards, so whatever is painted next has to set
// its own.
void paintGrassBlade(QPainter& p, QPointF base, QPointF tip, qreal width, QColor colour) {
    // The bend goes a tenth of the lean beyond the middle: base (8, 45) and tip (2, 28) give (5,
    // 36.5), moved by -0.6 to (4.4, 36.5).
    const QPointF mid = (base + tip) / 2 + QPointF((tip.x() - base.x()) * 0.1, 0);
    QPainterPath blade(base + QPointF(-width / 2, 0));
    blade.quadTo(mid + QPointF(-width * 0.2, 0), tip);
    blade.quadTo(mid + QPointF(width * 0.4, 0), base + QPointF(width / 2, 0));
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(blade);
}

// A butterfly seen from above, its wings a little raised; 'span' is the wing span.
void paintButterfly(QPainter& p, QPointF centre, qreal span, qreal turn) {
    p.save();
    p.translate(centre);
    p.rotate(turn);
    // Every length below is a fraction of half the span, measured from the centre, so the
    // proportions hold at any size; a span of 24 gives s = 12.
    const qreal s = span / 2;
    const QColor edge(70, 50, 110);
    // The paths describe the right wings; a horizontal scale of -1 mirrors them for the left.
    for (int side : {-1, 1}) {
        p.save();
        p.scale(side, 1);
        // The wing paths stay open along the body: filling closes them by itself, while the
        // outline leaves out that edge, which the body covers later.
        QPainterPath fore(QPointF(0, -s * 0.05));
        fore.cubicTo(QPointF(s * 0.3, -s * 0.85), QPointF(s * 1.0, -s * 0.95),
                     QPointF(s * 0.95, -s * 0.35));
        fore.cubicTo(QPointF(s * 0.9, -s * 0.1), QPointF(s * 0.4, 0), QPointF(0, s * 0.05));
        QPainterPath hind(QPointF(0, s * 0.02));
        hind.cubicTo(QPointF(s * 0.55, s * 0.0), QPointF(s * 0.8, s * 0.45),
                     QPointF(s * 0.5, s * 0.7));
        hind.cubicTo(QPointF(s * 0.3, s * 0.85), QPointF(s * 0.1, s * 0.5), QPointF(0, s * 0.2));

        QRadialGradient foreFill(QPointF(s * 0.35, -s * 0.4), s * 0.8);
        foreFill.setColorAt(0.0, QColor(150, 200, 255));
        foreFill.setColorAt(0.7, QColor(90, 140, 230));
        foreFill.setColorAt(1.0, QColor(60, 90, 190));
        QRadialGradient hindFill(QPointF(s * 0.3, s * 0.35), s * 0.55);
        hindFill.setColorAt(0.0, QColor(170, 210, 255));
        hindFill.setColorAt(1.0, QColor(80, 120, 210));
        p.setPen(QPen(edge, qMax<qreal>(0.5, s * 0.06)));
        p.setBrush(hindFill);
        p.drawPath(hind);
        p.setBrush(foreFill);
        p.drawPath(fore);
        // White dots near the wing tips.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(s * 0.78, -s * 0.55), s * 0.07, s * 0.07);
        p.drawEllipse(QPointF(s * 0.62, -s * 0.7), s * 0.05, s * 0.05);
        // Undoes the mirroring; otherwise the second pass would still be flipped and paint the
        // left wings again.
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 70));
    // Body and head come after both pairs of wings and hide the seam at x = 0.
    p.drawEllipse(QPointF(0, s * 0.1), s * 0.08, s * 0.42);
    p.drawEllipse(QPointF(0, -s * 0.38), s * 0.09, s * 0.09);
    p.setPen(QPen(QColor(60, 45, 70), qMax<qreal>(0.4, s * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -s * 0.42), QPointF(-s * 0.22, -s * 0.78));
    p.drawLine(QPointF(0, -s * 0.42), QPointF(s * 0.22, -s * 0.78));
    p.restore();
}

} // namespace

QImage paintSmallDecor(int width, int height) {
    QImage image = transparentImage(width, height);
    QPainter p(&image);
    prepare(p);
    // From here on the units are those of a 120 by 45 picture: an image of 240 by 90 doubles them,
    // and a ratio other than 8:3 stretches the drawing.
    p.scale(width / 120.0, height / 45.0);

    // Flower stalks behind the grass.
    const QColor stalk(90, 140, 60);
    p.setPen(QPen(stalk, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each stalk ends one unit below the centre of a flower painted later, here (26, 22) under
    // (26, 21), so the two must be moved together.
    p.drawLine(QPointF(30, 44), QPointF(26, 22));
    p.drawLine(QPointF(44, 44), QPointF(48, 17));
    p.drawLine(QPointF(62, 44), QPointF(64, 27));
    p.drawLine(QPointF(20, 44), QPointF(15, 30));

    // Tuft of grass, darker blades behind lighter ones.
    const struct {
        qreal x, tipX, tipY, w;
        QColor c;
    } blades[] = {
        {8, 2, 28, 3.0, QColor(88, 150, 70)},    {16, 14, 24, 3.2, QColor(76, 138, 60)},
        {24, 30, 26, 3.0, QColor(96, 160, 74)},  {34, 38, 30, 3.2, QColor(70, 130, 58)},
        {40, 34, 22, 3.0, QColor(104, 168, 80)}, {50, 56, 28, 3.2, QColor(82, 146, 64)},
        {58, 66, 33, 3.0, QColor(110, 176, 84)}, {66, 74, 36, 2.8, QColor(92, 156, 70)},
        {12, 6, 34, 3.0, QColor(120, 184, 92)},  {28, 22, 32, 3.0, QColor(128, 190, 96)},
        {46, 44, 30, 3.0, QColor(118, 182, 90)}, {56, 52, 36, 2.8, QColor(130, 192, 100)},
    };
    for (const auto& b : blades) {
        paintGrassBlade(p, QPointF(b.x, 45), QPointF(b.tipX, b.tipY), b.w, b.c);
    }

    // Meadow flowers: daisies and a blue cornflower-like bloom.
    paintDaisy(p, QPointF(26, 21), 6.0, 12, QColor(255, 255, 255), QColor(240, 190, 40), 8);
    paintDaisy(p, QPointF(48, 16), 5.2, 12, QColor(255, 255, 255), QColor(240, 190, 40), 20);
    paintDaisy(p, QPointF(64, 26), 4.6, 8, QColor(110, 150, 235), QColor(70, 80, 170), 0);
    paintDaisy(p, QPointF(15, 29), 4.0, 8, QColor(245, 200, 60), QColor(200, 120, 30), 12);

    // Centred at x = 96, the wings stay to the right of the grass, whose furthest tip is at x =
    // 74.
    paintButterfly(p, QPointF(96, 17), 24, 18);
    return image;
}

} // namespace pictures
