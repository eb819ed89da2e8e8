#include "table_file.h"

#include "engine_error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace db {
namespace {

QString quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString sqlError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Runs one statement that returns no rows.
int exec(sqlite3* db, const QString& sql) {
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

class Statement {
public:
    Statement(sqlite3* db, const QString& sql) {
        rc_ = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    QString text(int col) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col)));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

int parseIsoDate(const unsigned char* s, int n) {
    // "yyyy-mm-dd" -> Julian day, 0 when it is not such a date.
    if (n != 10 || s[4] != '-' || s[7] != '-')
        return 0;
    auto digits = [s](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return -1;
            v = v * 10 + (s[i] - '0');
        }
        return v;
    };
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    const QDate date(y, m, d);
    return (y < 0 || m < 0 || d < 0 || !date.isValid()) ? 0 : int(date.toJulianDay());
}

// Adds one column of the current result row to the record in its field's form.
void addColumn(record::Builder& builder, sqlite3_stmt* stmt, int col, FieldType type) {
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL) {
        builder.addNull();
        return;
    }
    switch (type) {
    case FieldType::Integer:
        if (storage == SQLITE_TEXT) {
            bool ok = false;
            const int v =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)))
                    .trimmed()
                    .toInt(&ok);
            ok ? builder.addInt32(v) : builder.addNull();
        } else if (storage == SQLITE_INTEGER) {
            builder.addInt32(qint32(sqlite3_column_int64(stmt, col)));
        } else {
            builder.addInt32(qint32(std::llround(sqlite3_column_double(stmt, col))));
        }
        return;
    case FieldType::Float:
        builder.addDouble(sqlite3_column_double(stmt, col));
        return;
    case FieldType::Currency:
        if (storage == SQLITE_INTEGER)
            builder.addInt64(sqlite3_column_int64(stmt, col) * kMoneyScale);
        else
            builder.addInt64(std::llround(sqlite3_column_double(stmt, col) * double(kMoneyScale)));
        return;
    case FieldType::Date: {
        const int jd =
            parseIsoDate(sqlite3_column_text(stmt, col), sqlite3_column_bytes(stmt, col));
        jd ? builder.addInt32(jd) : builder.addNull();
        return;
    }
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    builder.addBytes(text, sqlite3_column_bytes(stmt, col));
}

} // namespace

void TableFile::create(const QString& path, const std::vector<FieldDef>& fields,
                       const QStringList& primaryKey,
                       const std::vector<std::vector<QVariant>>& rows) {
    if (QFileInfo::exists(path))
        throw EngineError(InvalidOperation,
                          QStringLiteral("The table file %1 exists already.").arg(path));
    // Built under a temporary name and moved into place, so a half-made file is never seen.
    const QString temp =
        path + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failCreate = [&](const QString& why) {
        sqlite3_close(db);
        QFile::remove(temp);
        throw EngineError(StorageFailure,
                          QStringLiteral("Cannot create the table file %1: %2").arg(path, why));
    };
    if (rc != SQLITE_OK)
        failCreate(sqlError(db));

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
    const QString sqlName = QFileInfo(path).completeBaseName();
    if (exec(db, QStringLiteral("CREATE TABLE %1 (%2)")
                     .arg(quoted(sqlName), columns.join(QStringLiteral(", ")))) != SQLITE_OK ||
        exec(db, QStringLiteral("PRAGMA journal_mode=WAL")) != SQLITE_OK)
        failCreate(sqlError(db));
    sqlite3_close(db);
    db = nullptr;

    if (!rows.empty()) {
        try {
            TableFile file(temp, fields);
            exec(file.db_, QStringLiteral("BEGIN"));
            for (const auto& row : rows)
                file.insert(row);
            if (exec(file.db_, QStringLiteral("COMMIT")) != SQLITE_OK)
                file.fail(StorageFailure, "write the rows");
        } catch (const EngineError& e) {
            failCreate(e.message());
        }
    }
    QFile::remove(temp + QStringLiteral("-wal"));
    QFile::remove(temp + QStringLiteral("-shm"));
    if (!QFile::rename(temp, path))
        failCreate(QStringLiteral("the file could not be moved into place"));
}

TableFile::TableFile(const QString& path, const std::vector<FieldDef>& fields)
    : path_(path)
    , fields_(fields) {
    const QFileInfo info(path);
    if (!info.exists())
        throw EngineError(NotFound, QStringLiteral("Table file not found: %1").arg(path));
    if (!info.isFile() || !info.isReadable())
        throw EngineError(NotFound, QStringLiteral("Table file cannot be read: %1").arg(path));

    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = sqlError(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw EngineError(NotFound, QStringLiteral("Cannot open table file %1: %2").arg(path, why));
    }
    auto corrupt = [this](const QString& why) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw EngineError(CorruptFile,
                          QStringLiteral("%1 is not a readable table: %2").arg(path_, why));
    };
    sqlite3_busy_timeout(db_, 2000);

    {
        Statement tables(db_, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
        if (!tables.ok())
            corrupt(sqlError(db_));
        if (sqlite3_step(tables.get()) != SQLITE_ROW)
            corrupt(QStringLiteral("the file holds no table"));
        sqlTable_ = tables.text(0);
    }

    // Match the declared fields to the file's columns, ignoring letter case.
    QStringList fileColumns;
    {
        Statement info(db_, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(sqlTable_)));
        if (!info.ok())
            corrupt(sqlError(db_));
        while (sqlite3_step(info.get()) == SQLITE_ROW)
            fileColumns << info.text(1);
    }
    for (FieldDef& f : fields_) {
        const auto it = std::find_if(fileColumns.begin(), fileColumns.end(), [&](const QString& c) {
            return c.compare(f.name, Qt::CaseInsensitive) == 0;
        });
        if (it == fileColumns.end()) {
            sqlite3_close(db_);
            db_ = nullptr;
            throw EngineError(
                NotFound,
                QStringLiteral("The table %1 has no field '%2'.").arg(info.fileName(), f.name));
        }
        f.name = *it;
    }

    exec(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(db_, QStringLiteral("PRAGMA synchronous=FULL"));
    prepareStatements();
}

TableFile::~TableFile() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(update_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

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
            fail(CorruptFile, "prepare the table");
    }
}

std::vector<std::unique_ptr<Row>> TableFile::readAll() {
    QStringList columns;
    for (const FieldDef& f : fields_)
        columns << quoted(f.name);
    // A plain scan in storage order: the table orders its rows in memory.
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2")
                            .arg(columns.join(QLatin1Char(',')), quoted(sqlTable_));
    Statement select(db_, sql);
    if (!select.ok())
        fail(CorruptFile, "read the rows");
    std::vector<std::unique_ptr<Row>> rows;
    record::Builder builder;
    const int n = int(fields_.size());
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        builder.reset(n);
        for (int i = 0; i < n; ++i)
            addColumn(builder, select.get(), i + 1, fields_[i].type);
        auto row = std::make_unique<Row>();
        row->rowid = sqlite3_column_int64(select.get(), 0);
        row->data = builder.finish();
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        fail(CorruptFile, "read the rows");
    return rows;
}

void TableFile::bindValues(sqlite3_stmt* stmt, const std::vector<QVariant>& values) {
    if (values.size() != fields_.size())
        throw EngineError(InvalidOperation,
                          QStringLiteral("A row for %1 has %2 values for %3 fields.")
                              .arg(QFileInfo(path_).fileName())
                              .arg(values.size())
                              .arg(fields_.size()));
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
            sqlite3_bind_double(stmt, slot, double(v.toLongLong()) / double(kMoneyScale));
            break;
        case FieldType::Date: {
            const QByteArray iso = v.toDate().toString(Qt::ISODate).toUtf8();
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

void TableFile::step(sqlite3_stmt* stmt, const char* operation) {
    if (sqlite3_step(stmt) != SQLITE_DONE)
        fail(StorageFailure, operation);
    sqlite3_reset(stmt);
}

void TableFile::fail(int code, const char* operation) {
    // Read the error before anything else can replace it.
    const QString message = sqlError(db_);
    const int extended = sqlite3_extended_errcode(db_);
    if (insert_)
        sqlite3_reset(insert_);
    if (update_)
        sqlite3_reset(update_);
    if (delete_)
        sqlite3_reset(delete_);
    if (extended == SQLITE_CONSTRAINT_PRIMARYKEY || extended == SQLITE_CONSTRAINT_UNIQUE)
        throw EngineError(
            {{KeyViolation, QStringLiteral("Key violation.")}, {StorageFailure, message}});
    throw EngineError(
        {{code, QStringLiteral("Cannot %1 in %2: %3")
                    .arg(QLatin1String(operation), QFileInfo(path_).fileName(), message)}});
}

qint64 TableFile::insert(const std::vector<QVariant>& values) {
    bindValues(insert_, values);
    step(insert_, "write a row");
    return sqlite3_last_insert_rowid(db_);
}

void TableFile::update(qint64 rowid, const std::vector<QVariant>& values) {
    bindValues(update_, values);
    sqlite3_bind_int64(update_, int(fields_.size()) + 1, rowid);
    step(update_, "write a row");
    if (sqlite3_changes(db_) != 1)
        throw EngineError(StorageFailure, QStringLiteral("The row to change is no longer in %1.")
                                              .arg(QFileInfo(path_).fileName()));
}

void TableFile::remove(qint64 rowid) {
    sqlite3_reset(delete_);
    sqlite3_bind_int64(delete_, 1, rowid);
    step(delete_, "delete a row");
}

} // namespace db
