#pragma once

#include "access.h"
#include "record.h"

#include <QVariant>
#include <cstddef>
#include <optional>
#include <vector>

namespace db {

// Where the rows of a table come from and go to: a table file of a data folder
// (sqlite/table_file.h) or a table on a garden's server (postgres/server_table.h).
// A table asks nothing else of its store, and nothing above the store knows which
// one it has.
//
// Values are in their canonical form (see record.h), one for each stored field in
// the order the table gave its fields. A row read is named by its key (by its row
// id in a table without one); a write names the row it was read as.
class Store {
public:
    virtual ~Store() = default;

    // Why the store may only be read, or None when it can be written.
    virtual ReadOnlyCause readOnlyCause() const = 0;

    // Reads the rows into `store`, at most `limit` of them per call (0: all); returns
    // false once every row has been read.
    virtual bool readRows(RowStore& store, std::vector<Row*>& rows, size_t limit = 0) = 0;

    // How many rows the store holds, as a running readRows sees them, so a table can
    // show its first rows while the rest arrive; nothing when the store cannot tell
    // (the table then waits for every row).
    virtual std::optional<size_t> rowsToRead() { return std::nullopt; }

    // Many writes as one transaction: until the commit none of them is kept. A failed
    // commit rolls them back and throws.
    virtual void beginBatch() = 0;
    virtual void commitBatch() = 0;
    virtual void rollbackBatch() = 0;
    virtual bool inBatch() const = 0;
    // A new row inside the running batch, kept as written. A duplicate key throws
    // KeyViolation.
    virtual Row* appendInBatch(const std::vector<QVariant>& values, RowStore& store) = 0;
    // Whether the store itself refuses a second row with the key of one it holds,
    // comparing keys as the table does.
    virtual bool refusesDuplicateKeys() = 0;

    // The row stored now under the key of `read`, or nullptr when there is none.
    virtual Row* reread(const Row& read, RowStore& store) = 0;

    // Writes a new row and returns it as stored. A duplicate key throws KeyViolation.
    virtual Row* insert(const std::vector<QVariant>& values, RowStore& store) = 0;

    enum class Outcome { Written, Changed, Deleted };
    struct Update {
        Outcome outcome;
        Row* current; // the row as it is stored now; nullptr when it is gone
    };
    // Writes `values` of the fields `changed` into the row that was read as `read`,
    // when its key and those fields still hold what was read; otherwise writes
    // nothing and says whether the row was changed or deleted.
    virtual Update update(const Row& read, const std::vector<int>& changed,
                          const std::vector<QVariant>& values, RowStore& store) = 0;

    // Deletes the row that was read as `read`; false when it was gone already.
    virtual bool remove(const Row& read) = 0;

    // What others changed since the rows were last read: rows written (new or
    // changed, as stored now) and the ids of rows deleted. A store only one program
    // writes has none to tell.
    struct Changes {
        std::vector<Row*> written;
        std::vector<qint64> deleted;
        bool empty() const { return written.empty() && deleted.empty(); }
    };
    virtual bool tellsChanges() const { return false; }
    virtual Changes readChanges(RowStore& store) {
        (void)store;
        return {};
    }
};

} // namespace db
