#pragma once

#include "easy_find_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <chrono>
#include <cstdint>
#include <db/row_attachment.h>
#include <optional>
#include <unordered_map>
#include <vector>

namespace db {
class Field;
class Table;
} // namespace db

namespace overview {

// The upper-cased text of one text field of every stored row of a table, as UTF-8,
// kept beside the rows for the table's whole life and brought up to date by every
// post, insert and delete. A search that ignores letter case looks through it
// without moving the cursor, decoding or upper-casing anything.
//
// Each value is what the search compares: the field's text up to its first 255
// characters, upper-cased as upperChar does. A character that upper-casing cannot
// write as UTF-8 (half of a pair cut off at the limit) is kept as a byte that
// never occurs in UTF-8, so it matches nothing.
class UpperTextColumn : public db::RowAttachment {
public:
    // The longest part of a value that takes part in a search.
    static constexpr qsizetype kSearchedLength = 255;

    UpperTextColumn(const db::Table& table, int storedIndex);

    // Whether a search of this field can use a column: a stored text field that is
    // not a memo.
    static bool serves(const db::Table& table, const db::Field& field);
    // The field's column, attached to its table on first use.
    static UpperTextColumn& of(db::Table& table, const db::Field& field);

    // The key as the column holds its values; empty when the key holds a character
    // the column cannot tell apart (half of a pair), so the search must decode.
    static std::optional<QByteArray> columnKey(QStringView key);

    // The first position at or after `from` among the table's rows in view whose
    // value holds `key` (from columnKey), or -1. An empty key is found nowhere.
    // Makes the column first if it is not complete.
    int findInView(int from, QByteArrayView key);

    // Goes on making the column for about `budget`, so that it can be made ahead in
    // slices between a window's events; returns whether it is complete. A change to
    // the rows while it is part made starts it again. An inactive table, and one whose
    // rows are still being read, is left alone.
    bool buildSome(std::chrono::nanoseconds budget);
    // Makes the entries of up to `rows` more stored rows; returns whether complete.
    bool buildNext(int rows);
    bool complete() const { return built_; }

    int storedIndex() const { return storedIndex_; }

    void rowsReset() override;
    void rowReplaced(const db::Row* old, const db::Row* fresh) override;

private:
    // Offset into text_ and length in bytes, packed: offset << 16 | length, with the
    // top bit set for a text the stored rows share.
    using Entry = uint64_t;

    // Finishes the column from where it stands.
    void build();
    void startBuild();
    void buildRows(int count);
    // Makes the row's entry and returns it.
    Entry put(const db::Row& row);
    // Gives the row `entry` in place of the one it had.
    Entry place(qint64 rowid, Entry entry);
    void drop(qint64 rowid);
    Entry& slotFor(qint64 rowid);
    Entry entryOf(qint64 rowid) const;
    // Brings viewEntries_ in line with the table's rows in view.
    void followView();

    const db::Table& table_;
    const int storedIndex_;
    bool built_ = false;
    // While the column is part made: the stored rows made so far, and whether the
    // rows in view are the stored rows in their order, as when the making started.
    bool building_ = false;
    int builtRows_ = 0;
    bool viewIsAll_ = false;
    std::vector<char> text_;
    size_t deadBytes_ = 0; // of values no row holds any more
    // By rowid below the limit (the rowids a table gives its rows), else by a map.
    qint64 denseLimit_ = 0;
    std::vector<Entry> dense_;
    std::unordered_map<qint64, Entry> sparse_; // rowids far beyond the rows
    // The entries of texts the stored rows share, by where the row store keeps them.
    std::unordered_map<const char*, Entry> sharedEntries_;
    // The rows in view when last searched and their entries in that order, so a
    // search of the same view reads the entries one after another.
    std::vector<const db::Row*> viewRows_;
    std::vector<Entry> viewEntries_;
    bool viewKnown_ = false;
    quint64 viewRevision_ = 0;
    StoredTextDecoder decoder_;
};

} // namespace overview
