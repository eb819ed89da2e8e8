/*
 * Paints the parts that the pictures share (leaves, stems, daisies, soft glows) and writes
 * finished images to disk. The paint functions draw in the caller's current coordinates and wrap
 * their changes in save() and restore(), so pen, brush, transform and clip come back as they were.
 * paintLeaf() fills the outline from leafPath() and takes its shades from mix(). The preview
 * folder is the one state kept between calls, so it must be set before the first save() that
 * should leave a copy. A failed write of the picture itself ends the process.
 */
#include "draw.h"

#include <QDir>
#include <QFileInfo>
#include <QLineF>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

namespace pictures {

// A new QImage holds uninitialised pixels; the fill is what makes it transparent. Opening and
// preparing a painter is left to the caller.
QImage transparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Render hints belong to one painter, so each new QPainter needs its own call.
void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

namespace {
QString previewFolder;
} // namespace

void setPreviewFolder(const QString& folder) {
    previewFolder = folder;
}

void save(const QImage& image, const QString& path, int jpegQuality) {
    const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive);
    // RGB32 drops the alpha channel for JPEG, while the PNG branch keeps transparency.
    const QImage out = jpeg ? image.convertToFormat(QImage::Format_RGB32)
                            : image.convertToFormat(QImage::Format_ARGB32);
    if (!out.save(path, jpeg ? "JPEG" : "PNG", jpeg ? jpegQuality : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    std::fflush(stdout);
    if (!previewFolder.isEmpty()) {
        // "Have.jpg" is copied as "Have.png", from the pixels before JPEG loss. Pictures with the
        // same base name share one preview file.
        const QString name = QFileInfo(path).completeBaseName() + ".png";
        out.save(QDir(previewFolder).filePath(name), "PNG");
    }
}

QPainterPath leafPath(QPointF base, QPointF tip, qreal width, qreal bend) {
    const QLineF axis(base, tip);
    const QPointF dir = (tip - base) / axis.length();
    const QPointF normal(-dir.y(), dir.x());
    const qreal len = axis.length();
    const QPointF shift = normal * bend * len;
    // The a points pull one edge out along the normal, the b points the other. Both get the same
    // shift, a fraction of the length, so the blade bends without widening. The curve stays inside
    // its control points: width 30 gives a blade about 24 across. Base and tip must differ, as the
    // direction is divided by their distance.
    const QPointF a1 = base + dir * len * 0.25 + normal * width * 0.62 + shift * 0.6;
    const QPointF a2 = base + dir * len * 0.70 + normal * width * 0.45 + shift;
    const QPointF b1 = base + dir * len * 0.70 - normal * width * 0.45 + shift;
    const QPointF b2 = base + dir * len * 0.25 - normal * width * 0.62 + shift * 0.6;
    QPainterPath path(base);
    path.cubicTo(a1, a2, tip);
    path.cubicTo(b1, b2, base);
    return path;
}

void paintLeaf(QPainter& p, QPointF base, QPointF tip, qreal width, qreal bend, QColor dark,
               QColor light, bool veins) {
    const QPainterPath blade = leafPath(base, tip, width, bend);
    const QLineF axis(base, tip);
    const QPointF dir = (tip - base) / axis.length();
    const QPointF normal(-dir.y(), dir.x());
    const QPointF mid = base + (tip - base) * 0.5 + normal * bend * axis.length() * 0.8;

    QLinearGradient across(mid - normal * width * 0.5, mid + normal * width * 0.5);
    across.setColorAt(0.0, dark);
    // The close stops at 0.48 and 0.52 make a sharp change of shade along the middle, so the
    // halves look lit differently.
    across.setColorAt(0.48, mix(dark, light, 0.55));
    across.setColorAt(0.52, light);
    across.setColorAt(1.0, mix(light, dark, 0.35));
    p.save();
    p.setPen(QPen(dark.darker(125), qMax<qreal>(0.6, width * 0.04)));
    p.setBrush(across);
    p.drawPath(blade);

    QPainterPath rib(base);
    rib.quadTo(mid, tip);
    p.setBrush(Qt::NoBrush);
    QColor ribColour = mix(light, QColor(255, 255, 230), 0.35);
    ribColour.setAlphaF(0.85);
    p.setPen(QPen(ribColour, qMax<qreal>(0.5, width * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);

    if (veins && width > 6) {
        QColor veinColour = ribColour;
        veinColour.setAlphaF(0.45);
        p.setPen(QPen(veinColour, qMax<qreal>(0.4, width * 0.025), Qt::SolidLine, Qt::RoundCap));
        // A vein can reach further than the blade's half width, so the clip trims it at the edge.
        p.setClipPath(blade);
        for (int i = 1; i <= 5; ++i) {
            const qreal t = 0.12 + i * 0.14;
            const QPointF on = rib.pointAtPercent(t);
            const qreal reach = width * 0.55 * (1.0 - t * 0.6);
            for (int side : {-1, 1}) {
                const QPointF end = on + normal * side * reach + dir * reach * 0.9;
                QPainterPath vein(on);
                vein.quadTo(on + normal * side * reach * 0.5 + dir * reach * 0.2, end);
                p.drawPath(vein);
            }
        }
    }
    p.restore();
}

void paintStem(QPainter& p, QPointF from, QPointF via, QPointF to, qreal width, QColor colour) {
    QPainterPath stem(from);
    stem.quadTo(via, to);
    p.save();
    p.setBrush(Qt::NoBrush);
    const int steps = 24;
    // A pen stroke has one width, so the taper is built from 24 short lines whose round caps hide
    // the joints. Width 4.5 ends at about 2.1.
    for (int i = 0; i < steps; ++i) {
        const qreal t0 = qreal(i) / steps;
        const qreal t1 = qreal(i + 1) / steps;
        const qreal w = width * (1.0 - 0.55 * t0);
        p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(stem.pointAtPercent(t0), stem.pointAtPercent(t1));
    }
    QColor shine = colour.lighter(150);
    shine.setAlphaF(0.5);
    // The shine needs a second pass, or the next piece of stem would cover its end.
    for (int i = 0; i < steps; ++i) {
        const qreal t0 = qreal(i) / steps;
        const qreal t1 = qreal(i + 1) / steps;
        const qreal w = width * (1.0 - 0.55 * t0);
        p.setPen(QPen(shine, w * 0.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(stem.pointAtPercent(t0) + QPointF(-w * 0.2, 0),
                   stem.pointAtPercent(t1) + QPointF(-w * 0.2, 0));
    }
    p.restore();
}

void paintDaisy(QPainter& p, QPointF centre, qreal radius, int petals, QColor petal, QColor heart,
                qreal turn) {
    p.save();
    p.translate(centre);
    p.rotate(turn);
    // Petals narrow as their number grows, which keeps the ring filled: radius 26 with 9 petals
    // gives about 12.8.
    const qreal petalWidth = radius * 2.6 / petals * 1.7;
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.rotate(360.0 * i / petals);
        QPainterPath one;
        one.moveTo(0, 0);
        one.cubicTo(petalWidth, -radius * 0.35, petalWidth * 0.8, -radius * 0.95, 0, -radius);
        one.cubicTo(-petalWidth * 0.8, -radius * 0.95, -petalWidth, -radius * 0.35, 0, 0);
        QLinearGradient g(0, 0, 0, -radius);
        g.setColorAt(0.0, petal.darker(115));
        g.setColorAt(0.5, petal);
        g.setColorAt(1.0, petal.lighter(108));
        p.setPen(QPen(petal.darker(140), qMax<qreal>(0.3, radius * 0.03)));
        p.setBrush(g);
        p.drawPath(one);
        p.restore();
    }
    QRadialGradient h(QPointF(-radius * 0.08, -radius * 0.08), radius * 0.32);
    h.setColorAt(0.0, heart.lighter(135));
    h.setColorAt(1.0, heart.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(h);
    p.drawEllipse(QPointF(0, 0), radius * 0.28, radius * 0.28);
    p.restore();
}

void paintGlow(QPainter& p, QPointF centre, qreal radius, QColor colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, colour);
    // The rim keeps the hue and loses only its alpha, so the disc fades out without an edge.
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1.0, edge);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QColor mix(QColor a, QColor b, qreal t) {
    // t = 0 gives a and t = 1 gives b; keep t within that range. Red 48 and 136 at 0.55 give about
    // 96.
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace pictures
