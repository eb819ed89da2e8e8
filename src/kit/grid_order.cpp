/*
 * Works out the order in which a grid sorted by one field shows its rows. Values become unsigned
 * 64-bit keys that can be compared directly, texts by way of ids and ranks, and one sort by kind,
 * key and row yields the list of table rows. RowOrder keeps that list and its inverse. follow()
 * has to run after the table changes and before the two lookups are used; it sorts again when
 * stale() finds a difference.
 */
#include "grid_order.h"

#include "db/collation.h"
#include "db/table.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <algorithm>
#include <bit>
#include <cstdint>

namespace kit {

namespace {

// Where a row's value stands: readable values first, then values the field cannot
// read, rows without a value last.
enum Kind : uint32_t { Readable, Unreadable, NoValue };

struct SortKey {
    uint32_t kind;
    int row;
    uint64_t value; // ordered as unsigned; a text's rank among the texts
};

uint64_t orderedInteger(qint64 v) {
    // Flipping the sign bit puts negatives first: -1 becomes 0x7FFFFFFFFFFFFFFF and 0 becomes
    // 0x8000000000000000.
    return uint64_t(v) ^ (uint64_t(1) << 63);
}

uint64_t orderedDouble(double v) {
    const auto bits = std::bit_cast<uint64_t>(v == 0.0 ? 0.0 : v); // -0 as 0
    // The bits of negative doubles grow as their value falls, so they are inverted; the others get
    // the sign bit set. Thus -2.0 gives 0x3FFFFFFFFFFFFFFF, -1.0 gives 0x400FFFFFFFFFFFFF and 1.0
    // gives 0xBFF0000000000000.
    return (bits & (uint64_t(1) << 63)) ? ~bits : bits | (uint64_t(1) << 63);
}

bool isText(db::FieldType type) {
    return type == db::FieldType::String || type == db::FieldType::Memo;
}

// Numbers each distinct text once, then ranks them in the engine's text order, so
// the rows are sorted by whole numbers however many share a text.
class TextRanks {
public:
    uint64_t id(const QString& text) {
        const auto found = ids_.constFind(text);
        if (found != ids_.cend())
            return *found;
        const auto id = uint64_t(texts_.size());
        ids_.insert(text, int(id));
        texts_.push_back(text);
        return id;
    }

    // The rank of each id.
    std::vector<uint64_t> ranks() const {
        std::vector<int> byText(texts_.size());
        for (size_t i = 0; i < byText.size(); ++i)
            byText[i] = int(i);
        std::sort(byText.begin(), byText.end(),
                  [this](int a, int b) { return db::compareText(texts_[a], texts_[b]) < 0; });
        std::vector<uint64_t> rank(texts_.size());
        // Inverts the sorted list: if ids 0, 1 and 2 are pear, apple and fig, byText is 1, 2, 0
        // and rank is 2, 0, 1.
        for (size_t i = 0; i < byText.size(); ++i)
            rank[size_t(byText[i])] = i;
        return rank;
    }

private:
    QHash<QString, int> ids_;
    std::vector<QString> texts_;
};

} // namespace

std::vector<int> sortedDisplayRows(const db::Table& table, int fieldIndex, bool descending) {
    const int rows = table.isActive() ? table.rowCount() : 0;
    // A row being inserted is left out of the sort and added at the end, so its place does not
    // depend on the values typed so far.
    const int pending = table.state() == db::TableState::Insert ? table.recNo() : -1;
    const db::FieldType type = table.field(fieldIndex).dataType();

    std::vector<SortKey> keys;
    keys.reserve(size_t(rows));
    TextRanks readable, unreadable;
    for (int row = 0; row < rows; ++row) {
        if (row == pending)
            continue;
        const QVariant value = table.rowValue(row, fieldIndex);
        SortKey key{NoValue, row, 0};
        if (!value.isValid() || value.isNull()) {
            keys.push_back(key);
            continue;
        }
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            if (text.isEmpty()) {
                keys.push_back(key);
                continue;
            }
            // A text where a number or date belongs was stored by another program.
            if (isText(type)) {
                key.kind = Readable;
                key.value = readable.id(text);
            } else {
                key.kind = Unreadable;
                key.value = unreadable.id(text);
            }
        } else {
            key.kind = Readable;
            switch (value.typeId()) {
            case QMetaType::QDate:
                key.value = orderedInteger(value.toDate().toJulianDay());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                key.value = orderedDouble(value.toDouble());
                break;
            default:
                key.value = orderedInteger(value.toLongLong());
                break;
            }
        }
        keys.push_back(key);
    }

    // In a text field the value is still an id here and has to be replaced by its rank; in other
    // fields it already is the ordered number and must not be used as an index.
    const bool ranked = isText(type);
    const std::vector<uint64_t> readableRanks = ranked ? readable.ranks() : std::vector<uint64_t>{};
    const std::vector<uint64_t> unreadableRanks = unreadable.ranks();
    for (SortKey& key : keys) {
        if (key.kind == Readable && ranked)
            key.value = readableRanks[key.value];
        else if (key.kind == Unreadable)
            key.value = unreadableRanks[key.value];
        // The complement turns 0, 1, 2 into falling values while kind and row stay untouched, so
        // in descending order too unreadable values and empty rows stay behind and equal keys keep
        // table order.
        if (descending && key.kind != NoValue)
            key.value = ~key.value;
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.value != b.value)
            return a.value < b.value;
        return a.row < b.row;
    });

    std::vector<int> order;
    order.reserve(size_t(rows));
    for (const SortKey& key : keys)
        order.push_back(key.row);
    if (pending >= 0 && pending < rows)
        order.push_back(pending);
    return order;
}

// --- RowOrder ---

void RowOrder::setSort(int fieldIndex, bool descending) {
    field_ = fieldIndex;
    descending_ = descending;
    // With both maps empty the lookups hand back their argument, so until the next follow() rows
    // appear in table order.
    shown_.clear();
    place_.clear();
    invalidate();
}

bool RowOrder::stale(const db::Table& table) const {
    if (!active())
        return false;
    // A closed table is stale just while rows from before are still held; follow() sets rows_ to 0
    // and so ends that.
    if (!table.isActive())
        return rows_ != 0;
    const int pending = table.state() == db::TableState::Insert ? table.recNo() : -1;
    return &table != table_ || rows_ != table.rowCount() || revision_ != table.viewRevision() ||
           pending_ != pending;
}

void RowOrder::follow(const db::Table& table) {
    if (!stale(table))
        return;
    table_ = &table;
    // field_ may lie past the fields of the table now followed, and must not reach table.field()
    // then.
    if (!table.isActive() || field_ >= table.fieldCount()) {
        shown_.clear();
        place_.clear();
        rows_ = 0;
        return;
    }
    shown_ = sortedDisplayRows(table, field_, descending_);
    place_.assign(shown_.size(), 0);
    // Builds the inverse: with shown_ 2, 0, 1 place_ becomes 1, 2, 0. Every table row occurs once
    // in shown_, so no place is left unset.
    for (size_t i = 0; i < shown_.size(); ++i)
        place_[size_t(shown_[i])] = int(i);
    rows_ = table.rowCount();
    revision_ = table.viewRevision();
    pending_ = table.state() == db::TableState::Insert ? table.recNo() : -1;
}

int RowOrder::tableRow(int shownRow) const {
    if (!active() || shownRow < 0 || size_t(shownRow) >= shown_.size())
        return shownRow;
    return shown_[size_t(shownRow)];
}

int RowOrder::shownRow(int tableRow) const {
    // A row outside the map, such as -1 or one added since follow(), comes back unchanged.
    if (!active() || tableRow < 0 || size_t(tableRow) >= place_.size())
        return tableRow;
    return place_[size_t(tableRow)];
}

} // namespace kit
