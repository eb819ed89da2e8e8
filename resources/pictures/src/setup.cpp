// The setup program's check mark and the program icons of the desktop entries.
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace pictures {

namespace {

const QColor kLeafDark(46, 118, 46);
const QColor kLeafLight(128, 196, 88);

// A rounded tile with a light-to-green sky, the ground of both program icons.
void paintTile(QPainter& p) {
    QLinearGradient sky(0, 4, 0, 60);
    sky.setColorAt(0.0, QColor(232, 244, 252));
    sky.setColorAt(0.65, QColor(226, 240, 214));
    sky.setColorAt(1.0, QColor(150, 196, 110));
    p.setPen(QPen(QColor(70, 120, 60), 1.5));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);
    paintGlow(p, QPointF(18, 16), 20, QColor(255, 250, 225, 160));
}

// Zudev: a foxglove spike with its bells over a rosette of leaves.
void paintZudev(QPainter& p) {
    paintTile(p);
    paintStem(p, QPointF(32, 54), QPointF(33, 34), QPointF(30, 9), 2.6, QColor(70, 120, 50));
    // Buds at the tip, then bells hanging to one side, larger towards the base.
    p.setPen(QPen(QColor(60, 110, 45), 0.6));
    p.setBrush(QColor(150, 200, 110));
    p.drawEllipse(QPointF(31.2, 10), 1.6, 1.3);
    p.drawEllipse(QPointF(32.6, 13.5), 1.9, 1.5);
    for (int i = 0; i < 5; ++i) {
        const qreal y = 18 + i * 7.0;
        const qreal size = 3.2 + i * 0.6;
        p.save();
        p.translate(33.5 + size * 0.7, y);
        p.rotate(28);
        QRadialGradient bell(QPointF(-size * 0.4, -size * 0.3), size * 1.8);
        bell.setColorAt(0.0, QColor(248, 186, 226));
        bell.setColorAt(1.0, QColor(184, 60, 148));
        p.setPen(QPen(QColor(130, 40, 100), 0.7));
        p.setBrush(bell);
        QPainterPath tube(QPointF(-size * 0.3, -size * 0.35));
        tube.cubicTo(QPointF(size * 0.4, -size * 0.9), QPointF(size * 1.1, -size * 0.85),
                     QPointF(size * 1.45, -size * 0.7));
        tube.quadTo(QPointF(size * 1.7, 0), QPointF(size * 1.45, size * 0.7));
        tube.cubicTo(QPointF(size * 1.1, size * 0.85), QPointF(size * 0.4, size * 0.9),
                     QPointF(-size * 0.3, size * 0.35));
        tube.closeSubpath();
        p.drawPath(tube);
        p.setBrush(QColor(120, 30, 90, 170));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(size * 1.35, 0), size * 0.25, size * 0.55);
        p.restore();
    }
    paintLeaf(p, QPointF(32, 54), QPointF(10, 44), 10, 0.05, kLeafDark, kLeafLight);
    paintLeaf(p, QPointF(32, 54), QPointF(55, 45), 10, -0.05, kLeafDark, kLeafLight);
    paintLeaf(p, QPointF(32, 55), QPointF(18, 58), 8, 0.0, kLeafDark, kLeafLight, false);
    paintLeaf(p, QPointF(32, 55), QPointF(47, 58), 8, 0.0, kLeafDark, kLeafLight, false);
}

// A cog wheel with n teeth around a centre.
QPainterPath cogPath(QPointF centre, qreal outer, qreal inner, int teeth) {
    QPainterPath path;
    const int points = teeth * 4;
    for (int i = 0; i < points; ++i) {
        const qreal angle = 2 * M_PI * (i - 0.5) / points;
        const qreal radius = (i % 4 < 2) ? outer : inner;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// Tindrel opsætning: a cog wheel with a seedling growing from its hub.
void paintSetup(QPainter& p) {
    paintTile(p);
    const QPointF hub(30, 38);
    QPainterPath cog = cogPath(hub, 20, 15.5, 10);
    QPainterPath hole;
    hole.addEllipse(hub, 6.5, 6.5);
    cog = cog.subtracted(hole);
    QLinearGradient metal(10, 18, 50, 58);
    metal.setColorAt(0.0, QColor(210, 218, 226));
    metal.setColorAt(0.5, QColor(150, 162, 174));
    metal.setColorAt(1.0, QColor(96, 108, 122));
    p.setPen(QPen(QColor(60, 70, 82), 1.3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(cog);
    p.setPen(QPen(QColor(235, 240, 245, 180), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hub, 11, 11);
    // The seedling: a stem out of the hub and two leaves up in the light.
    paintStem(p, hub + QPointF(0, 2), QPointF(33, 24), QPointF(38, 12), 2.4, QColor(60, 125, 45));
    paintLeaf(p, QPointF(37, 15), QPointF(22, 6), 9, 0.08, kLeafDark, kLeafLight);
    paintLeaf(p, QPointF(38, 13), QPointF(56, 10), 10, -0.08, kLeafDark, kLeafLight);
}

} // namespace

QImage paintCheckMark(int size) {
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    prepare(p);
    p.scale(size / 24.0, size / 24.0);
    QPainterPath tick(QPointF(3.5, 12.5));
    tick.lineTo(9.5, 18.5);
    tick.lineTo(20.5, 5.5);
    // A dark edge under a bright green stroke, so it reads on any button face.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 90, 30), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    QLinearGradient green(0, 5, 0, 19);
    green.setColorAt(0.0, QColor(120, 220, 90));
    green.setColorAt(1.0, QColor(40, 160, 50));
    p.setPen(QPen(QBrush(green), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

QImage paintProgramIcon(ProgramIcon icon, int size) {
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    prepare(p);
    p.scale(size / 64.0, size / 64.0);
    if (icon == ProgramIcon::Zudev)
        paintZudev(p);
    else
        paintSetup(p);
    return image;
}

} // namespace pictures
