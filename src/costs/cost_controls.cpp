/*
 * Presents one CostView as a table, as a chart on screen or as a chart picture. CostGrid::show()
 * copies headings and lines into cells, while CostChart::show() and chartPicture() both build
 * their chart with fillChart() and then set its fonts with styleChart(). That order matters,
 * because styleChart() reaches only the axes already present. Both widgets respond to a font
 * change by applying the fonts again, without needing the view a second time.
 */
#include "cost_controls.h"

#include "cost_view.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace costs {

ChoiceBox::ChoiceBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
}

CostGrid::CostGrid(QWidget* parent)
    : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
    setMinimumSize(1, 1);
}

// The view needs an alignment flag in `right` for each heading. Lines may be shorter than the
// headings, since a missing cell is shown empty.
void CostGrid::show(const CostView& view) {
    clear();
    setColumnCount(int(view.headings.size()));
    setRowCount(int(view.lines.size()));
    // This creates the header items that the loop below aligns; before it, horizontalHeaderItem()
    // would return null.
    setHorizontalHeaderLabels(view.headings);
    for (int column = 0; column < columnCount(); ++column) {
        const Qt::Alignment side = view.right[size_t(column)] ? Qt::AlignRight : Qt::AlignLeft;
        horizontalHeaderItem(column)->setTextAlignment(side | Qt::AlignVCenter);
    }
    // Forgets the previous view's total row, whose number may not exist in this one. If several
    // lines are marked as totals, the last is the one remembered.
    totalRow_ = -1;
    for (int row = 0; row < rowCount(); ++row) {
        const CostLine& line = view.lines[size_t(row)];
        if (line.total)
            totalRow_ = row;
        for (int column = 0; column < columnCount(); ++column) {
            auto* cell = new QTableWidgetItem(line.cells.value(column));
            const Qt::Alignment side = view.right[size_t(column)] ? Qt::AlignRight : Qt::AlignLeft;
            cell->setTextAlignment(side | Qt::AlignVCenter);
            setItem(row, column, cell);
        }
    }
    // Must wait until the cells exist, as it looks up each item of the total row.
    fitToFont();
    if (rowCount() > 0)
        setCurrentCell(0, 0);
}

void CostGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

// Ordinary cells follow the grid's font, but the total row carries a bold copy that has to be
// renewed when the font changes. It is set before the columns are measured, since bold text is
// wider.
void CostGrid::fitToFont() {
    if (totalRow_ >= 0) {
        QFont bold = font();
        bold.setBold(true);
        for (int column = 0; column < columnCount(); ++column)
            item(totalRow_, column)->setFont(bold);
    }
    resizeRowsToContents();
    resizeColumnsToContents();
}

namespace {

// A category axis keeps one category of a name: a name that comes twice gets a number.
QStringList distinct(const QStringList& names) {
    // Order and count are kept, so names still line up with their bars. "Fuel", "Fuel", "Fuel (2)"
    // become "Fuel", "Fuel (2)", "Fuel (2) (2)": each candidate is tested against the names
    // already given out.
    QStringList out;
    for (const QString& name : names) {
        QString unique = name;
        for (int n = 2; out.contains(unique); ++n)
            unique = QStringLiteral("%1 (%2)").arg(name).arg(n);
        out << unique;
    }
    return out;
}

} // namespace

// Expects a chart without series or axes, as it only adds them. No series may have more values
// than there are categories, because each value's position indexes the sums.
void fillChart(QChart& chart, const CostView& view) {
    chart.setTitle(view.title);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->setVisible(view.series.size() > 1);
    chart.legend()->setAlignment(Qt::AlignBottom);

    QAbstractBarSeries* series = nullptr;
    if (view.horizontal)
        series = new QHorizontalBarSeries;
    else
        series = new QStackedBarSeries;
    // Both start at 0, so the axis includes the zero line even when the amounts all have one sign.
    double low = 0, high = 0;
    // Stacked bars grow upwards and downwards separately, so the signs are summed apart: 100, -30
    // and 50 in one category reach from -30 to 150, not to the net 120.
    std::vector<double> positive(size_t(view.categories.size())),
        negative(size_t(view.categories.size()));
    for (const BarSeries& bars : view.series) {
        auto* set = new QBarSet(bars.name);
        for (size_t i = 0; i < bars.values.size(); ++i) {
            *set << bars.values[i];
            (bars.values[i] < 0 ? negative : positive)[i] += bars.values[i];
        }
        series->append(set);
    }
    for (size_t i = 0; i < positive.size(); ++i) {
        high = std::max(high, positive[i]);
        low = std::min(low, negative[i]);
    }
    chart.addSeries(series);

    auto* names = new QBarCategoryAxis;
    names->append(distinct(view.categories));
    auto* amounts = new QValueAxis;
    // Leaves 5 % of room above the highest bar, so 150 gives 157.5. With no amounts, or only
    // zeros, the range is 0 to 1 instead of having no length.
    amounts->setRange(low, high > low ? high * 1.05 : 1.0);
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    // Rounds the range and its ticks, so it has to follow setRange().
    amounts->applyNiceNumbers();
    chart.addAxis(names, view.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(amounts, view.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    // Qt attaches an axis only to a series in the same chart, so both were added to the chart
    // first.
    series->attachAxis(names);
    series->attachAxis(amounts);
}

CostChart::CostChart(QWidget* parent)
    : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    // The window's resizer decides its size.
    setMinimumSize(1, 1);
    chart()->setBackgroundRoundness(0);
    applyFont();
}

// Each breakdown gets a chart of its own: one kind of bars never leaves an axis to
// the next.
void CostChart::show(const CostView& view) {
    auto* fresh = new QChart;
    fresh->setBackgroundRoundness(0);
    fresh->setMargins(QMargins(4, 4, 4, 4));
    fillChart(*fresh, view);
    QChart* previous = chart();
    // The view takes over the new chart and gives up the old one, which must then be deleted here.
    setChart(fresh);
    delete previous;
    // The new chart starts with default fonts, and no font event will come to correct them.
    applyFont();
}

void CostChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
}

void CostChart::applyFont() {
    styleChart(*chart(), font());
}

void styleChart(QChart& chart, const QFont& font) {
    QFont titleFont = font;
    titleFont.setBold(true);
    // A 10 point font gives a bold title of 12.5 points.
    titleFont.setPointSizeF(font.pointSizeF() * 1.25);
    chart.setTitleFont(titleFont);
    chart.legend()->setFont(font);
    for (QAbstractAxis* axis : chart.axes())
        axis->setLabelsFont(font);
}

// Uses a widget to do the drawing, so it must be called on the GUI thread.
QImage chartPicture(const CostView& view, const QSize& size) {
    // A view of its own that is laid out but never appears on the screen.
    QChartView drawn;
    drawn.setAttribute(Qt::WA_DontShowOnScreen);
    drawn.setFrameShape(QFrame::NoFrame);
    drawn.setRenderHint(QPainter::Antialiasing);
    drawn.resize(size);
    QChart& chart = *drawn.chart();
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(8, 8, 8, 8));
    fillChart(chart, view);
    // A picture 600 pixels high gets 15 points; at 300 the result would be 7.5, so the lower limit
    // of 9 applies.
    QFont font = drawn.font();
    // Texts about a fortieth of the picture high read well on a page and on a screen.
    font.setPointSizeF(std::max(9.0, size.height() / 40.0));
    styleChart(chart, font);
    // Showing the view makes Qt give it its final geometry, though the attribute set above keeps
    // it off the screen.
    drawn.show();
    // Lay the chart out now rather than on the event loop's next turn.
    if (QGraphicsLayout* layout = chart.layout())
        layout->activate();
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawn.render(&painter);
    return picture;
}

} // namespace costs
