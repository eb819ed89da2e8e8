/*
 * Lays out the breakdown on paper: the view's headings and lines become labels, one detail band
 * per line, followed by a band with the chart picture. The column positions are worked out once
 * from the number of headings and used for headings and cells alike, so the two stay aligned. No
 * amount is computed or formatted here; the texts arrive ready in the view.
 */
#include "cost_report.h"

#include "cost_texts.h"
#include "cost_view.h"
#include "kit/fonts.h"
#include "report/list_bands.h"

namespace costs {

namespace {

constexpr double kLineHeight = 5.0;
constexpr double kChartHeight = 115.0;
constexpr double kFirstLeft = 2.6;
constexpr double kRightEdge = 187.4;

// Where the columns lie on the printable width (190 mm): the names on the left,
// the figures in equal boxes up to the right edge, right-aligned.
struct ColumnBox {
    double left;
    double width;
};
// Five columns give a 40 mm name box and figures from 44.6 in steps of (187.4 - 44.6) / 4 = 35.7,
// each box 34.7 wide; the 1 mm left over keeps neighbouring figures apart.
std::vector<ColumnBox> columnBoxes(int columns) {
    std::vector<ColumnBox> boxes;
    const double nameWidth = columns > 3 ? 40.0 : 90.0;
    boxes.push_back({kFirstLeft, nameWidth});
    const double start = kFirstLeft + nameWidth + 2.0;
    const double width = (kRightEdge - start) / std::max(1, columns - 1);
    for (int c = 1; c < columns; ++c)
        boxes.push_back({start + (c - 1) * width, width - 1.0});
    return boxes;
}

} // namespace

QSize reportChartSize() {
    return {1900, 1150};
}

report::Report costReport(const CostView& view, const QImage& chart) {
    report::Report r;
    report::Band* titleBand = nullptr;
    report::Item* title = nullptr;
    report::Item* subTitle = nullptr;
    report::Band* headings = nullptr;
    // Must run first: it fills in the pointers that the code below dereferences.
    report::setUpList(r, kit::textInInterfaceLanguage(texts::kReportTitle), titleBand, title,
                      subTitle, headings);
    subTitle->text = view.title;

    const std::vector<ColumnBox> boxes = columnBoxes(int(view.headings.size()));
    // Indexes view.right unchecked, so the view must hold an alignment for each heading.
    const auto place = [&](report::Item& item, size_t column) {
        item.width = boxes[column].width;
        item.left = boxes[column].left;
        item.alignment = view.right[column] ? report::Align::Right : report::Align::Left;
    };
    for (size_t c = 0; c < boxes.size(); ++c) {
        report::Item* heading = report::addHeading(
            r, *headings, QStringLiteral("Heading%1").arg(c + 1), 0, view.headings.value(int(c)));
        place(*heading, c);
    }

    QFont bold = r.font;
    bold.setBold(true);
    int lineNumber = 0;
    for (const CostLine& line : view.lines) {
        ++lineNumber;
        report::Band& band = r.addBand(report::BandKind::Detail,
                                       QStringLiteral("Line%1").arg(lineNumber), kLineHeight);
        for (size_t c = 0; c < boxes.size(); ++c) {
            // A line with fewer cells than headings prints empty labels, since value() returns an
            // empty string when out of range.
            report::Item& cell =
                r.addLabel(band, QStringLiteral("Line%1Cell%2").arg(lineNumber).arg(c + 1), 0, 1.0,
                           line.cells.value(int(c)));
            place(cell, c);
            if (line.total)
                cell.font = bold;
        }
    }

    report::Band& chartBand =
        r.addBand(report::BandKind::Detail, QStringLiteral("ChartBand"), kChartHeight);
    // The picture starts 5 mm down, leaving a gap below the table, and fills the remaining 110 mm
    // of the band.
    r.addPicture(chartBand, QStringLiteral("Chart"), 0, 5.0, r.page.printableWidth(),
                 kChartHeight - 5.0, chart);
    return r;
}

} // namespace costs
