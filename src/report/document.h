#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace report {

// The laid-out report: pages of primitives placed in millimetres from the paper's
// top-left corner. Renderers only paint these; none of them knows about data or bands.

// A text already cut to what is printed, drawn from its baseline origin and clipped
// to its box.
struct TextRun {
    QRectF box;
    QPointF origin;
    QString text;
    QFont font; // size in points
    QColor colour;
    QString item; // design name of the item it came from

    // The width of the text, measured when it was laid out.
    double textWidth = 0;
    // The text reaches past the top or bottom of its box (a box cut by its band):
    // renderers clip it to the box. Across, a text is already cut to the letters
    // its box shows. Clipping every run would cost time and file size for nothing.
    bool overflows = false;
};

// A filled rectangle: a band's background.
struct Fill {
    QRectF rect;
    QColor colour;
};

// A picture drawn into its rectangle (already fitted to the picture's proportions).
struct PictureRun {
    QRectF rect;
    QImage image;
    QString item; // design name of the item it came from
};

// Where a band was placed; renderers ignore it, it tells what a page holds.
struct PlacedBand {
    QString name;
    QRectF rect;
};

struct Page {
    std::vector<PlacedBand> bands;
    std::vector<Fill> fills; // painted first
    std::vector<PictureRun> pictures;
    std::vector<TextRun> texts;
};

struct Document {
    QString title;
    QSizeF paper;
    QMarginsF margins;
    std::vector<Page> pages;
};

} // namespace report
