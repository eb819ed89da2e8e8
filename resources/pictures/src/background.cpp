#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>

namespace pictures {

namespace {

// A band of rolling hills whose top follows a sum of gentle waves.
QPainterPath hills(int width, int height, qreal base, qreal amplitude, qreal phase) {
    QPainterPath path(QPointF(0, height));
    for (int x = 0; x <= width; x += 8) {
        const qreal t = qreal(x) / width;
        const qreal y =
            base - amplitude * (0.6 * qSin(t * 5.1 + phase) + 0.4 * qSin(t * 11.3 + phase * 2.0));
        path.lineTo(x, y);
    }
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

// A hanging branch with leaves; painted opaque, the caller blends it in.
void paintBranch(QPainter& p, QPointF from, QPointF via, QPointF to, bool mirror) {
    const QColor dark(70, 130, 60);
    const QColor light(150, 200, 110);
    paintStem(p, from, via, to, 4, QColor(100, 128, 70));
    QPainterPath twig(from);
    twig.quadTo(via, to);
    for (int i = 1; i <= 9; ++i) {
        const qreal t = i / 10.0;
        const QPointF on = twig.pointAtPercent(t);
        const qreal size = 46 * (1.0 - t * 0.45);
        const int side = (i % 2) ? 1 : -1;
        const qreal dx = (mirror ? -1 : 1) * side * size * 0.55;
        paintLeaf(p, on, on + QPointF(dx, size * 0.85), size * 0.42, 0.08 * side, dark, light);
    }
}

} // namespace

QImage paintBackground(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);

    // Soft light sky: almost white at the top, a hint of spring green lower down.
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(252, 253, 246));
    sky.setColorAt(0.55, QColor(245, 250, 236));
    sky.setColorAt(1.0, QColor(226, 240, 210));
    p.fillRect(image.rect(), sky);

    // Morning light from the upper left.
    paintGlow(p, QPointF(width * 0.12, -height * 0.05), width * 0.55, QColor(255, 250, 220, 150));
    paintGlow(p, QPointF(width * 0.9, height * 0.25), width * 0.30, QColor(235, 248, 220, 120));

    // Rolling hills at the bottom, far ones pale, near ones a little deeper.
    struct Band {
        qreal base, amplitude, phase;
        QColor top, bottom;
    };
    const Band bands[] = {
        {height * 0.80, height * 0.035, 0.3, QColor(214, 234, 196), QColor(206, 230, 186)},
        {height * 0.86, height * 0.030, 1.9, QColor(190, 222, 168), QColor(176, 214, 150)},
        {height * 0.92, height * 0.025, 4.2, QColor(160, 204, 132), QColor(140, 192, 112)},
    };
    for (const Band& band : bands) {
        QLinearGradient g(0, band.base - band.amplitude, 0, height);
        g.setColorAt(0.0, band.top);
        g.setColorAt(1.0, band.bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(hills(width, height, band.base, band.amplitude, band.phase));
    }

    // Faint branches hanging in from the upper right corner, blended in as one layer
    // so that overlapping leaves do not show darker seams.
    QImage layer = transparentImage(width, height);
    {
        QPainter lp(&layer);
        prepare(lp);
        paintBranch(lp, QPointF(width + 10, height * 0.05), QPointF(width * 0.95, height * 0.18),
                    QPointF(width * 0.93, height * 0.34), true);
        paintBranch(lp, QPointF(width + 10, -10), QPointF(width * 0.90, height * 0.06),
                    QPointF(width * 0.80, height * 0.20), true);
    }
    p.setOpacity(0.28);
    p.drawImage(0, 0, layer);
    p.setOpacity(1.0);
    return image;
}

} // namespace pictures
