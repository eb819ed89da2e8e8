/*
 * Checks on a finished cost chart layout, shared by chart tests: lookups by bar and by legend
 * name, two rectangle comparisons, and one routine that applies the comparisons to a whole layout.
 * The comparisons allow a small tolerance, so boxes that merely touch count neither as outside nor
 * as overlapping. The lookups and checks read the layout and leave it unchanged.
 */
#pragma once

#include "costs/cost_chart.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace costs_testing {

// The bar of a category and a series, or none.
inline const costs::ChartBar* barOf(const costs::ChartLayout& chart, int category, int series) {
    // The pointer returned leads into chart.bars, so the layout must outlive it.
    for (const costs::ChartBar& bar : chart.bars)
        if (bar.category == category && bar.series == series)
            return &bar;
    return nullptr;
}

inline QStringList legendNames(const costs::ChartLayout& chart) {
    QStringList names;
    for (const costs::LegendEntry& entry : chart.legend)
        names << entry.name.text;
    return names;
}

inline bool inside(const QRectF& inner, const QRectF& outer) {
    // Edges are sums of doubles: against a right edge of 817, 817.0000005 still passes and 817.001
    // does not.
    constexpr double slack = 1e-6;
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

inline bool overlap(const QRectF& a, const QRectF& b) {
    // Rectangles apart give an empty intersection of width 0. Both sides must exceed 0.01, so a
    // shared strip of 50 by 0.005 is no overlap.
    const QRectF common = a.intersected(b);
    return common.width() > 0.01 && common.height() > 0.01;
}

// What holds for every chart in every rectangle large enough for its texts: the bars
// inside the plot, the ticks from its one edge to the other, every text inside the
// area, fitting its box, clear of the plot and of every other text.
inline void expectTidy(const costs::ChartLayout& chart, const QRectF& area,
                       const QPaintDevice* device = nullptr) {
    const QRectF& plot = chart.plot;
    EXPECT_TRUE(inside(plot, area))
        << "plot " << plot.x() << "," << plot.y() << " " << plot.width() << "x" << plot.height();
    for (const costs::ChartBar& bar : chart.bars)
        EXPECT_TRUE(inside(bar.rect, plot))
            << "bar of category " << bar.category << ", series " << bar.series;
    // Stops this function before front() and back() could read an empty vector; the calling test
    // goes on.
    ASSERT_GE(chart.ticks.size(), 2u);
    // y grows downwards, so an upright chart has its lowest tick at plot.bottom().
    EXPECT_EQ(chart.ticks.front().at, chart.horizontal ? plot.left() : plot.bottom());
    EXPECT_EQ(chart.ticks.back().at, chart.horizontal ? plot.right() : plot.top());
    for (size_t i = 1; i < chart.ticks.size(); ++i)
        EXPECT_LT(chart.ticks[i - 1].value, chart.ticks[i].value);

    // Each text is paired with the font it is measured in, as the title has its own.
    std::vector<std::pair<costs::ChartText, QFont>> texts{{chart.title, chart.titleFont}};
    for (const costs::ChartTick& tick : chart.ticks)
        texts.push_back({tick.label, chart.font});
    for (const costs::ChartText& name : chart.categoryLabels)
        texts.push_back({name, chart.font});
    for (const costs::LegendEntry& entry : chart.legend)
        texts.push_back({entry.name, chart.font});
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& [text, font] = texts[i];
        if (text.text.isEmpty())
            continue;
        SCOPED_TRACE(text.text.toStdString());
        // Font metrics depend on the device's resolution, so pass the device the layout was made
        // for.
        const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
        EXPECT_LE(metrics.horizontalAdvance(text.text), text.box.width() + 0.01);
        EXPECT_TRUE(inside(text.box, area));
        EXPECT_FALSE(overlap(text.box, plot));
        // Starting after i compares each pair once.
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(!texts[j].first.text.isEmpty() && overlap(text.box, texts[j].first.box))
                << "overlaps " << texts[j].first.text.toStdString();
    }
    for (const costs::LegendEntry& entry : chart.legend) {
        EXPECT_TRUE(inside(entry.swatch, area));
        EXPECT_FALSE(overlap(entry.swatch, plot));
    }
}

} // namespace costs_testing
