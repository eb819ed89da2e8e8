// Painting the cost chart from its layout, on a window, a picture or a page.
#include "cost_chart.h"
#include "cost_view.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <cmath>

namespace costs {

namespace {

// One colour per series: plants green, projects blue, materials ochre, then more.
const std::array<QColor, 6> kSeriesColours{QColor(0x6a, 0xa8, 0x4f), QColor(0x3d, 0x7e, 0xbf),
                                           QColor(0xe0, 0xa1, 0x3a), QColor(0x8e, 0x6c, 0xc9),
                                           QColor(0xc6, 0x5a, 0x46), QColor(0x4b, 0xb3, 0xa8)};
const QColor kText(0x30, 0x30, 0x30);
const QColor kGrid(0xe2, 0xe2, 0xe2);
const QColor kAxis(0xa0, 0xa0, 0xa0);
const QColor kZero(0x60, 0x60, 0x60);

QColor colourOf(int series) {
    return kSeriesColours[size_t(series) % kSeriesColours.size()];
}

// The boxes are measured to their texts; rounding never cuts a letter off.
void drawText(QPainter& painter, const ChartText& text) {
    if (!text.text.isEmpty())
        painter.drawText(text.box, text.flags | Qt::TextDontClip, text.text);
}

// A line of `width` pixels along a pixel row or column: odd widths lie on the
// pixels' middles so they stay sharp.
void drawLine(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour) {
    const double shift = int(width) % 2 ? 0.5 : 0.0;
    if (from.x() == to.x()) {
        from.rx() += shift;
        to.rx() += shift;
    } else {
        from.ry() += shift;
        to.ry() += shift;
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

} // namespace

void paintCostChart(QPainter& painter, const QRect& area, const CostView& view, const QFont& font) {
    const ChartLayout layout = layOutCostChart(view, area, font, painter.device());
    const QRectF& plot = layout.plot;
    const double line = QFontMetricsF(font, painter.device()).height();
    const double width = std::max(1.0, std::round(line / 16));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);

    for (const ChartTick& tick : layout.ticks) {
        if (layout.horizontal)
            drawLine(painter, {tick.at, plot.top()}, {tick.at, plot.bottom()}, width, kGrid);
        else
            drawLine(painter, {plot.left(), tick.at}, {plot.right(), tick.at}, width, kGrid);
    }
    painter.setPen(Qt::NoPen);
    for (const ChartBar& bar : layout.bars)
        painter.fillRect(bar.rect, colourOf(bar.series));

    drawLine(painter, plot.topLeft(), plot.bottomLeft(), width, kAxis);
    drawLine(painter, plot.bottomLeft(), plot.bottomRight(), width, kAxis);
    if (layout.horizontal)
        drawLine(painter, {layout.zero, plot.top()}, {layout.zero, plot.bottom()}, width, kZero);
    else
        drawLine(painter, {plot.left(), layout.zero}, {plot.right(), layout.zero}, width, kZero);

    for (const LegendEntry& entry : layout.legend)
        painter.fillRect(entry.swatch, colourOf(entry.name.index));
    painter.setPen(kText);
    painter.setFont(font);
    for (const ChartTick& tick : layout.ticks)
        drawText(painter, tick.label);
    for (const ChartText& name : layout.categoryLabels)
        drawText(painter, name);
    for (const LegendEntry& entry : layout.legend)
        drawText(painter, entry.name);
    painter.setFont(layout.titleFont);
    drawText(painter, layout.title);
    painter.restore();
}

QImage chartPicture(const CostView& view, const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QFont font = QGuiApplication::font();
    // Texts about a fortieth of the picture high read well on a page and on a screen.
    font.setPointSizeF(std::max(9.0, size.height() / 40.0));
    QPainter painter(&picture);
    paintCostChart(painter, QRect(QPoint(0, 0), size), view, font);
    return picture;
}

} // namespace costs
