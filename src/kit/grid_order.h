#pragma once

#include <QtGlobal>
#include <vector>

namespace db {
class Table;
} // namespace db

namespace kit {

// The display rows of a table ordered by one field: texts in the order the engine
// gives text keys, numbers, money and dates as such; rows without a value last
// whichever way, and rows that hold the same value in the table's order. A value
// its field cannot read follows the readable ones, ordered by its text. A row
// being inserted comes last of all, until it is stored.
std::vector<int> sortedDisplayRows(const db::Table& table, int fieldIndex, bool descending);

// A grid's own order of its table's display rows, by one field, kept in step with
// the table: made again whenever the rows in view, their number or the place of a
// new row change. Without a field the order is the table's own.
class RowOrder {
public:
    // fieldIndex -1: the table's order.
    void setSort(int fieldIndex, bool descending);
    int field() const { return field_; }
    bool descending() const { return descending_; }
    bool active() const { return field_ >= 0; }

    // Whether the order no longer fits the table's display rows.
    bool stale(const db::Table& table) const;
    // Makes the order again when it is stale.
    void follow(const db::Table& table);
    // Forgets the order made, so the next follow makes it again.
    void invalidate() { rows_ = -1; }

    // The display row shown at a place, and the place of a display row.
    int tableRow(int shownRow) const;
    int shownRow(int tableRow) const;
    // The display rows in the order shown; empty in the table's order.
    const std::vector<int>& shownRows() const { return shown_; }

private:
    int field_ = -1;
    bool descending_ = false;
    std::vector<int> shown_;
    std::vector<int> place_;
    const db::Table* table_ = nullptr;
    quint64 revision_ = 0;
    int rows_ = -1;
    int pending_ = -1;
};

} // namespace kit
