/*
 * Fills and draws the widgets that show a cost breakdown. The table and the chart each take a
 * CostView through show(): the table turns it into cell items and remembers just the total line's
 * row, while the chart keeps a copy and lays it out afresh at each paint. A font change reaches
 * both through changeEvent, where the table restyles and resizes its cells and the chart repaints.
 */
#include "cost_controls.h"

#include "cost_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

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
    // An explicit minimum overrides the size hint, so a layout may shrink the table below it.
    setMinimumSize(1, 1);
}

// view.right is indexed by column unchecked, so it needs an entry for every heading.
void CostGrid::show(const CostView& view) {
    clear();
    setColumnCount(int(view.headings.size()));
    setRowCount(int(view.lines.size()));
    setHorizontalHeaderLabels(view.headings);
    for (int column = 0; column < columnCount(); ++column) {
        const Qt::Alignment side = view.right[size_t(column)] ? Qt::AlignRight : Qt::AlignLeft;
        horizontalHeaderItem(column)->setTextAlignment(side | Qt::AlignVCenter);
    }
    // Forget the old row first: a view without a total line would otherwise leave a stale index
    // for fitToFont() to follow.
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
    // Comes after the filling, because fitToFont() dereferences every item of the total line.
    fitToFont();
    if (rowCount() > 0)
        setCurrentCell(0, 0);
}

void CostGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

// An item with its own font no longer follows the table's, so the bold font is derived anew from
// font(). It is set before the measuring, as bold texts need wider columns.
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

CostChart::CostChart(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    // The window's resizer decides its size.
    setMinimumSize(1, 1);
}

void CostChart::show(const CostView& view) {
    view_ = view;
    update();
}

ChartLayout CostChart::chartLayout() const {
    return layOutCostChart(view_, contentsRect(), font(), this);
}

void CostChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCostChart(painter, contentsRect(), view_, font());
    // The chart's clip to contentsRect() is undone by then, so the frame around it can be drawn.
    drawFrame(&painter);
}

void CostChart::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        update();
}

} // namespace costs
