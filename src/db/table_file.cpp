// Opening a table file.
#include "table_file.h"

#include "engine_error.h"
#include "file_access.h"
#include "sqlite_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace db {

using sqlite::quoted;
using sqlite::Statement;

TableFile::TableFile(const QString& path, const std::vector<FieldDef>& fields,
                     const std::vector<int>& keyFields, ReadOnlyCause readOnly)
    : path_(path)
    , fields_(fields)
    , keyFields_(keyFields)
    , readOnly_(readOnly) {
    sqlite::configureOnce();
    const QFileInfo info(path);
    if (!info.exists())
        throw EngineError(ErrorKind::TableFileMissing, {.table = info.fileName(), .path = path});
    if (!info.isFile() || !info.isReadable())
        throw EngineError(ErrorKind::TableFileUnreadable, {.table = info.fileName(), .path = path});
    // A cause given by the caller stands; the file itself is examined only when there is none.
    if (readOnly_ == ReadOnlyCause::None)
        readOnly_ = files::writeBlocker(path);
    try {
        openFile(info);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the connection has
        // to be closed here.
        closeConnection();
        throw;
    }
}

TableFile::~TableFile() {
    closeConnection();
}

// A writable table is opened in place. A read-only one is opened as immutable, or through a
// private copy if it has a journal.
void TableFile::openFile(const QFileInfo& info) {
    if (readOnly_ == ReadOnlyCause::None) {
        openConnection(path_, false);
    } else if (files::hasJournal(path_)) {
        // An immutable file is read without its journal, which may hold the latest
        // posts: read a private copy of both instead, leaving the data folder untouched.
        snapshot_ = std::make_unique<QTemporaryDir>();
        // The copy's journal must be named after the copy plus "-wal", since SQLite finds it by
        // that name. snapshot_ keeps the directory until the table file is destroyed, after the
        // destructor has closed the connection.
        const QString copy = snapshot_->filePath(info.fileName());
        if (!snapshot_->isValid() || !QFile::copy(path_, copy) ||
            !QFile::copy(path_ + QStringLiteral("-wal"), copy + QStringLiteral("-wal")))
            throw EngineError(ErrorKind::TableFileUnreadable,
                              withDetail(QStringLiteral("cannot copy its journal")));
        // QFile::copy carries the source's permissions over, and a write-protected copy could not
        // be opened for writing as the next step does.
        for (const QString& f : {copy, copy + QStringLiteral("-wal")})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        openConnection(copy, false);
    } else {
        openConnection(path_, true);
    }
    // matchFields() asks for the columns of sqlTable_, which findTable() sets.
    findTable();
    matchFields();
    // WAL mode is recorded in the file itself, so it is set only on a writable table, and only
    // after the table and its fields were found: a file that does not fit is not converted. FULL
    // syncs the journal at each commit.
    if (readOnly_ == ReadOnlyCause::None) {
        sqlite::exec(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
        sqlite::exec(db_, QStringLiteral("PRAGMA synchronous=FULL"));
    }
}

// Statements go first: sqlite3_close() refuses with SQLITE_BUSY while one is still open. The
// pointers are cleared, and SQLite accepts null in both calls, so this also works when opening
// failed halfway.
void TableFile::closeConnection() {
    endBatchStatement();
    sqlite3_finalize(scan_);
    scan_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

void TableFile::openConnection(const QString& path, bool immutable) {
    const QByteArray name = immutable ? files::immutableUri(path) : QFile::encodeName(path);
    // The connection is used by one thread only, so SQLite need not lock it per call.
    const int flags = (immutable ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX;
    // Without SQLITE_OPEN_CREATE a file that vanished meanwhile is an error, not a new empty
    // database. A failed open usually still sets db_, from which failOpen() takes the error text.
    if (sqlite3_open_v2(name.constData(), &db_, flags, nullptr) != SQLITE_OK)
        failOpen();
    // A lock held by another program is waited out for up to two seconds before SQLITE_BUSY is
    // reported.
    sqlite3_busy_timeout(db_, 2000);
    // The rows are read once, in one pass, and kept in memory: a small page cache does.
    sqlite3_exec(db_, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
}

void TableFile::findTable() {
    // The file's table is the one named after the file; a file with one table may
    // name it otherwise.
    Statement tables(db_, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    // Opening can succeed on a file that is no database; this query then fails, and failOpen()
    // reports the table as damaged.
    if (!tables.ok())
        failOpen();
    QStringList names;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW)
        names << tables.text(0);
    // Any other code means reading broke off, and a table must not be chosen from a partial list
    // of names.
    if (rc != SQLITE_DONE)
        failOpen();
    const QString own = QFileInfo(path_).completeBaseName();
    QStringList named;
    for (const QString& n : names)
        if (n.compare(own, Qt::CaseInsensitive) == 0)
            named << n;
    // For orders.db, a table "Orders" is taken whatever else the file holds, and a lone table
    // "data" is taken too; "data" and "notes" together are ambiguous, and the error lists both.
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

// Columns are listed in the order of fields_, not of the file, so column i of a query using
// columnList_ belongs to fields_[i]. File columns that no field declares are left out.
void TableFile::matchFields() {
    // Match the declared fields to the file's columns, ignoring letter case.
    QStringList fileColumns;
    Statement info(db_, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(sqlTable_)));
    if (!info.ok())
        failOpen();
    // Column 1 of table_info holds the column's name.
    while (sqlite3_step(info.get()) == SQLITE_ROW)
        fileColumns << info.text(1);
    QStringList columns;
    for (FieldDef& f : fields_) {
        const auto it = std::find_if(fileColumns.begin(), fileColumns.end(), [&](const QString& c) {
            return c.compare(f.name, Qt::CaseInsensitive) == 0;
        });
        if (it == fileColumns.end())
            throw EngineError(ErrorKind::FieldMissing, withField(f.name));
        // The file's spelling replaces the declared one: "name" becomes "Name" if the file has it
        // so.
        f.name = *it;
        columns << quoted(f.name);
    }
    columnList_ = columns.join(QLatin1Char(','));
}

// Always throws, so callers need no return after it. It reads the connection's last error and must
// be called before another SQLite call replaces that.
void TableFile::failOpen() {
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    const QString detail = db_ ? sqlite::errorText(db_) : QString();
    // The low byte of an extended code is its primary code: SQLITE_BUSY_RECOVERY, 261, gives 5,
    // SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw EngineError(ErrorKind::Locked, withDetail(detail));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        throw EngineError(ErrorKind::TableFileUnreadable, withDetail(detail));
    case SQLITE_FULL:
        throw EngineError(ErrorKind::DiskFull, withDetail(detail));
    }
    throw EngineError(ErrorKind::TableDamaged, withDetail(detail));
}

// Errors name path_ even when a snapshot is being read, so the user sees the table's own file and
// not the temporary copy.
ErrorValues TableFile::withDetail(const QString& detail) const {
    return {.table = QFileInfo(path_).fileName(), .path = path_, .detail = detail};
}

ErrorValues TableFile::withValue(const QString& value) const {
    return {.table = QFileInfo(path_).fileName(), .path = path_, .value = value};
}

ErrorValues TableFile::withField(const QString& field) const {
    return {.table = QFileInfo(path_).fileName(), .path = path_, .field = field};
}

} // namespace db
