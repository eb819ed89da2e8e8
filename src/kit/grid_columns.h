#pragma once

#include "collection.h"

#include <QList>
#include <QString>

namespace db {
class Table;
class Field;
} // namespace db

namespace kit {

class GridColumn;
class GridColumns;

// The title of a grid column. Without a caption of its own it shows the field's
// display label (its name unless set), and that is what Caption reads.
class ColumnTitle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit ColumnTitle(GridColumn* column);

    QString caption() const;
    void setCaption(const QString& caption);
    bool hasOwnCaption() const { return own_; }

private:
    GridColumn* column_;
    QString caption_;
    bool own_ = false;
};

// One column of a data grid: the field it shows, its title, width and whether its
// cells can be edited.
class GridColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString FieldName READ fieldName WRITE setFieldName)
    Q_PROPERTY(QObject* Title READ titleObject)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)

public:
    GridColumn(GridColumns* columns, const QString& fieldName);

    const QString& fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);
    ColumnTitle* title() const { return title_; }
    // Width in pixels; -1 until set, when the grid gives the column a width that fits
    // its field.
    int width() const { return width_; }
    void setWidth(int width);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    // The field in the grid's table, or nullptr.
    db::Field* field() const;
    GridColumns* columns() const;

private:
    friend class ColumnTitle;
    QObject* titleObject() const { return title_; }
    void changed();

    QString fieldName_;
    ColumnTitle* title_;
    int width_ = -1;
    bool readOnly_ = false;
};

// The columns of a data grid, published as its Columns property. Without columns of
// its own a grid shows one column per field of its table (default columns, made
// again whenever the table opens).
class GridColumns : public Collection {
    Q_OBJECT
public:
    explicit GridColumns(QObject* parent = nullptr);

    int count() const override { return int(columns_.size()); }
    QObject* item(int index) const override { return column(index); }
    GridColumn* column(int index) const { return columns_.value(index); }

    GridColumn* add(const QString& fieldName, const QString& title = {});
    void clear();
    // The columns came from the table, not from the design.
    bool defaults() const { return defaults_; }
    void makeDefaults(const db::Table& table);

    void setTable(db::Table* table) { table_ = table; }
    db::Table* table() const { return table_; }

signals:
    // Columns were added or removed.
    void layoutChanged();
    // A column's title, width or setting changed.
    void columnChanged(int index);

private:
    friend class GridColumn;
    void columnChangedFrom(const GridColumn* column);

    QList<GridColumn*> columns_;
    db::Table* table_ = nullptr;
    bool defaults_ = false;
};

} // namespace kit
