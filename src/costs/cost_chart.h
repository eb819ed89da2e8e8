#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPaintDevice;

namespace costs {

struct CostView;

// A text of the chart as it is drawn: already shortened to its box.
struct ChartText {
    QString text;
    QRectF box;
    int flags = 0;  // Qt::Alignment inside the box
    int index = -1; // the category or series it names
};

// One bar, or one part of a stacked bar.
struct ChartBar {
    QRectF rect;
    int category = 0; // index in the view's categories
    int series = 0;   // index in the view's series
    double value = 0;
};

// A value on the amount axis with its grid line and label.
struct ChartTick {
    double value = 0;
    double at = 0; // pixel position along the amount axis (y when upright, x when across)
    ChartText label;
};

struct LegendEntry {
    QRectF swatch;
    ChartText name;
};

// Where everything of a chart goes in a rectangle: computed from the view and the
// font only, so the same layout paints the window, the saved picture and the page.
struct ChartLayout {
    bool horizontal = false;
    QFont font;
    QFont titleFont;
    ChartText title;
    QRectF plot;            // the bars' area, bounded by the axes
    double zero = 0;        // pixel position of the value 0 along the amount axis
    QStringList categories; // the view's categories, each name once
    std::vector<ChartTick> ticks;
    std::vector<ChartText> categoryLabels; // those that are drawn
    std::vector<ChartBar> bars;
    std::vector<LegendEntry> legend; // empty for a single series
};

// The tick values of an amount axis from `low` (<= 0) to `high` (>= 0): 0 among them,
// a whole step of 1, 2 or 5 times a power of ten, at most about `most` steps, the
// first at or below `low` and the last at or above `high`.
std::vector<double> niceTicks(double low, double high, int most);

// Names made distinct: a name that comes again gets a number, "Name (2)".
QStringList distinctNames(const QStringList& names);

// Lays the chart of a view out in `area`. Texts are measured for `device` (the
// screen when none) in `font`; the title is bold and a quarter larger.
ChartLayout layOutCostChart(const CostView& view, const QRectF& area, const QFont& font,
                            const QPaintDevice* device = nullptr);

// Paints the chart of a view on a white `area`, antialiased.
void paintCostChart(QPainter& painter, const QRect& area, const CostView& view, const QFont& font);

// The chart of a view drawn on a white picture of its own size, for a saved picture
// or a printed page; its texts are sized to read well on the picture.
QImage chartPicture(const CostView& view, const QSize& size);

} // namespace costs
