/*
 * Sorts the grid's rows by one field while the table keeps its own order: the field is held as an
 * index in order_, turned back into a name for callers and matched with the columns to place the
 * heading's arrow.
 */
#include "db/field.h"
#include "db/table.h"
#include "db_grid.h"

#include <QHeaderView>

namespace kit {

void DBGrid::setSort(const QString& fieldName, bool descending) {
    const db::Table* t = table();
    const db::Field* field = t && !fieldName.isEmpty() ? t->findField(fieldName) : nullptr;
    const int index = field ? field->index() : -1;
    // Index -1 means the table's order, where direction is ignored, so clearing the sort twice
    // emits nothing.
    if (index == order_.field() && (index < 0 || descending == order_.descending()))
        return;
    order_.setSort(index, descending);
    showSortIndicator();
    tableChanged();
    emit sortChanged();
}

QString DBGrid::sortField() const {
    const db::Table* t = table();
    return t && order_.active() && order_.field() < t->fieldCount()
               ? t->field(order_.field()).fieldName()
               : QString();
}

std::vector<int> DBGrid::shownRows() {
    if (const db::Table* t = table())
        order_.follow(*t);
    return order_.shownRows();
}

void DBGrid::showSortIndicator() {
    int section = -1;
    const QString field = sortField();
    // The first column showing the field gets the arrow; without one, section stays -1 and the
    // arrow is hidden.
    for (int i = 0; i < columns_->count() && !field.isEmpty(); ++i)
        if (columns_->column(i)->fieldName().compare(field, Qt::CaseInsensitive) == 0) {
            section = i;
            break;
        }
    horizontalHeader()->setSortIndicatorShown(section >= 0);
    horizontalHeader()->setSortIndicator(section, order_.descending() ? Qt::DescendingOrder
                                                                      : Qt::AscendingOrder);
}

} // namespace kit
