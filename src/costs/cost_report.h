#pragma once

#include "report/definition.h"

#include <QImage>

namespace costs {

struct CostView;

// The printed cost overview: the title and the breakdown as sub-title, the table
// with its headings repeated on every page and the total line in bold, then the
// chart as a picture below it (on a page of its own when it no longer fits).
report::Report costReport(const CostView& view, const QImage& chart);

// The chart's picture for the page: 190 x 110 mm at about 250 pixels per inch.
QSize reportChartSize();

} // namespace costs
