// Small drawing helpers shared by the picture painters.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace pictures {

// A fresh transparent ARGB image with an antialiased painter ready to use.
QImage transparentImage(int width, int height);
void prepare(QPainter& p);

// Where save() also puts a PNG copy of every picture, for looking at them; empty for none.
void setPreviewFolder(const QString& folder);

// Saves a picture; JPEG at the given quality, PNG otherwise (by the file ending).
void save(const QImage& image, const QString& path, int jpegQuality = 92);

// A leaf from base to tip; width is the widest point, bend pushes the blade sideways.
QPainterPath leafPath(QPointF base, QPointF tip, qreal width, qreal bend = 0.0);

// Paints a leaf with a gradient across the blade, a midrib and side veins.
void paintLeaf(QPainter& p, QPointF base, QPointF tip, qreal width, qreal bend, QColor dark,
               QColor light, bool veins = true);

// A smooth stem through three points, drawn as a tapering stroke.
void paintStem(QPainter& p, QPointF from, QPointF via, QPointF to, qreal width, QColor colour);

// A simple flower seen from the front: petals around a round centre.
void paintDaisy(QPainter& p, QPointF centre, qreal radius, int petals, QColor petal, QColor heart,
                qreal turn = 0.0);

// A soft round glow, used for light spots.
void paintGlow(QPainter& p, QPointF centre, qreal radius, QColor colour);

QColor mix(QColor a, QColor b, qreal t);

} // namespace pictures
