#pragma once

#include "cost_sums.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace costs {

// One line of the cost table: its cells as shown, and whether it is the total.
struct CostLine {
    QStringList cells;
    bool total = false;
};

// One series of bars: a value (in currency units) per category.
struct BarSeries {
    QString name;
    std::vector<double> values;
};

// What the window, the chart, the picture and the printed list show of one
// breakdown: the table with its headings and total line, and the chart's bars.
// Texts are in the interface language, amounts in the locale's currency form.
struct CostView {
    QString title;           // the breakdown, and the year chosen
    QStringList headings;    // one per column
    std::vector<bool> right; // per column: right-aligned (numbers)
    std::vector<CostLine> lines;
    QString total; // the whole amount shown

    QStringList categories;
    std::vector<BarSeries> series;
    bool stacked = false;    // the series make up one bar per category
    bool horizontal = false; // bars run across, names down the side
};

// The most bars a chart of families or dealers shows; the smaller ones beyond that
// make one bar together.
constexpr int kMostBars = 15;

CostView makeCostView(const CostSums& sums, Grouping grouping, YearChoice year,
                      const QLocale& locale = QLocale());

// The text of a year choice: the year, or the undated things' name.
QString yearText(int year);

} // namespace costs
