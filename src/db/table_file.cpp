// Opening a table file and reading its rows.
#include "table_file.h"

#include "engine_error.h"
#include "file_access.h"
#include "sqlite_util.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

namespace db {

using sqlite::quoted;
using sqlite::Statement;

namespace {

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

TableFile::TableFile(const QString& path, const std::vector<FieldDef>& fields,
                     ReadOnlyCause readOnly)
    : path_(path)
    , fields_(fields)
    , readOnly_(readOnly) {
    const QFileInfo info(path);
    if (!info.exists())
        throw EngineError(ErrorKind::TableFileMissing, {.table = info.fileName(), .path = path});
    if (!info.isFile() || !info.isReadable())
        throw EngineError(ErrorKind::TableFileUnreadable, {.table = info.fileName(), .path = path});
    if (readOnly_ == ReadOnlyCause::None)
        readOnly_ = files::writeBlocker(path);
    try {
        openFile(info);
    } catch (...) {
        closeConnection();
        throw;
    }
}

void TableFile::openFile(const QFileInfo& info) {
    const QString& path = path_;
    if (readOnly_ == ReadOnlyCause::None) {
        openConnection(path, false);
    } else if (files::hasJournal(path)) {
        // An immutable file is read without its journal, which may hold the latest
        // posts: read a private copy of both instead, leaving the data folder untouched.
        snapshot_ = std::make_unique<QTemporaryDir>();
        const QString copy = snapshot_->filePath(info.fileName());
        if (!snapshot_->isValid() || !QFile::copy(path, copy) ||
            !QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal")))
            throw EngineError(ErrorKind::TableFileUnreadable,
                              {.table = info.fileName(),
                               .path = path,
                               .detail = QStringLiteral("cannot copy its journal")});
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(copy + QStringLiteral("-wal"), QFile::ReadOwner | QFile::WriteOwner);
        openConnection(copy, false);
    } else {
        openConnection(path, true);
    }
    findTable();
    matchFields();
    if (readOnly_ == ReadOnlyCause::None) {
        sqlite::exec(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
        sqlite::exec(db_, QStringLiteral("PRAGMA synchronous=FULL"));
        prepareStatements();
    }
}

TableFile::~TableFile() {
    closeConnection();
}

void TableFile::closeConnection() {
    for (sqlite3_stmt** stmt : {&insert_, &update_, &delete_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void TableFile::openConnection(const QString& path, bool immutable) {
    const QByteArray name = immutable ? files::immutableUri(path) : QFile::encodeName(path);
    const int flags = immutable ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(name.constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        failOpen();
    sqlite3_busy_timeout(db_, 2000);
}

void TableFile::findTable() {
    // The file's table is the one named after the file; a file with one table may
    // name it otherwise.
    Statement tables(db_, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    if (!tables.ok())
        failOpen();
    QStringList names;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW)
        names << tables.text(0);
    if (rc != SQLITE_DONE)
        failOpen();
    const QString own = QFileInfo(path_).completeBaseName();
    QStringList named;
    for (const QString& n : names)
        if (n.compare(own, Qt::CaseInsensitive) == 0)
            named << n;
    if (named.size() == 1)
        sqlTable_ = named.front();
    else if (names.size() == 1 && named.isEmpty())
        sqlTable_ = names.front();
    else if (names.isEmpty())
        throw EngineError(ErrorKind::TableDamaged,
                          withDetail(QStringLiteral("the file holds no table")));
    else
        throw EngineError(ErrorKind::TableAmbiguous, withValue(names.join(QStringLiteral(", "))));
}

void TableFile::matchFields() {
    // Match the declared fields to the file's columns, ignoring letter case.
    QStringList fileColumns;
    Statement info(db_, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(sqlTable_)));
    if (!info.ok())
        failOpen();
    while (sqlite3_step(info.get()) == SQLITE_ROW)
        fileColumns << info.text(1);
    for (FieldDef& f : fields_) {
        const auto it = std::find_if(fileColumns.begin(), fileColumns.end(), [&](const QString& c) {
            return c.compare(f.name, Qt::CaseInsensitive) == 0;
        });
        if (it == fileColumns.end())
            throw EngineError(ErrorKind::FieldMissing, withField(f.name));
        f.name = *it;
    }
}

void TableFile::failOpen() {
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    const QString detail = db_ ? sqlite::errorText(db_) : QString();
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw EngineError(ErrorKind::Locked, withDetail(detail));
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH)
        throw EngineError(ErrorKind::TableFileUnreadable, withDetail(detail));
    if (primary == SQLITE_FULL)
        throw EngineError(ErrorKind::DiskFull, withDetail(detail));
    throw EngineError(ErrorKind::TableDamaged, withDetail(detail));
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
        failOpen();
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
        failOpen();
    return rows;
}

} // namespace db
