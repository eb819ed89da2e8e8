// Making a table file and writing rows into it.
#include "engine_error.h"
#include "sqlite_util.h"
#include "table_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace db {

using sqlite::quoted;

// Works in three stages: the table and WAL mode on a bare connection, the rows through an ordinary
// TableFile, and last the rename. Nothing stands at `path` until that rename succeeds.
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
    // Closes the connection before removing its files, since some platforms cannot delete an open
    // file. After the normal close below `db` is null, which sqlite3_close accepts as a no-op, so
    // the later steps can fail through here too.
    auto failCreate = [&](ErrorKind kind, const QString& why) {
        sqlite3_close(db);
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-wal"));
        QFile::remove(temp + QStringLiteral("-shm"));
        ErrorValues v = file;
        v.detail = why;
        throw EngineError(kind, v);
    };
    // The low byte of an SQLite code is its primary code, so extended codes are matched too.
    // Callers work out kind and text as arguments, before failCreate closes the connection they
    // are read from.
    const auto kindOfFailure = [&db] {
        return (sqlite3_errcode(db) & 0xff) == SQLITE_FULL ? ErrorKind::DiskFull
                                                           : ErrorKind::WriteFailed;
    };
    if (rc != SQLITE_OK)
        failCreate(kindOfFailure(), sqlite::errorText(db));

    QStringList columns;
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
    // The table is named after the final path, not the temporary one: a path ending in Plants.db
    // gives the table Plants.
    const QString sqlName = QFileInfo(path).completeBaseName();
    if (sqlite::exec(db, QStringLiteral("CREATE TABLE %1 (%2)")
                             .arg(quoted(sqlName), columns.join(QStringLiteral(", ")))) !=
            SQLITE_OK ||
        sqlite::exec(db, QStringLiteral("PRAGMA journal_mode=WAL")) != SQLITE_OK)
        failCreate(kindOfFailure(), sqlite::errorText(db));
    sqlite3_close(db);
    db = nullptr;

    if (!rows.empty()) {
        try {
            // The rows go through insert(), so they are bound just as later writes are. `table` is
            // destroyed on leaving the block, also by a throw, and so before the files are removed
            // or moved below.
            TableFile table(temp, fields);
            sqlite::exec(table.db_, QStringLiteral("BEGIN"));
            for (const auto& row : rows)
                table.insert(row);
            if (sqlite::exec(table.db_, QStringLiteral("COMMIT")) != SQLITE_OK)
                table.fail();
        } catch (const EngineError& e) {
            // Only kind and detail are passed on, because the caught error was raised for the
            // temporary path; failCreate puts in the final one.
            failCreate(e.kind(), e.values().detail);
        }
    }
    QFile::remove(temp + QStringLiteral("-wal"));
    QFile::remove(temp + QStringLiteral("-shm"));
    // QFile::rename does not overwrite, so a file that has appeared at `path` since the first
    // check is kept and this fails.
    if (!QFile::rename(temp, path))
        failCreate(ErrorKind::WriteFailed,
                   QStringLiteral("the file could not be moved into place"));
}

ErrorValues TableFile::withDetail(const QString& detail) const {
    return {.table = QFileInfo(path_).fileName(), .path = path_, .detail = detail};
}

ErrorValues TableFile::withValue(const QString& value) const {
    return {.table = QFileInfo(path_).fileName(), .path = path_, .value = value};
}

ErrorValues TableFile::withField(const QString& field) const {
    return {.table = QFileInfo(path_).fileName(), .path = path_, .field = field};
}

// Placeholders follow the order of fields_. With fields A and B, insert takes A at 1 and B at 2,
// and update takes the same with the rowid at 3; bindValues() and update() rely on this numbering.
void TableFile::prepareStatements() {
    QStringList columns, marks, assignments;
    for (const FieldDef& f : fields_) {
        columns << quoted(f.name);
        marks << QStringLiteral("?");
        assignments << quoted(f.name) + QStringLiteral(" = ?");
    }
    const QString table = quoted(sqlTable_);
    const QString insertSql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    const QString updateSql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                  .arg(table, assignments.join(QLatin1Char(',')));
    const QString deleteSql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table);
    for (auto [sql, stmt] : {std::pair{&insertSql, &insert_}, std::pair{&updateSql, &update_},
                             std::pair{&deleteSql, &delete_}}) {
        if (sqlite3_prepare_v2(db_, sql->toUtf8().constData(), -1, stmt, nullptr) != SQLITE_OK)
            fail();
    }
}

void TableFile::requireWritable() const {
    if (readOnly_ != ReadOnlyCause::None) {
        ErrorValues v = withDetail({});
        v.cause = readOnly_;
        throw EngineError(ErrorKind::ReadOnly, v);
    }
}

void TableFile::bindValues(sqlite3_stmt* stmt, const std::vector<QVariant>& values) {
    if (values.size() != fields_.size())
        throw EngineError(ErrorKind::Other,
                          withDetail(QStringLiteral("a row with %1 values for %2 fields")
                                         .arg(values.size())
                                         .arg(fields_.size())));
    // SQLite refuses to bind to a statement that was stepped and not reset. A reset alone keeps
    // the old values, so they are cleared too: a null value is skipped below, and its column must
    // become NULL and not repeat the previous row.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (size_t i = 0; i < fields_.size(); ++i) {
        const QVariant& v = values[i];
        const int slot = int(i) + 1;
        if (!v.isValid() || v.isNull())
            continue;
        switch (fields_[i].type) {
        case FieldType::Integer:
            sqlite3_bind_int(stmt, slot, v.toInt());
            break;
        case FieldType::Float:
            sqlite3_bind_double(stmt, slot, v.toDouble());
            break;
        case FieldType::Currency:
            // Currency arrives as a whole number of 1/kMoneyScale units and is stored as a plain
            // number, so 5 * kMoneyScale is bound as 5.0.
            sqlite3_bind_double(stmt, slot, double(v.toLongLong()) / double(kMoneyScale));
            break;
        case FieldType::Date: {
            const QByteArray iso = v.toDate().toString(Qt::ISODate).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the byte array
            // is gone before step() runs the statement.
            sqlite3_bind_text(stmt, slot, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case FieldType::String:
        case FieldType::Memo: {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(stmt, slot, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
}

void TableFile::step(sqlite3_stmt* stmt) {
    if (sqlite3_step(stmt) != SQLITE_DONE)
        fail();
    sqlite3_reset(stmt);
}

void TableFile::fail() {
    // Read the error before anything else can replace it.
    const QString detail = sqlite::errorText(db_);
    const int extended = sqlite3_extended_errcode(db_);
    // step() leaves a failed statement unreset, so that is done here. Statements are still null
    // when prepareStatements() fails before reaching them.
    for (sqlite3_stmt* stmt : {insert_, update_, delete_})
        if (stmt)
            sqlite3_reset(stmt);
    ErrorValues v = withDetail(detail);
    // The low byte picks the group, the full code the case within it: a duplicate primary key is
    // 1555, whose low byte 19 is SQLITE_CONSTRAINT. Other constraints, such as NOT NULL, leave the
    // switch and end as WriteFailed.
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

void TableFile::beginBatch() {
    requireWritable();
    // Batches do not nest: a second call joins the open one, and the first commit or rollback ends
    // it for both.
    if (inBatch_)
        return;
    // IMMEDIATE takes the write lock at once, so a lock held by another connection shows up here
    // and not at the first write of the batch.
    if (sqlite::exec(db_, QStringLiteral("BEGIN IMMEDIATE")) != SQLITE_OK)
        fail();
    inBatch_ = true;
}

void TableFile::commitBatch() {
    if (!inBatch_)
        return;
    inBatch_ = false;
    if (sqlite::exec(db_, QStringLiteral("COMMIT")) == SQLITE_OK)
        return;
    // fail() must read the commit's error before ROLLBACK can replace it, and it always throws, so
    // the rollback has to wait in the handler.
    try {
        fail();
    } catch (...) {
        sqlite::exec(db_, QStringLiteral("ROLLBACK"));
        throw;
    }
}

void TableFile::rollbackBatch() {
    if (!inBatch_)
        return;
    inBatch_ = false;
    sqlite::exec(db_, QStringLiteral("ROLLBACK"));
}

qint64 TableFile::insert(const std::vector<QVariant>& values) {
    requireWritable();
    bindValues(insert_, values);
    step(insert_);
    return sqlite3_last_insert_rowid(db_);
}

void TableFile::update(qint64 rowid, const std::vector<QVariant>& values) {
    requireWritable();
    bindValues(update_, values);
    sqlite3_bind_int64(update_, int(fields_.size()) + 1, rowid);
    step(update_);
    // No changed row means the rowid is gone. SQLite counts a matched row even when its new values
    // equal the old ones.
    if (sqlite3_changes(db_) != 1)
        throw EngineError(ErrorKind::RowChanged, withDetail({}));
}

void TableFile::remove(qint64 rowid) {
    requireWritable();
    sqlite3_reset(delete_);
    sqlite3_bind_int64(delete_, 1, rowid);
    step(delete_);
}

} // namespace db
