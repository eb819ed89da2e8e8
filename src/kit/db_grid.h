#pragma once

#include "control.h"
#include "grid_columns.h"
#include "grid_order.h"
#include "typed_value.h"

#include <QTableView>

namespace db {
class DataSource;
class Table;
} // namespace db

namespace kit {

class DBNavigator;
class GridModel;

// A grid of a table's rows with titled, resizable columns and a row indicator.
// The grid's current row is the table's current row: moving in the grid moves the
// table (settling a pending change by the table's rules) and a move of the table
// moves the grid.
//
// Unless ReadOnly, cells can be edited: typing in a cell puts the table into
// editing and the text is written into the field when the cell is left or the
// table posts. Down on the last row appends a row (a new row left empty is dropped
// again when the cursor leaves it), Insert inserts one, Delete or Ctrl+Delete asks
// before deleting the current row (Ctrl+Delete also with a cell open), Escape
// cancels a pending change. In a one-field list the field is the row's name: an
// existing name cannot be emptied.
class DBGrid : public QTableView, public Control<DBGrid>, public TypedValue {
    Q_OBJECT
    Q_PROPERTY(QObject* Columns READ columnsObject)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(bool ConfirmDelete READ confirmDelete WRITE setConfirmDelete)
    Q_PROPERTY(bool Tabs READ tabKeyNavigation WRITE setTabKeyNavigation)
    KIT_CONTROL_PROPERTIES

public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    db::DataSource* dataSource() const;
    void setDataSource(db::DataSource* source);
    db::Table* table() const;
    GridColumns* columns() const { return columns_; }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    bool confirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool on) { confirmDelete_ = on; }
    // Tabs (on unless switched off): Tab moves between the cells instead of leaving
    // the grid.

    // The navigator that works on this grid's rows: after any of its buttons the
    // keyboard is in this grid, and after its insert the new row's cell is open
    // for typing.
    void followNavigator(DBNavigator* navigator);

    // Writes the text typed into the open cell; a text the field refuses keeps the
    // cell open and focused with its text selected.
    bool commitTyped() override;

    // The grid's own order of the rows by one field, the table's order untouched
    // (an empty name: the table's order). The heading of the field's column shows
    // the direction. A new row stays last until it is stored; a row moves to its
    // place when it is posted.
    void setSort(const QString& fieldName, bool descending);
    QString sortField() const;
    bool sortDescending() const { return order_.descending(); }
    // The table's display rows in the order shown; empty in the table's order.
    std::vector<int> shownRows();
    // The display row of the table shown at a row of the grid, and back.
    int tableRowAt(int shownRow) const { return order_.tableRow(shownRow); }
    int shownRowOf(int tableRow) const { return order_.shownRow(tableRow); }
    // Shows the sort direction on the heading of the sorted field's column.
    void showSortIndicator();

signals:
    // The order of the rows was chosen.
    void sortChanged();

    // A double-click in the grid's cells.
    void dblClick();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Link;
    class Delegate;
    friend class Link;
    friend class Delegate;
    friend class GridModel;

    QObject* columnsObject() const { return columns_; }

    // Table notifications.
    void tableActiveChanged();
    void tableChanged();
    void tableMoved();
    void tableRowChanged();
    void tableStateChanged();
    void commitEditor();

    bool moveTableTo(int row);
    void followTable();
    bool rowCountChanged() const;
    void applyColumnWidths();
    void applyColumnWidth(int index);
    int defaultWidth(const GridColumn& column) const;
    void cellTyped();
    void storeCell(int column, const QString& text);
    void updateEditTriggers();
    void keyboardDelete();
    void deleteFromEditor();
    void keepScrolledAcross(int across);
    bool cellEditable(int column) const;
    bool writeCell(const QModelIndex& index, const QString& text);
    bool commitTypedCell(bool focusMoved);

    GridColumns* columns_;
    GridModel* model_;
    Delegate* delegate_;
    Link* link_;
    bool readOnly_ = false;
    bool confirmDelete_ = true;
    bool following_ = false;
    bool sizingColumns_ = false;
    int indicatorRow_ = -1;
    RowOrder order_;
    int currentColumn_ = 0; // kept while a reset leaves the grid without a current cell
};

} // namespace kit
