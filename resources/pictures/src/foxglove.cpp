// The tall foxglove (Digitalis purpurea) beside the main window's title.
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace pictures {

namespace {

const QColor kBellDeep(150, 44, 120);
const QColor kBell(198, 86, 168);
const QColor kBellLight(232, 150, 210);
const QColor kThroat(250, 226, 240);
const QColor kSpot(120, 30, 92);
const QColor kLeafDark(52, 112, 48);
const QColor kLeafLight(132, 190, 96);
const QColor kStem(84, 130, 62);

// One bell hanging from the stem at 'at', pointing along 'angle' (degrees, 0 = right,
// 90 = down) and curving further down towards its mouth. 'length' is the bell's length;
// 'open' 0 is a green bud, 1 a full flower.
void paintBell(QPainter& p, QPointF at, qreal angle, qreal length, qreal open) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    if (angle > 90) {
        p.scale(1, -1); // bells on the left curve downwards too
    }
    const qreal l = length;
    const qreal w0 = l * 0.20;
    const qreal wm = l * (0.30 + 0.30 * open);
    const qreal curve = l * 0.16;

    // Short green flower stalk.
    p.setPen(QPen(kStem, qMax<qreal>(1.0, l * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-l * 0.22, -l * 0.04), QPointF(l * 0.04, 0));

    // The tube along a curved centre line, widening into a rounded bell.
    auto centre = [&](qreal t) { return QPointF(l * t, curve * t * t); };
    auto half = [&](qreal t) { return w0 / 2 + (wm - w0) / 2 * qPow(t, 0.75) * (1.1 - 0.1 * t); };
    auto normal = [&](qreal t) {
        const QPointF d(l, 2 * curve * t);
        const qreal n = qSqrt(d.x() * d.x() + d.y() * d.y());
        return QPointF(-d.y() / n, d.x() / n);
    };
    QPainterPath tube;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF pt = centre(t) - normal(t) * half(t);
        i == 0 ? tube.moveTo(pt) : tube.lineTo(pt);
    }
    for (int i = steps; i >= 0; --i) {
        const qreal t = qreal(i) / steps;
        tube.lineTo(centre(t) + normal(t) * half(t) * (t > 0.8 ? 1.0 + (t - 0.8) * 0.6 : 1.0));
    }
    tube.closeSubpath();

    // Flowers and large buds are rose-purple, the smallest buds still green.
    QColor deep = kBellDeep, body = kBell, light = kBellLight;
    if (open < 0.3) {
        deep = QColor(96, 146, 66);
        body = QColor(146, 192, 100);
        light = QColor(196, 226, 150);
    } else if (open < 0.5) {
        deep = QColor(176, 96, 150);
        body = QColor(222, 150, 200);
        light = QColor(244, 200, 228);
    }
    const QPointF mid = centre(0.6);
    const QPointF side = normal(0.6) * wm * 0.55;
    QLinearGradient across(mid - side, mid + side);
    across.setColorAt(0.0, deep);
    across.setColorAt(0.28, light);
    across.setColorAt(0.55, body);
    across.setColorAt(1.0, deep.darker(112));
    p.setPen(QPen(deep.darker(135), qMax<qreal>(0.5, l * 0.022)));
    p.setBrush(across);
    p.drawPath(tube);

    const QPointF tip = centre(1.0);
    const QPointF n1 = normal(1.0);
    const qreal mouthAngle = qRadiansToDegrees(qAtan2(-n1.x(), n1.y()));
    if (open > 0.5) {
        // The open mouth with the pale, spotted throat.
        p.save();
        p.translate(tip);
        p.rotate(mouthAngle);
        const qreal mw = wm * 0.20;
        const qreal mh = half(1.0) * 1.05;
        QRadialGradient throat(QPointF(-mw * 0.2, mh * 0.25), mh * 1.1);
        throat.setColorAt(0.0, kThroat);
        throat.setColorAt(0.75, kBellLight);
        throat.setColorAt(1.0, kBell);
        p.setPen(QPen(kBellDeep, qMax<qreal>(0.5, l * 0.02)));
        p.setBrush(throat);
        p.drawEllipse(QPointF(0, mh * 0.06), mw, mh);
        p.setPen(Qt::NoPen);
        p.setBrush(kSpot);
        QRandomGenerator random(quint32(length * 1000 + angle));
        for (int i = 0; i < 8; ++i) {
            const qreal sx = (random.generateDouble() - 0.5) * mw * 0.9;
            const qreal sy = (random.generateDouble() * 0.75 - 0.1) * mh;
            const qreal r = l * (0.016 + random.generateDouble() * 0.016);
            p.drawEllipse(QPointF(sx, sy), r, r * 0.8);
        }
        p.restore();
    } else {
        // A bud: a closed, rounded tip.
        p.setPen(QPen(deep.darker(130), qMax<qreal>(0.5, l * 0.022)));
        p.setBrush(body);
        p.save();
        p.translate(tip);
        p.rotate(mouthAngle);
        p.drawEllipse(QPointF(-half(1.0) * 0.1, 0), half(1.0) * 0.45, half(1.0) * 0.98);
        p.restore();
    }
    p.restore();
}

// One flowering spike: stem from base to top, bells along the upper part.
void paintSpike(QPainter& p, QPointF base, QPointF via, QPointF top, qreal firstBell,
                qreal bellLength, int bells, quint32 seed) {
    paintStem(p, base, via, top, bellLength * 0.16, kStem);
    QPainterPath stem(base);
    stem.quadTo(via, top);
    QRandomGenerator random(seed);

    // Small leaves on the stem below the flowers.
    for (int i = 0; i < 3; ++i) {
        const qreal t = 0.08 + i * 0.09;
        const QPointF on = stem.pointAtPercent(t);
        const int side = (i % 2) ? 1 : -1;
        const qreal size = bellLength * (1.3 - i * 0.25);
        paintLeaf(p, on, on + QPointF(side * size, -size * 0.55), size * 0.28, -0.06 * side,
                  kLeafDark, kLeafLight);
    }

    // Bells from the bottom up; each higher one overlaps the stalk of the one below.
    for (int i = 0; i < bells; ++i) {
        const qreal u = qreal(i) / (bells - 1);
        const qreal t = firstBell + (1.0 - firstBell) * u * 0.93;
        const QPointF on = stem.pointAtPercent(t);
        const qreal open = u < 0.68 ? 1.0 : (u < 0.84 ? 0.4 : 0.1);
        const qreal len = bellLength * (1.0 - 0.6 * u) * (0.92 + random.generateDouble() * 0.12);
        const int turn = i % 3; // right, left, hanging in front
        const qreal droop = 44 + random.generateDouble() * 12 - u * 20;
        const qreal angle = turn == 0 ? droop : (turn == 1 ? 180 - droop : 84);
        paintBell(p, on, angle, len, open);
    }
    // Green tip buds.
    for (int i = 0; i < 3; ++i) {
        const QPointF on = stem.pointAtPercent(0.985 + i * 0.005);
        const qreal r = bellLength * (0.10 - i * 0.025);
        p.setPen(QPen(kStem.darker(120), 0.6));
        p.setBrush(kLeafLight);
        p.drawEllipse(on + QPointF((i % 2 ? 1.5 : -1.5), -i * r), r * 0.7, r);
    }
}

} // namespace

QImage paintFoxglove(int width, int height) {
    QImage image = transparentImage(width, height);
    QPainter p(&image);
    prepare(p);
    p.scale(width / 216.0, height / 466.0);

    // The shorter spike on the right stays below the title.
    paintSpike(p, QPointF(110, 424), QPointF(140, 330), QPointF(166, 196), 0.34, 24, 16, 7);
    // The tall spike on the left.
    paintSpike(p, QPointF(84, 428), QPointF(50, 230), QPointF(62, 12), 0.24, 32, 24, 3);

    // Basal rosette of broad, soft leaves arching out and down; back leaves first.
    struct Leaf {
        QPointF tip;
        qreal width, bend;
        bool back;
    };
    const QPointF root(96, 432);
    const Leaf leaves[] = {
        {{20, 372}, 34, 0.16, true},  {{180, 366}, 34, -0.16, true},
        {{60, 350}, 28, 0.10, true},  {{138, 344}, 28, -0.10, true},
        {{5, 418}, 32, 0.20, false},  {{210, 412}, 32, -0.20, false},
        {{30, 396}, 34, 0.14, false}, {{168, 392}, 34, -0.14, false},
        {{84, 380}, 26, 0.06, false}, {{118, 384}, 26, -0.08, false},
    };
    for (const Leaf& leaf : leaves) {
        const QColor dark = leaf.back ? kLeafDark.darker(115) : kLeafDark;
        const QColor light = leaf.back ? kLeafLight.darker(112) : kLeafLight;
        paintLeaf(p, root + QPointF(leaf.tip.x() < root.x() ? -4 : 4, 0), leaf.tip, leaf.width,
                  leaf.bend, dark, light);
    }
    return image;
}

} // namespace pictures
