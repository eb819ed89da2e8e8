// The pictures on the main window's four large buttons, drawn on a 64 x 64 grid.
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pictures {

namespace {

// Paints one of four button pictures into a transparent square image. paintIcon creates the image,
// scales the painter and hands it to the one function that matches the requested icon, so the
// coordinates in those functions are grid units and not pixels. Depth comes only from painting
// order: later shapes cover earlier ones, so moving a block changes what lies in front. The four
// functions share the leaf colours below, and each sets its own pens and brushes before its own
// shapes.
const QColor kOutline(40, 80, 40);
const QColor kLeafDark(46, 118, 46);
const QColor kLeafLight(128, 196, 88);

// A magnifying glass over a sprig of leaves.
void paintOverview(QPainter& p) {
    paintStem(p, QPointF(14, 56), QPointF(20, 36), QPointF(34, 20), 3.0, QColor(70, 120, 50));
    paintLeaf(p, QPointF(19, 44), QPointF(4, 30), 9, 0.05, kLeafDark, kLeafLight, false);
    paintLeaf(p, QPointF(24, 32), QPointF(16, 12), 9, -0.05, kLeafDark, kLeafLight, false);
    paintLeaf(p, QPointF(22, 40), QPointF(40, 40), 9, 0.05, kLeafDark, kLeafLight, false);
    paintLeaf(p, QPointF(33, 21), QPointF(42, 6), 8, -0.05, kLeafDark, kLeafLight, false);

    // Handle.
    p.setPen(QPen(QColor(90, 55, 30), 7, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 14.2 units from the lens centre, practically on the ring's radius of
    // 14. It is drawn before the lens so that the ring covers most of the joint.
    p.drawLine(QPointF(45, 45), QPointF(58, 58));
    p.setPen(QPen(QColor(160, 110, 60), 3, Qt::SolidLine, Qt::RoundCap));
    // The lighter, thinner stroke lies slightly up and to the right of the dark one, leaving a
    // wider dark edge below as shading.
    p.drawLine(QPointF(46, 45), QPointF(57, 56));
    // Lens: a light glass tint, a metal ring and a highlight.
    const QPointF c(36, 34);
    // Both glass colours are less than half opaque, which keeps the sprig visible through the
    // lens.
    QRadialGradient glass(c + QPointF(-4, -4), 15);
    glass.setColorAt(0.0, QColor(255, 255, 255, 120));
    glass.setColorAt(1.0, QColor(190, 225, 245, 110));
    p.setBrush(glass);
    p.setPen(QPen(QColor(70, 90, 100), 4.5));
    p.drawEllipse(c, 14, 14);
    p.setPen(QPen(QColor(200, 215, 220), 1.6));
    // Without clearing the brush, the second circle would lay the glass tint over the lens again.
    // The 1.6 wide stroke on the 4.5 wide one leaves a dark band of 1.45 on either side.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so this
    // runs from 100 to 160 degrees, at the upper left.
    p.drawArc(QRectF(c.x() - 9, c.y() - 9, 18, 18), 100 * 16, 60 * 16);
}

// A notebook with a leaf on its page and a pencil across it.
void paintRegistration(QPainter& p) {
    // Cover and pages.
    p.setPen(QPen(QColor(30, 90, 40), 1.5));
    QLinearGradient cover(6, 0, 46, 0);
    cover.setColorAt(0.0, QColor(60, 140, 60));
    cover.setColorAt(1.0, QColor(40, 110, 45));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(7, 6, 40, 52), 3, 3);
    p.setPen(QPen(QColor(170, 170, 150), 1));
    p.setBrush(QColor(252, 250, 238));
    p.drawRoundedRect(QRectF(11, 8, 34, 48), 2, 2);
    // Ruled lines.
    p.setPen(QPen(QColor(170, 200, 225), 1));
    // Gives four lines, at 36, 41, 46 and 51, all below the leaf, whose stalk end is at y 31.
    for (int y = 36; y <= 52; y += 5) {
        p.drawLine(QPointF(15, y), QPointF(41, y));
    }
    // Rings of the spiral binding.
    p.setPen(QPen(QColor(120, 120, 120), 1.6));
    p.setBrush(Qt::NoBrush);
    for (int y = 12; y <= 52; y += 8) {
        // Only the upper half of each ellipse is drawn. It spans x 5 to 13 and so bridges the
        // cover's edge at 7 and the page's edge at 11.
        p.drawArc(QRectF(5, y - 2, 8, 5), 0, 180 * 16);
    }
    // A pressed leaf on the page.
    paintLeaf(p, QPointF(16, 31), QPointF(38, 11), 11, 0.06, kLeafDark, kLeafLight, true);

    // Pencil lying across the lower right.
    p.save();
    p.translate(44, 44);
    // The pencil is built lying flat with its point at x -24. The turn is counterclockwise and
    // takes the point to about (29, 62), with the other end near (57, 29), both still on the grid.
    p.rotate(-50);
    QLinearGradient body(0, -4, 0, 4);
    body.setColorAt(0.0, QColor(255, 214, 90));
    body.setColorAt(1.0, QColor(220, 160, 30));
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.setBrush(body);
    p.drawRect(QRectF(-14, -4, 28, 8));
    p.setBrush(QColor(230, 130, 140));
    p.drawRoundedRect(QRectF(14, -4, 6, 8), 1.5, 1.5);
    p.setBrush(QColor(190, 190, 190));
    // Drawn after its neighbours because it hides their seam at x 14.
    p.drawRect(QRectF(12, -4, 3, 8));
    QPainterPath tip(QPointF(-14, -4));
    tip.lineTo(-24, 0);
    tip.lineTo(-14, 4);
    tip.closeSubpath();
    p.setBrush(QColor(240, 210, 170));
    p.drawPath(tip);
    p.setBrush(QColor(50, 50, 50));
    p.setPen(Qt::NoPen);
    // The cone's half width shrinks from 4 at x -14 to 0 at -24, which makes it 4 * 3.5 / 10 = 1.4
    // at -20.5. The lead's corners therefore sit exactly on the cone's edges; change both shapes
    // together.
    QPainterPath lead(QPointF(-20.5, -1.4));
    lead.lineTo(-24, 0);
    lead.lineTo(-20.5, 1.4);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
}

// A garden bed with seedlings behind a small fence, and a spade.
void paintGarden(QPainter& p) {
    // Soil.
    QLinearGradient soil(0, 40, 0, 58);
    soil.setColorAt(0.0, QColor(150, 100, 60));
    soil.setColorAt(1.0, QColor(100, 64, 36));
    p.setPen(QPen(QColor(80, 50, 30), 1.2));
    p.setBrush(soil);
    QPainterPath bed(QPointF(5, 58));
    bed.cubicTo(QPointF(8, 42), QPointF(50, 40), QPointF(59, 58));
    bed.closeSubpath();
    p.drawPath(bed);
    // Seedlings.
    for (qreal x : {14.0, 27.0, 40.0}) {
        paintStem(p, QPointF(x, 48), QPointF(x, 42), QPointF(x, 36), 2, QColor(70, 130, 50));
        paintLeaf(p, QPointF(x, 38), QPointF(x - 9, 31), 6, 0.1, kLeafDark, kLeafLight, false);
        paintLeaf(p, QPointF(x, 38), QPointF(x + 9, 30), 6, -0.1, kLeafDark, kLeafLight, false);
    }
    // Picket fence behind the bed.
    p.setPen(QPen(QColor(140, 120, 90), 1));
    p.setBrush(QColor(250, 246, 232));
    p.drawRect(QRectF(4, 22, 46, 3));
    p.drawRect(QRectF(4, 31, 46, 3));
    for (int i = 0; i < 5; ++i) {
        // Pickets start at 5, 15, 25, 35 and 45 and are 6 wide, leaving gaps of 4.
        const qreal x = 5 + i * 10;
        QPainterPath picket(QPointF(x, 40));
        picket.lineTo(x, 17);
        picket.lineTo(x + 3, 13);
        picket.lineTo(x + 6, 17);
        picket.lineTo(x + 6, 40);
        picket.closeSubpath();
        p.drawPath(picket);
    }
    // Redraw the seedlings' bed edge over the fence feet.
    p.setPen(QPen(QColor(80, 50, 30), 1.2));
    p.setBrush(soil);
    p.drawPath(bed);
    // The second set stands in front of the fence. It has to follow the refilled bed, which would
    // otherwise cover the stem feet at y 49.
    for (qreal x : {14.0, 27.0, 40.0}) {
        paintStem(p, QPointF(x, 49), QPointF(x, 45), QPointF(x, 40), 2, QColor(70, 130, 50));
        paintLeaf(p, QPointF(x, 41), QPointF(x - 9, 34), 6, 0.1, kLeafDark, kLeafLight, false);
        paintLeaf(p, QPointF(x, 41), QPointF(x + 9, 33), 6, -0.1, kLeafDark, kLeafLight, false);
    }
    // Spade stuck in the soil on the right.
    p.save();
    p.translate(51, 31);
    // Leans the spade to the right around (51, 31): the grip ends near (57, 5) and the blade's
    // lowest point near (47, 50), in the soil.
    p.rotate(12);
    p.setPen(QPen(QColor(90, 55, 25), 1));
    QLinearGradient shaft(-2, 0, 2, 0);
    shaft.setColorAt(0.0, QColor(200, 150, 90));
    shaft.setColorAt(1.0, QColor(140, 90, 45));
    p.setBrush(shaft);
    p.drawRect(QRectF(-2, -22, 4, 26));
    p.drawRoundedRect(QRectF(-6, -27, 12, 5), 2, 2);
    QLinearGradient metal(-6, 0, 6, 0);
    metal.setColorAt(0.0, QColor(150, 160, 170));
    metal.setColorAt(0.5, QColor(225, 230, 235));
    metal.setColorAt(1.0, QColor(130, 140, 150));
    p.setPen(QPen(QColor(80, 90, 100), 1));
    p.setBrush(metal);
    QPainterPath blade(QPointF(-6, 4));
    blade.lineTo(6, 4);
    blade.lineTo(6, 16);
    blade.quadTo(0, 22, -6, 16);
    blade.closeSubpath();
    p.drawPath(blade);
    p.restore();
}

// An open door with a green arrow leading out.
void paintExit(QPainter& p) {
    // Door frame and the dark room behind the door.
    p.setPen(QPen(QColor(90, 60, 35), 1.5));
    p.setBrush(QColor(200, 170, 130));
    p.drawRect(QRectF(8, 5, 30, 54));
    p.setBrush(QColor(60, 50, 45));
    p.drawRect(QRectF(12, 9, 22, 50));
    // The door leaf, swung open towards the viewer.
    QLinearGradient wood(12, 0, 30, 0);
    wood.setColorAt(0.0, QColor(170, 110, 60));
    wood.setColorAt(1.0, QColor(120, 75, 40));
    p.setBrush(wood);
    QPainterPath leaf(QPointF(12, 9));
    // The free edge sits 5 lower at the top and 3 lower at the bottom than the hinge edge at x 12,
    // which makes the leaf seem to swing forward.
    leaf.lineTo(26, 14);
    leaf.lineTo(26, 62);
    leaf.lineTo(12, 59);
    leaf.closeSubpath();
    p.drawPath(leaf);
    p.setBrush(QColor(230, 190, 80));
    p.setPen(QPen(QColor(120, 90, 30), 0.8));
    p.drawEllipse(QPointF(23, 38), 1.8, 1.8);
    // Arrow pointing out to the right.
    QPainterPath arrow(QPointF(30, 29));
    arrow.lineTo(46, 29);
    arrow.lineTo(46, 21);
    arrow.lineTo(61, 35);
    arrow.lineTo(46, 49);
    arrow.lineTo(46, 41);
    arrow.lineTo(30, 41);
    arrow.closeSubpath();
    QLinearGradient green(0, 21, 0, 49);
    green.setColorAt(0.0, QColor(110, 200, 90));
    green.setColorAt(1.0, QColor(40, 130, 40));
    p.setPen(QPen(kOutline, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPath(arrow);
}

} // namespace

QImage paintIcon(Icon icon, int size) {
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    prepare(p);
    // At size 32 a grid unit is half a pixel, so the arrow's tip at x 61 lands at 30.5; line
    // widths shrink by the same factor.
    p.scale(size / 64.0, size / 64.0);
    // There is no default case: an Icon value without a case here would give an empty, transparent
    // picture.
    switch (icon) {
    case Icon::Overview:
        paintOverview(p);
        break;
    case Icon::Registration:
        paintRegistration(p);
        break;
    case Icon::Garden:
        paintGarden(p);
        break;
    case Icon::Exit:
        paintExit(p);
        break;
    }
    return image;
}

} // namespace pictures
