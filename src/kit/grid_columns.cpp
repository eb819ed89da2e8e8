/*
 * Keeps a grid's columns and passes their changes upwards. A title reports to its column, the
 * column to the collection, and the collection turns that into a signal carrying the column's
 * index. Fields are looked up by name in the current table on each call, so no column holds a
 * field pointer that could go stale.
 */
#include "grid_columns.h"

#include "db/table.h"

namespace kit {

// --- ColumnTitle ---

ColumnTitle::ColumnTitle(GridColumn* column)
    : QObject(column)
    , column_(column) {}

QString ColumnTitle::caption() const {
    // The flag decides, not the text, so a caption set to an empty string still hides the field's
    // label.
    if (hasOwnCaption())
        return caption_;
    if (const db::Field* field = column_->field())
        return field->displayLabel();
    return column_->fieldName();
}

void ColumnTitle::setCaption(const QString& caption) {
    caption_ = caption;
    own_ = true;
    column_->changed();
}

// --- GridColumn ---

GridColumn::GridColumn(GridColumns* columns, const QString& fieldName)
    : QObject(columns)
    , fieldName_(fieldName)
    , title_(new ColumnTitle(this)) {}

GridColumns* GridColumn::columns() const {
    // The cast relies on the constructor having made the collection the parent; a column must not
    // be given another one.
    return static_cast<GridColumns*>(parent());
}

void GridColumn::setFieldName(const QString& name) {
    fieldName_ = name;
    changed();
}

void GridColumn::setWidth(int width) {
    if (width_ == width)
        return;
    width_ = width;
    changed();
}

void GridColumn::setReadOnly(bool on) {
    readOnly_ = on;
    changed();
}

db::Field* GridColumn::field() const {
    const db::Table* table = columns()->table();
    return table ? table->findField(fieldName_) : nullptr;
}

void GridColumn::changed() {
    columns()->columnChangedFrom(this);
}

// --- GridColumns ---

GridColumns::GridColumns(QObject* parent)
    : Collection(parent) {}

GridColumn* GridColumns::add(const QString& fieldName, const QString& title) {
    // The first column added by hand replaces the whole default set, so pointers to default
    // columns are dead afterwards.
    if (defaults_) {
        qDeleteAll(columns_);
        columns_.clear();
        defaults_ = false;
    }
    auto* column = new GridColumn(this, fieldName);
    // The column is not in the list yet, so setting its caption emits no columnChanged;
    // layoutChanged below announces it complete.
    if (!title.isNull())
        column->title()->setCaption(title);
    columns_.append(column);
    emit layoutChanged();
    return column;
}

void GridColumns::clear() {
    qDeleteAll(columns_);
    columns_.clear();
    defaults_ = false;
    emit layoutChanged();
}

void GridColumns::makeDefaults(const db::Table& table) {
    qDeleteAll(columns_);
    columns_.clear();
    for (int i = 0; i < table.fieldCount(); ++i)
        columns_.append(new GridColumn(this, table.field(i).fieldName()));
    defaults_ = true;
    emit layoutChanged();
}

void GridColumns::columnChangedFrom(const GridColumn* column) {
    // The index is -1 for a column still being set up in add, and then nothing is emitted.
    const int index = int(columns_.indexOf(const_cast<GridColumn*>(column)));
    if (index >= 0)
        emit columnChanged(index);
}

} // namespace kit
