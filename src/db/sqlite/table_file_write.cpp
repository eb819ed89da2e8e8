// Making a table file and writing rows into it.
#include "db/engine_error.h"
#include "sqlite_util.h"
#include "table_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace db {

using sqlite::quoted;

// Builds the table under the temporary name, closes it, then fills it through a TableFile on that
// same file and renames it last. Each row must hold one value per field, in field order, because
// it is read by the field's index. The rows get their row ids from SQLite here.
void TableFile::create(const QString& path, const std::vector<FieldDef>& fields,
                       const QStringList& primaryKey,
                       const std::vector<std::vector<QVariant>>& rows) {
    const ErrorValues file{.table = QFileInfo(path).fileName(), .path = path};
    if (QFileInfo::exists(path)) {
        ErrorValues v = file;
        v.detail = QStringLiteral("the file exists already");
        throw EngineError(ErrorKind::WriteFailed, v);
    }
    // Built under a temporary name and moved into place, so a half-made file is never seen.
    const QString temp =
        path + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Always throws, so nothing after a call to it runs. Callers pass the error text as an
    // argument, which is evaluated before the close; once the connection is closed, the text could
    // no longer be read from it.
    auto failCreate = [&](ErrorKind kind, const QString& why) {
        sqlite3_close(db);
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-wal"));
        QFile::remove(temp + QStringLiteral("-shm"));
        ErrorValues v = file;
        v.detail = why;
        throw EngineError(kind, v);
    };
    const auto kindOfFailure = [&db] {
        return (sqlite3_errcode(db) & 0xff) == SQLITE_FULL ? ErrorKind::DiskFull
                                                           : ErrorKind::WriteFailed;
    };
    if (rc != SQLITE_OK)
        failCreate(kindOfFailure(), sqlite::errorText(db));

    QStringList columns;
    // A String field with size 30 gets "(30)" after its type name; size 0, or any other type, gets
    // no length.
    for (const FieldDef& f : fields)
        columns << quoted(f.name) + QLatin1Char(' ') + sqlTypeName(f.type) +
                       (f.type == FieldType::String && f.size > 0
                            ? QStringLiteral("(%1)").arg(f.size)
                            : QString());
    if (!primaryKey.isEmpty()) {
        QStringList keyColumns;
        for (const QString& k : primaryKey)
            keyColumns << quoted(k);
        columns << QStringLiteral("PRIMARY KEY (%1)").arg(keyColumns.join(QStringLiteral(", ")));
    }
    // Taken from the final path and not from the temporary one, so the table's name already fits
    // the file after the rename.
    const QString sqlName = QFileInfo(path).completeBaseName();
    if (sqlite::exec(db, QStringLiteral("CREATE TABLE %1 (%2)")
                             .arg(quoted(sqlName), columns.join(QStringLiteral(", ")))) !=
            SQLITE_OK ||
        sqlite::exec(db, QStringLiteral("PRAGMA journal_mode=WAL")) != SQLITE_OK)
        failCreate(kindOfFailure(), sqlite::errorText(db));
    // Closed so that the TableFile below opens the file afresh. The null matters too: failCreate
    // may still run later, and closing a null handle does nothing, while closing this one twice
    // would be an error.
    sqlite3_close(db);
    db = nullptr;

    if (!rows.empty()) {
        try {
            // Positions in `fields`, in the order of the key: fields A, B, C with the key C, A
            // give 2, 0.
            std::vector<int> keyFields;
            for (const QString& k : primaryKey)
                for (size_t i = 0; i < fields.size(); ++i)
                    if (fields[i].name == k)
                        keyFields.push_back(int(i));
            TableFile table(temp, fields, keyFields);
            // One transaction for all rows; without it SQLite would commit after each single
            // insert. A failure needs no rollback, since the whole temporary file is deleted.
            table.execute(QStringLiteral("BEGIN"));
            QStringList marks;
            for (size_t i = 0; i < fields.size(); ++i)
                marks << QStringLiteral("?");
            sqlite::Statement insert(table.db_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                    .arg(quoted(table.sqlTable_), table.columnList_,
                                                         marks.join(QLatin1Char(','))));
            if (!insert.ok())
                table.fail();
            for (const auto& row : rows) {
                for (size_t i = 0; i < fields.size(); ++i)
                    table.bindValue(insert.get(), int(i) + 1, fields[i].type, row[i]);
                if (sqlite3_step(insert.get()) != SQLITE_DONE)
                    table.fail();
                // A statement that has been stepped takes no new bindings until it is reset.
                sqlite3_reset(insert.get());
            }
            table.execute(QStringLiteral("COMMIT"));
        } catch (const EngineError& e) {
            // Unwinding has already destroyed the statement and the TableFile here, so the removal
            // does not run while they still exist. The kind and detail of the error are kept, but
            // its path becomes the one the caller asked for.
            failCreate(e.kind(), e.values().detail);
        }
    }
    QFile::remove(temp + QStringLiteral("-wal"));
    QFile::remove(temp + QStringLiteral("-shm"));
    // QFile::rename does not overwrite, so a file that appeared at `path` since the check at the
    // top makes this fail and stays as it is.
    if (!QFile::rename(temp, path))
        failCreate(ErrorKind::WriteFailed,
                   QStringLiteral("the file could not be moved into place"));
}

// One write transaction; rolled back unless committed. Inside a batch it is a
// savepoint of the batch's transaction, which holds the write lock already.
class TableFile::Transaction {
public:
    // When this throws, the destructor does not run, which is right as nothing was begun.
    // `inBatch_` is asked again at the end, so it must not change while a Transaction lives.
    explicit Transaction(TableFile& file)
        : file_(file) {
        // IMMEDIATE takes the write lock at once, so what is read inside stays true.
        file_.execute(file_.inBatch_ ? QStringLiteral("SAVEPOINT one_write")
                                     : QStringLiteral("BEGIN IMMEDIATE"));
    }
    // Also ends the transaction on an early return, as in update(). The result is ignored because
    // a destructor must not throw. ROLLBACK TO undoes the writes but leaves the savepoint open, so
    // RELEASE has to follow; the batch around it goes on.
    ~Transaction() {
        if (!committed_)
            sqlite3_exec(file_.db_,
                         file_.inBatch_ ? "ROLLBACK TO one_write; RELEASE one_write" : "ROLLBACK",
                         nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        file_.execute(file_.inBatch_ ? QStringLiteral("RELEASE one_write")
                                     : QStringLiteral("COMMIT"));
        // Set only after the statement succeeded: if COMMIT throws, the destructor still rolls
        // back.
        committed_ = true;
    }

private:
    TableFile& file_;
    bool committed_ = false;
};

void TableFile::execute(const QString& sql) {
    if (sqlite::exec(db_, sql) != SQLITE_OK)
        fail();
}

void TableFile::requireWritable() const {
    if (readOnly_ != ReadOnlyCause::None) {
        ErrorValues v = withDetail({});
        v.cause = readOnly_;
        throw EngineError(ErrorKind::ReadOnly, v);
    }
}

// Never returns. It reads the connection's last error, so call it straight after the failed call,
// before any other use of the connection.
void TableFile::fail() {
    // Read the error before anything else can replace it.
    const QString detail = sqlite::errorText(db_);
    const int extended = sqlite3_extended_errcode(db_);
    ErrorValues v = withDetail(detail);
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT. Constraints other than the two key ones, such as NOT NULL, end as
    // WriteFailed.
    switch (extended & 0xff) {
    case SQLITE_CONSTRAINT:
        if (extended == SQLITE_CONSTRAINT_PRIMARYKEY || extended == SQLITE_CONSTRAINT_UNIQUE)
            throw EngineError(ErrorKind::KeyViolation, v);
        break;
    case SQLITE_FULL:
        throw EngineError(ErrorKind::DiskFull, v);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw EngineError(ErrorKind::Locked, v);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        v.cause = ReadOnlyCause::FileNotWritable;
        throw EngineError(ErrorKind::ReadOnly, v);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw EngineError(ErrorKind::TableDamaged, v);
    }
    throw EngineError(ErrorKind::WriteFailed, v);
}

// Batches do not nest: a second call changes nothing, and the first commitBatch() or
// rollbackBatch() ends the batch.
void TableFile::beginBatch() {
    requireWritable();
    if (inBatch_)
        return;
    if (sqlite::exec(db_, QStringLiteral("BEGIN IMMEDIATE")) != SQLITE_OK)
        fail();
    inBatch_ = true;
}

void TableFile::commitBatch() {
    if (!inBatch_)
        return;
    endBatchStatement();
    try {
        // Written before the COMMIT, so that the rows and the highest id are kept or lost
        // together.
        if (batchHighestRowId_ > 0)
            keepHighestRowId(batchHighestRowId_);
        batchHighestRowId_ = 0;
        inBatch_ = false;
        if (sqlite::exec(db_, QStringLiteral("COMMIT")) != SQLITE_OK)
            fail();
    } catch (...) {
        inBatch_ = false;
        batchHighestRowId_ = 0;
        // A COMMIT that fails, for instance on a lock, can leave the transaction open. The
        // exception already carries the error text, so this cannot replace it.
        sqlite::exec(db_, QStringLiteral("ROLLBACK"));
        throw;
    }
}

// `batchNextRowId_` is left as it is, so a later batch of this object does not give the ids of the
// dropped rows again.
void TableFile::rollbackBatch() {
    if (!inBatch_)
        return;
    endBatchStatement();
    batchHighestRowId_ = 0;
    inBatch_ = false;
    sqlite::exec(db_, QStringLiteral("ROLLBACK"));
}

void TableFile::endBatchStatement() {
    if (!batchInsert_)
        return;
    sqlite3_finalize(batchInsert_);
    batchInsert_ = nullptr;
    // A negative cache size counts KiB: back to 256 KiB from the 2048 KiB that appendInBatch()
    // sets.
    sqlite3_exec(db_, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
}

// The answer is worked out once and kept in `refusesDuplicates_`, where a negative number means
// not yet known. A table without key fields gives false.
bool TableFile::refusesDuplicateKeys() {
    if (refusesDuplicates_ >= 0)
        return refusesDuplicates_ == 1;
    QStringList key;
    for (int f : keyFields_)
        key << fields_[f].name.toCaseFolded();
    // Both name lists are case-folded and sorted, so a key (Nr, Kind) matches a unique index on
    // (kind, nr). An index with more or fewer columns does not match.
    key.sort();
    bool refuses = false;
    sqlite::Statement indexes(db_, QStringLiteral("PRAGMA index_list(%1)").arg(quoted(sqlTable_)));
    while (!key.isEmpty() && indexes.ok() && !refuses &&
           sqlite3_step(indexes.get()) == SQLITE_ROW) {
        // Columns: seq, name, unique, origin, partial.
        if (sqlite3_column_int(indexes.get(), 2) != 1 || sqlite3_column_int(indexes.get(), 4) != 0)
            continue;
        sqlite::Statement columns(
            db_, QStringLiteral("PRAGMA index_info(%1)").arg(quoted(indexes.text(1))));
        QStringList names;
        while (columns.ok() && sqlite3_step(columns.get()) == SQLITE_ROW)
            names << columns.text(2).toCaseFolded();
        names.sort();
        refuses = names == key;
    }
    refusesDuplicates_ = refuses ? 1 : 0;
    return refuses;
}

Row* TableFile::appendInBatch(const std::vector<QVariant>& values, RowStore& store) {
    requireWritable();
    if (!inBatch_)
        throw EngineError(InvalidOperation,
                          QStringLiteral("Rows are appended to %1 only inside a batch.")
                              .arg(QFileInfo(path_).fileName()));
    // Prepared at the first append and reused until endBatchStatement(). Parameter 1 is the row
    // id, so field i binds to i + 2.
    if (!batchInsert_) {
        QStringList marks{QStringLiteral("?")};
        for (size_t i = 0; i < fields_.size(); ++i)
            marks << QStringLiteral("?");
        batchInsert_ = prepare(QStringLiteral("INSERT INTO %1 (rowid,%2) VALUES (%3)")
                                   .arg(quoted(sqlTable_), columnList_, marks.join(u',')));
        batchNextRowId_ = std::max(batchNextRowId_, highestRowId() + 1);
        // Many rows going in touch many pages: room for them until the batch ends.
        sqlite3_exec(db_, "PRAGMA cache_size = -2048", nullptr, nullptr, nullptr);
    }
    sqlite3_reset(batchInsert_);
    sqlite3_bind_int64(batchInsert_, 1, batchNextRowId_);
    // SQLITE_STATIC means SQLite does not copy the text, so the bytes must stay unchanged until
    // the step is done. Hence one buffer per field: a shared one would be overwritten by the next
    // text.
    batchTexts_.resize(fields_.size());
    builder_.reset(int(fields_.size()));
    for (size_t i = 0; i < fields_.size(); ++i) {
        const QVariant& v = values[i];
        if (isTextType(fields_[i].type) && v.isValid() && !isUnreadable(v)) {
            // A text is made UTF-8 once, for the file and the row alike.
            QByteArray& utf8 = batchTexts_[i];
            utf8 = v.toString().toUtf8();
            sqlite3_bind_text(batchInsert_, int(i) + 2, utf8.constData(), int(utf8.size()),
                              SQLITE_STATIC);
            builder_.addBytes(utf8.constData(), size_t(utf8.size()));
        } else {
            bindValue(batchInsert_, int(i) + 2, fields_[i].type, v);
            builder_.addValue(fields_[i].type, v);
        }
    }
    if (sqlite3_step(batchInsert_) != SQLITE_DONE) {
        // Read the error before the reset can replace it.
        try {
            fail();
        } catch (...) {
            sqlite3_reset(batchInsert_);
            throw;
        }
    }
    // As in insert(): a key that is SQLite's row id itself takes the row id's place.
    const qint64 stored = sqlite3_last_insert_rowid(db_);
    // With 41 planned and 41 stored the next id is 42; if the key made it 100, the next is 101; if
    // it made it 7, the next is still 42.
    batchNextRowId_ = std::max(batchNextRowId_, stored) + 1;
    batchHighestRowId_ = std::max(batchHighestRowId_, stored);
    return store.add(stored, builder_.finish());
}

// The larger of the number kept in the file's header and the highest id in the table. After row 40
// was deleted the table may end at 37, but the header still says 40, so the next row gets 41. An
// empty table's max is NULL, which reads as 0.
qint64 TableFile::highestRowId() {
    qint64 highest = 0;
    for (const QString& sql :
         {QStringLiteral("PRAGMA user_version"),
          QStringLiteral("SELECT max(rowid) FROM %1").arg(quoted(sqlTable_))}) {
        sqlite::Statement query(db_, sql);
        if (!query.ok() || sqlite3_step(query.get()) != SQLITE_ROW)
            fail();
        highest = std::max(highest, qint64(sqlite3_column_int64(query.get(), 0)));
    }
    return highest;
}

// Only ever raises the number. It is part of the running transaction, so a rollback takes it back
// as well.
void TableFile::keepHighestRowId(qint64 rowid) {
    // The header has room for a 32-bit number; ids beyond it are never reached here.
    sqlite::Statement query(db_, QStringLiteral("PRAGMA user_version"));
    if (!query.ok() || sqlite3_step(query.get()) != SQLITE_ROW)
        fail();
    if (rowid > sqlite3_column_int64(query.get(), 0) && rowid <= 0x7fffffff)
        execute(QStringLiteral("PRAGMA user_version = %1").arg(rowid));
}

Row* TableFile::insert(const std::vector<QVariant>& values, RowStore& store) {
    requireWritable();
    Transaction transaction(*this);
    // Read under the write lock, so no other connection can take the same id before this insert.
    const qint64 rowid = highestRowId() + 1;
    QStringList marks{QStringLiteral("?")};
    for (size_t i = 0; i < fields_.size(); ++i)
        marks << QStringLiteral("?");
    sqlite::Statement insert(
        db_, QStringLiteral("INSERT INTO %1 (rowid,%2) VALUES (%3)")
                 .arg(quoted(sqlTable_), columnList_, marks.join(QLatin1Char(','))));
    if (!insert.ok())
        fail();
    sqlite3_bind_int64(insert.get(), 1, rowid);
    for (size_t i = 0; i < fields_.size(); ++i)
        bindValue(insert.get(), int(i) + 2, fields_[i].type, values[i]);
    if (sqlite3_step(insert.get()) != SQLITE_DONE)
        fail();
    // A table whose key is SQLite's row id itself (an INTEGER PRIMARY KEY made by another
    // tool) takes the key as the row id instead.
    const qint64 stored = sqlite3_last_insert_rowid(db_);
    keepHighestRowId(stored);
    // Without a prepared statement nothing is needed: the first append asks highestRowId(), which
    // counts this row.
    if (batchInsert_) // the rows appended next come after this one
        batchNextRowId_ = std::max(batchNextRowId_, stored + 1);
    Row* row = rowById(stored, store);
    transaction.commit();
    return row;
}

// Only the key and the `changed` fields are compared, and only those are written. If another
// program changed a different field meanwhile, both edits survive.
TableFile::Update TableFile::update(const Row& read, const std::vector<int>& changed,
                                    const std::vector<QVariant>& values, RowStore& store) {
    requireWritable();
    Transaction transaction(*this);
    Row* current = reread(read, store);
    if (!current)
        return {Outcome::Deleted, nullptr};
    // A row deleted and added again under the same key has another row id and counts as changed.
    bool unchanged = current->rowid == read.rowid;
    for (const std::vector<int>* fields : {&std::as_const(keyFields_), &changed})
        for (int f : *fields)
            unchanged = unchanged && record::sameValue(current->data(), read.data(), f);
    if (!unchanged)
        return {Outcome::Changed, current};
    if (changed.empty())
        return {Outcome::Written, current};

    // With `changed` = 4, 2 the SQL sets field 4 to ?1 and field 2 to ?2, and the row id is ?3.
    // `values` is indexed by field, not by position in `changed`.
    QStringList assignments;
    for (size_t i = 0; i < changed.size(); ++i)
        assignments << QStringLiteral("%1 = ?%2").arg(quoted(fields_[changed[i]].name)).arg(i + 1);
    sqlite::Statement update(db_, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                      .arg(quoted(sqlTable_), assignments.join(QLatin1Char(',')))
                                      .arg(changed.size() + 1));
    if (!update.ok())
        fail();
    for (size_t i = 0; i < changed.size(); ++i)
        bindValue(update.get(), int(i) + 1, fields_[changed[i]].type, values[changed[i]]);
    sqlite3_bind_int64(update.get(), int(changed.size()) + 1, current->rowid);
    if (sqlite3_step(update.get()) != SQLITE_DONE)
        fail();
    Row* written = rowById(current->rowid, store);
    transaction.commit();
    return {Outcome::Written, written};
}

// Contents are not compared: a row changed since it was read is deleted all the same.
bool TableFile::remove(const Row& read) {
    requireWritable();
    Transaction transaction(*this);
    // By its row id: a row with the same key added since is another row.
    sqlite::Statement remove(
        db_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(sqlTable_)));
    if (!remove.ok())
        fail();
    sqlite3_bind_int64(remove.get(), 1, read.rowid);
    if (sqlite3_step(remove.get()) != SQLITE_DONE)
        fail();
    const bool removed = sqlite3_changes(db_) == 1;
    // Deleting the highest row lowers max(rowid), so its id is noted here; otherwise the next
    // insert would give it to a new row.
    keepHighestRowId(read.rowid);
    transaction.commit();
    return removed;
}

} // namespace db
