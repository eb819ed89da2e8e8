#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>

namespace db {
class Table;
class Field;
} // namespace db

namespace kit {

class DBGrid;

// The cells of a data grid, read straight from its table's display rows, so a grid
// over many rows costs no more than the rows in sight. The row count is the one
// last announced to the view; the grid announces changes as its table reports them.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(DBGrid& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Reads the rows and columns again.
    void reload();
    // The cells of one row changed.
    void rowChanged(int row);
    // The row indicator moved or changed its sign.
    void indicatorChanged(int row);
    // One column's title changed.
    void titleChanged(int column);

    db::Field* fieldAt(int column) const;

private:
    DBGrid& grid_;
    int rows_ = 0;
};

// The row indicator beside a data grid: an arrow at the current row, an I-beam
// while it is being edited and a star on a new row.
class IndicatorHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit IndicatorHeader(DBGrid& grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    DBGrid& grid_;
};

} // namespace kit
