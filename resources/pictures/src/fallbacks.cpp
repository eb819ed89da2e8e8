// The shared fallback pictures: a potted plant ("Plante.jpg") and a garden ("Have.jpg").
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace pictures {

namespace {

// The two ends of the gradient across each leaf of the potted plant; paintLeaf() derives the
// outline and midrib from them.
const QColor kLeafDark(48, 116, 46);
const QColor kLeafLight(136, 198, 96);

// A rounded crown of a tree or shrub: overlapping soft discs, darker below.
void paintCrown(QPainter& p, QPointF centre, qreal rx, qreal ry, QColor colour, quint32 seed) {
    // The same seed gives the same crown again. Each disc takes three numbers in turn (angle,
    // distance, size), so one more draw would change the discs after it.
    QRandomGenerator random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int layer = 0; layer < 3; ++layer) {
        const QColor c =
            layer == 0 ? colour.darker(125) : (layer == 1 ? colour : colour.lighter(115));
        // Nine dark discs, then seven in the plain colour, then five lighter ones. Each layer is
        // smaller and sits 12% of ry higher, which leaves the dark discs showing at the bottom.
        const int discs = 9 - layer * 2;
        for (int i = 0; i < discs; ++i) {
            const qreal a = random.generateDouble() * 2 * M_PI;
            const qreal d = random.generateDouble() * 0.55;
            const QPointF at =
                centre + QPointF(qCos(a) * rx * d, qSin(a) * ry * d - layer * ry * 0.12);
            // rx and ry set the scale of the crown and are not its bounds. With 70 and 62 a disc
            // of the first layer has a radius of up to 59.4, and its centre may lie 38.5 to the
            // side, so it can reach about 98 from the middle.
            const qreal r =
                (0.45 - layer * 0.08) * (rx + ry) * (0.7 + random.generateDouble() * 0.3);
            QRadialGradient g(at + QPointF(-r * 0.3, -r * 0.4), r * 1.2);
            g.setColorAt(0.0, c.lighter(112));
            g.setColorAt(1.0, c);
            p.setBrush(g);
            p.drawEllipse(at, r, r * ry / rx);
        }
    }
    p.restore();
}

// Flowers in drifts of one colour each, as in a planted border; nearer ones larger.
void paintFlowerDrifts(QPainter& p, const QPainterPath& area, int drifts, quint32 seed) {
    const QColor colours[] = {QColor(232, 96, 156),  QColor(168, 100, 210), QColor(252, 214, 70),
                              QColor(255, 255, 250), QColor(244, 130, 84),  QColor(126, 150, 236)};
    QRandomGenerator random(seed);
    const QRectF box = area.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    for (int d = 0; d < drifts; ++d) {
        const QPointF centre(box.left() + random.generateDouble() * box.width(),
                             box.top() + 8 + random.generateDouble() * (box.height() - 8));
        // A drift whose centre misses the area is dropped and not tried again, so drifts is an
        // upper limit.
        if (!area.contains(centre)) {
            continue;
        }
        // The 6 must match the number of colours. Seeds 21 and 22 start at entries 3 and 4, so the
        // two beds begin with different colours.
        const QColor c = colours[(d + seed) % 6];
        const qreal depth = (centre.y() - box.top()) / box.height();
        // Depth runs from 0 at the top of the box to 1 at the bottom. A drift reaches 10 to 26
        // units to each side but half that up and down, so it looks flat on the ground.
        const qreal spread = 10 + 16 * depth;
        for (int i = 0; i < 22; ++i) {
            const QPointF at = centre + QPointF((random.generateDouble() - 0.5) * spread * 2,
                                                (random.generateDouble() - 0.5) * spread);
            if (!area.contains(at)) {
                continue;
            }
            const qreal r = 1.2 + 2.4 * (at.y() - box.top()) / box.height();
            // Each bloom is three discs: a darker one peeping out at the lower right, the flower
            // itself, and a small highlight at the upper left.
            p.setBrush(c.darker(125));
            p.drawEllipse(at + QPointF(0.4, 0.6), r, r);
            p.setBrush(c);
            p.drawEllipse(at, r, r);
            p.setBrush(c.lighter(125));
            p.drawEllipse(at - QPointF(r * 0.3, r * 0.3), r * 0.35, r * 0.35);
        }
    }
    p.restore();
}

} // namespace

QImage paintPlantFallback(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    // Everything below is placed on a canvas of 500 by 350 units, whatever the pixel size. A size
    // with other proportions than 10 to 7 stretches the picture.
    p.scale(width / 500.0, height / 350.0);

    // Light wall with a warm glow, and a pale wooden shelf.
    QLinearGradient wall(0, 0, 0, 280);
    wall.setColorAt(0.0, QColor(246, 250, 238));
    wall.setColorAt(1.0, QColor(228, 240, 214));
    p.fillRect(QRectF(0, 0, 500, 280), wall);
    paintGlow(p, QPointF(150, 60), 260, QColor(255, 252, 225, 170));
    QLinearGradient shelf(0, 280, 0, 350);
    shelf.setColorAt(0.0, QColor(222, 196, 158));
    shelf.setColorAt(1.0, QColor(196, 164, 120));
    p.fillRect(QRectF(0, 280, 500, 70), shelf);
    // This light strip covers the seam at 280 where wall and shelf meet.
    p.fillRect(QRectF(0, 278, 500, 3), QColor(240, 222, 190));

    // Shadow of the pot.
    paintGlow(p, QPointF(262, 300), 90, QColor(90, 70, 40, 70));

    // Stems and leaves, back to front.
    const QColor stem(76, 128, 56);
    struct Shoot {
        QPointF via, top;
    };
    const Shoot shoots[] = {
        {{220, 190}, {170, 96}},  {{250, 170}, {236, 60}},  {{276, 180}, {300, 70}},
        {{300, 200}, {356, 112}}, {{240, 210}, {196, 150}}, {{290, 215}, {330, 160}},
    };
    // All the shoots start at one point, y = 236, which the pot's rim (232 to 254) hides when it
    // is painted later.
    for (const Shoot& s : shoots) {
        paintStem(p, QPointF(260, 236), s.via, s.top, 4.5, stem);
    }
    struct Leaf {
        QPointF base, tip;
        qreal w, bend;
    };
    // Four pairs, left and right, and one leaf in the middle. The bend changes sign within a pair
    // because the normal turns with the direction of the leaf; this way both blades arch upwards.
    const Leaf leaves[] = {
        {{248, 200}, {168, 178}, 34, 0.12}, {{272, 200}, {356, 176}, 34, -0.12},
        {{244, 176}, {186, 124}, 30, 0.10}, {{280, 172}, {338, 126}, 30, -0.10},
        {{258, 160}, {230, 104}, 26, 0.08}, {{268, 158}, {296, 104}, 26, -0.08},
        {{252, 222}, {184, 226}, 28, 0.14}, {{270, 222}, {340, 228}, 28, -0.14},
        {{262, 196}, {262, 140}, 24, 0.04},
    };
    for (const Leaf& l : leaves) {
        paintLeaf(p, l.base, l.tip, l.w, l.bend, kLeafDark, kLeafLight);
    }

    // Flowers on the shoot tips.
    const QColor petal(238, 120, 170);
    const QColor heart(250, 200, 60);
    for (const Shoot& s : shoots) {
        // Flowers on the taller shoots (y below 100) are larger. The x position doubles as the
        // turn in degrees, so they do not all stand alike: with petals 40 degrees apart, 170 and
        // 300 amount to turns of 10 and 20.
        paintDaisy(p, s.top, s.top.y() < 100 ? 26 : 22, 9, petal, heart, s.top.x());
    }
    paintDaisy(p, QPointF(206, 88), 12, 9, petal.lighter(108), heart, 10); // a younger flower

    // Terracotta pot with a rim and a soft highlight.
    QLinearGradient clay(200, 0, 320, 0);
    clay.setColorAt(0.0, QColor(170, 82, 46));
    // The gradient spans 200 to 320, just past the rim on both sides, so body and rim share one
    // light; the brightest clay is at x = 242.
    clay.setColorAt(0.35, QColor(222, 124, 78));
    clay.setColorAt(1.0, QColor(150, 70, 40));
    p.setPen(QPen(QColor(120, 56, 30), 1.2));
    p.setBrush(clay);
    QPainterPath pot(QPointF(212, 250));
    pot.lineTo(308, 250);
    pot.lineTo(296, 312);
    pot.quadTo(260, 318, 224, 312);
    pot.closeSubpath();
    p.drawPath(pot);
    // Painted after the body, so that the rim covers its top edge and the feet of the stems.
    p.drawRoundedRect(QRectF(202, 232, 116, 22), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawRoundedRect(QRectF(222, 236, 14, 14), 3, 3);
    p.drawRect(QRectF(226, 256, 10, 46));
    return image;
}

// Paints from the horizon to the foreground, and the order matters: the hedge hides the lower
// parts of the distant trees, the lawn the foot of the hedge, and the path, beds and near tree lie
// over what is behind them.
QImage paintGardenFallback(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    p.scale(width / 500.0, height / 350.0);

    // Sky and a few soft clouds.
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0.0, QColor(150, 200, 240));
    sky.setColorAt(1.0, QColor(232, 244, 250));
    p.fillRect(QRectF(0, 0, 500, 180), sky);
    for (const QPointF& c : {QPointF(110, 46), QPointF(360, 34), QPointF(440, 82)}) {
        // Five overlapping glows, 16 units apart, make one cloud; the second and fourth sit 8
        // units higher for an uneven top.
        for (int i = 0; i < 5; ++i) {
            paintGlow(p, c + QPointF(i * 16 - 32, (i % 2) * -8), 26, QColor(255, 255, 255, 190));
        }
    }

    // Distant trees and a hedge on the horizon.
    paintCrown(p, QPointF(40, 150), 48, 40, QColor(96, 150, 110), 1);
    paintCrown(p, QPointF(150, 140), 40, 46, QColor(88, 140, 104), 2);
    paintCrown(p, QPointF(330, 146), 56, 42, QColor(100, 154, 112), 3);
    paintCrown(p, QPointF(460, 140), 50, 48, QColor(90, 144, 106), 4);
    // A clipped hedge with a softly uneven top.
    p.setPen(Qt::NoPen);
    QLinearGradient hedge(0, 150, 0, 196);
    hedge.setColorAt(0.0, QColor(92, 150, 84));
    hedge.setColorAt(1.0, QColor(58, 112, 60));
    p.setBrush(hedge);
    // The sky ends at 180 and the lawn starts at 182. The hedge fills the rows between, which
    // nothing else is sure to cover, as the image is not cleared first.
    p.drawRect(QRectF(0, 166, 500, 30));
    for (int x = -10; x < 520; x += 22) {
        // The ellipses are wider than their spacing of 22, so they hide the straight top edge. At
        // x = 34 the top is at 160, at x = 56 it is at 158.
        p.drawEllipse(QPointF(x, 167 + (x / 22 % 2) * 2), 15, 9);
    }

    // Lawn with soft mowing stripes.
    QLinearGradient lawn(0, 180, 0, 350);
    lawn.setColorAt(0.0, QColor(150, 200, 100));
    lawn.setColorAt(1.0, QColor(96, 166, 68));
    p.fillRect(QRectF(0, 182, 500, 168), lawn);
    p.setBrush(QColor(255, 255, 255, 18));
    // The step of 2 leaves a strip of plain lawn as wide as the stripe between two stripes. A
    // stripe narrows from 140 units in front to 50 at the far end, which gives the depth.
    for (int i = 0; i < 6; i += 2) {
        QPainterPath stripe(QPointF(-200 + i * 140, 350));
        stripe.lineTo(120 + i * 50, 182);
        stripe.lineTo(170 + i * 50, 182);
        stripe.lineTo(-60 + i * 140, 350);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }

    // White picket fence across the middle distance.
    p.setPen(QPen(QColor(170, 170, 160), 0.8));
    p.setBrush(QColor(250, 250, 244));
    // Rails and pickets leave an opening where the path passes.
    const qreal gapLeft = 236, gapRight = 272;
    for (qreal y : {196.0, 205.0}) {
        p.drawRect(QRectF(0, y, gapLeft, 3));
        p.drawRect(QRectF(gapRight, y, 500 - gapRight, 3));
    }
    p.drawRect(QRectF(gapLeft - 4, 186, 5, 30));
    p.drawRect(QRectF(gapRight - 1, 186, 5, 30));
    for (int x = 2; x < 500; x += 11) {
        // Leaves out pickets that would touch the gateposts or stand in the opening: those at x =
        // 233, 244, 255 and 266. The neighbours at 222 and 277 just fit.
        if (x + 5 > gapLeft - 4 && x < gapRight + 4) {
            continue;
        }
        QPainterPath picket(QPointF(x, 214));
        picket.lineTo(x, 192);
        picket.lineTo(x + 2.5, 188);
        picket.lineTo(x + 5, 192);
        picket.lineTo(x + 5, 214);
        picket.closeSubpath();
        p.drawPath(picket);
    }

    // Gravel path winding from the front to a gap in the fence.
    QPainterPath path(QPointF(170, 350));
    // One edge runs up to the fence and the other back down, 16 units apart there and 160 in
    // front.
    path.cubicTo(QPointF(220, 290), QPointF(290, 260), QPointF(246, 214));
    path.lineTo(262, 214);
    path.cubicTo(QPointF(330, 262), QPointF(300, 300), QPointF(330, 350));
    path.closeSubpath();
    QLinearGradient gravel(0, 214, 0, 350);
    gravel.setColorAt(0.0, QColor(222, 210, 180));
    gravel.setColorAt(1.0, QColor(200, 184, 150));
    p.setPen(QPen(QColor(170, 150, 115), 1));
    p.setBrush(gravel);
    p.drawPath(path);

    // Flower borders on both sides of the path: foliage mounds, then blooms.
    QPainterPath left(QPointF(0, 262));
    left.cubicTo(QPointF(60, 236), QPointF(150, 232), QPointF(206, 262));
    left.cubicTo(QPointF(190, 300), QPointF(150, 330), QPointF(140, 350));
    left.lineTo(0, 350);
    left.closeSubpath();
    QPainterPath right(QPointF(500, 250));
    right.cubicTo(QPointF(440, 232), QPointF(360, 236), QPointF(300, 262));
    right.cubicTo(QPointF(318, 300), QPointF(346, 330), QPointF(356, 350));
    right.lineTo(500, 350);
    right.closeSubpath();
    for (const QPainterPath* bed : {&left, &right}) {
        QLinearGradient foliage(0, 240, 0, 350);
        foliage.setColorAt(0.0, QColor(60, 112, 50));
        foliage.setColorAt(1.0, QColor(40, 90, 36));
        p.setPen(QPen(QColor(120, 92, 60), 3)); // a narrow soil edge towards the lawn
        p.setBrush(foliage);
        p.drawPath(*bed);
        p.save();
        // Mounds are scattered over the whole bounding box and reach past their centres, so the
        // clip keeps them off the lawn and the path. It also saves the outer half of the soil edge
        // from being painted over.
        p.setClipPath(*bed);
        const QRectF box = bed->boundingRect();
        QRandomGenerator random(bed == &left ? 11 : 12);
        for (int i = 0; i < 60; ++i) {
            const QPointF at(box.left() + random.generateDouble() * box.width(),
                             box.top() + 6 + random.generateDouble() * box.height());
            // Mounds grow from about 8 units at the back to about 20 in front, and every third one
            // is a lighter green.
            const qreal r = 8 + 12 * (at.y() - box.top()) / box.height();
            const QColor green = (i % 3) ? QColor(74, 140, 60) : QColor(96, 156, 72);
            paintCrown(p, at, r * 1.2, r, green, 100 + i);
        }
        p.restore();
        // Runs after restore(), so the clip is gone: the drifts test only the centre of a bloom,
        // and one at the border may hang over it.
        paintFlowerDrifts(p, *bed, 16, bed == &left ? 21 : 22);
    }

    // A tree on the left in front of the fence, and a round shrub on the right.
    p.setPen(QPen(QColor(80, 55, 35), 1));
    QLinearGradient bark(22, 0, 38, 0);
    bark.setColorAt(0.0, QColor(110, 78, 50));
    bark.setColorAt(1.0, QColor(80, 56, 36));
    p.setBrush(bark);
    QPainterPath trunk(QPointF(24, 250));
    // The trunk narrows from 18 units at the ground to 14 at the top. It ends at y = 120, inside
    // the crown painted next, which hides the cut.
    trunk.quadTo(30, 170, 26, 120);
    trunk.lineTo(40, 120);
    trunk.quadTo(36, 170, 42, 250);
    trunk.closeSubpath();
    p.drawPath(trunk);
    paintCrown(p, QPointF(34, 86), 70, 62, QColor(70, 140, 60), 31);
    paintCrown(p, QPointF(430, 206), 44, 30, QColor(60, 128, 56), 32);
    return image;
}

} // namespace pictures
