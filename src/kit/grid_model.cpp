/*
 * Serves a grid view from the live table: the column leads to a field, the shown row is turned
 * into a table row, and the table is asked for the text. Of the table's data just the row count is
 * kept here, renewed by reload(), so the view depends on the grid to announce changes. Edits go
 * back through the grid. The header at the side paints a sign for the table's state beside the
 * current row.
 */
#include "grid_model.h"

#include "db/table.h"
#include "db_grid.h"
#include "db_memo.h"
#include "engine_messages.h"
#include "grid_columns.h"

#include <QPainter>
#include <QPainterPath>

namespace kit {

GridModel::GridModel(DBGrid& grid)
    : QAbstractTableModel(&grid)
    , grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columns()->count();
}

// Null for a column out of range as well as for one without a field.
db::Field* GridModel::fieldAt(int column) const {
    const GridColumn* c = grid_.columns()->column(column);
    return c ? c->field() : nullptr;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const db::Table* table = grid_.table();
    const db::Field* field = fieldAt(index.column());
    // The row count last given to the view can be ahead of the table: after 10 rows shrink to 8,
    // rows 8 and 9 answer empty until reload().
    if (!table || !table->isActive() || !field || index.row() >= table->rowCount())
        return {};
    // From here on row counts in the table's order, while index.row() is the place in the shown
    // order.
    const int row = grid_.tableRowAt(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = table->rowDisplayText(row, field->index());
        return field->dataType() == db::FieldType::Memo ? memoFirstLine(text) : text;
    }
    case Qt::EditRole:
        return table->rowEditText(row, field->index());
    case Qt::ForegroundRole:
    case Qt::ToolTipRole:
        // A stored value that does not fit its field (one the field cannot read, an
        // amount with more decimals than the currency's) is shown in red, saying why.
        if (!table->rowValueDoesNotFit(row, field->index()))
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(Qt::red);
        // The check above leaves two reasons, so a value that can be read is reported for its
        // excess decimals.
        if (table->rowValueUnreadable(row, field->index()))
            return notValidMessage(*field, table->rowDisplayText(row, field->index()));
        return excessDecimalsMessage(*field, table->rowDisplayText(row, field->index()));
    case Qt::TextAlignmentRole: {
        const db::FieldType type = field->dataType();
        const bool number = type == db::FieldType::Integer || type == db::FieldType::Float ||
                            type == db::FieldType::Currency;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole)
        return false;
    // No dataChanged is emitted here; the view learns of the new value when rowChanged() or
    // reload() is called.
    return grid_.writeCell(index, value.toString());
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (grid_.cellEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const GridColumn* column = grid_.columns()->column(section);
        return column ? column->title()->caption() : QVariant();
    }
    return {};
}

void GridModel::reload() {
    beginResetModel();
    const db::Table* table = grid_.table();
    // The count has to change between the begin and end calls, since a view drops its old indexes
    // and asks again after the reset. A closed table counts as 0 rows.
    rows_ = table && table->isActive() ? table->rowCount() : 0;
    endResetModel();
}

void GridModel::rowChanged(int row) {
    // Takes a shown row; -1 or a row past the announced count is dropped, as index() has no valid
    // cell for it.
    if (row >= 0 && row < rows_)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::indicatorChanged(int row) {
    if (row >= 0 && row < rows_)
        emit headerDataChanged(Qt::Vertical, row, row);
}

void GridModel::titleChanged(int column) {
    if (column >= 0 && column < columnCount())
        emit headerDataChanged(Qt::Horizontal, column, column);
}

// --- IndicatorHeader ---

IndicatorHeader::IndicatorHeader(DBGrid& grid)
    : QHeaderView(Qt::Vertical, &grid)
    , grid_(grid) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    setFixedWidth(12);
}

void IndicatorHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const db::Table* table = grid_.table();
    // recNo() is a table row and the section a shown one, so it is mapped before they are
    // compared.
    if (!table || !table->isActive() || logicalIndex != grid_.shownRowOf(table->recNo()))
        return;
    painter->save();
    painter->setClipRect(rect); // the style may leave a clip of its own behind
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::ButtonText);
    const QPointF c = QRectF(rect).center();
    switch (table->state()) {
    case db::TableState::Insert:
        painter->setPen(QPen(ink, 1.5));
        // Three strokes 7 long, turned by 0, 60 and 120 degrees about the centre, make a
        // six-pointed star. The inner save and restore keep the turns from adding up.
        for (int i = 0; i < 3; ++i) {
            painter->save();
            painter->translate(c);
            painter->rotate(60 * i);
            painter->drawLine(QPointF(0, -3.5), QPointF(0, 3.5));
            painter->restore();
        }
        break;
    case db::TableState::Edit:
        painter->setPen(QPen(ink, 1.2));
        painter->drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
        painter->drawLine(QPointF(c.x() - 2, c.y() - 4), QPointF(c.x() + 2, c.y() - 4));
        painter->drawLine(QPointF(c.x() - 2, c.y() + 4), QPointF(c.x() + 2, c.y() + 4));
        break;
    // States other than Insert and Edit get the arrow.
    default: {
        QPainterPath arrow;
        arrow.moveTo(c.x() - 2, c.y() - 4);
        arrow.lineTo(c.x() + 2.5, c.y());
        arrow.lineTo(c.x() - 2, c.y() + 4);
        arrow.closeSubpath();
        painter->fillPath(arrow, ink);
        break;
    }
    }
    painter->restore();
}

} // namespace kit
