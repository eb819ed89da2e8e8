// Opening a table file.
#include "table_file.h"

#include "db/engine_error.h"
#include "file_access.h"
#include "sqlite_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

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
    if (readOnly_ == ReadOnlyCause::None)
        readOnly_ = files::writeBlocker(path);
    try {
        openFile(info);
    } catch (...) {
        closeConnection();
        throw;
    }
}

TableFile::~TableFile() {
    writeBackJournal();
    closeConnection();
}

// Leaving WAL mode writes the journal back into the file, and SQLite then removes
// the journal and its index (-wal, -shm) itself: the folder holds whole tables, to
// be copied by hand or read by another program (the backup at exit among them), and
// a reader makes no journal files beside them. The next open returns to WAL mode.
// While another connection still uses the file, SQLite keeps both for it and the
// mode stays; the exit does not wait for that connection.
void TableFile::writeBackJournal() {
    if (!db_ || readOnly_ != ReadOnlyCause::None)
        return;
    sqlite3_finalize(scan_);
    scan_ = nullptr;
    sqlite3_busy_timeout(db_, 0);
    sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

void TableFile::openFile(const QFileInfo& info) {
    if (readOnly_ == ReadOnlyCause::None) {
        openConnection(path_, false);
    } else if (files::hasJournal(path_)) {
        // An immutable file is read without its journal, which may hold the latest
        // posts: read a private copy of both instead, leaving the data folder untouched.
        snapshot_ = std::make_unique<QTemporaryDir>();
        const QString copy = snapshot_->filePath(info.fileName());
        if (!snapshot_->isValid() || !QFile::copy(path_, copy) ||
            !QFile::copy(path_ + QStringLiteral("-wal"), copy + QStringLiteral("-wal")))
            throw EngineError(ErrorKind::TableFileUnreadable,
                              withDetail(QStringLiteral("cannot copy its journal")));
        for (const QString& f : {copy, copy + QStringLiteral("-wal")})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        openConnection(copy, false);
    } else {
        openConnection(path_, true);
    }
    findTable();
    checkSchema();
    matchFields();
    if (readOnly_ == ReadOnlyCause::None) {
        sqlite::exec(db_, QStringLiteral("PRAGMA journal_mode=WAL"));
        sqlite::exec(db_, QStringLiteral("PRAGMA synchronous=FULL"));
    }
}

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
    if (sqlite3_open_v2(name.constData(), &db_, flags, nullptr) != SQLITE_OK)
        failOpen();
    sqlite::makeDefensive(db_);
    sqlite3_busy_timeout(db_, 2000);
    // The rows are read once, in one pass, and kept in memory: a small page cache does.
    sqlite3_exec(db_, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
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

namespace {

// The type affinity SQLite gives a column declared with this type name.
enum class Affinity { Integer, Text, Blob, Real, Numeric };

Affinity affinityOf(const QString& declared) {
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Affinity::Blob;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

QString named(const char* what, const QString& name) {
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(what), name);
}

} // namespace

void TableFile::refuseSchema(const QString& found) const {
    throw EngineError(ErrorKind::SchemaNotOurs, withValue(found));
}

void TableFile::checkSchema() {
    // Nothing but the table and the index of its primary key: a trigger, a view, another
    // table or index in a file written by someone else is never taken in.
    QStringList keyIndexes;
    {
        Statement list(db_, QStringLiteral("PRAGMA index_list(%1)").arg(quoted(sqlTable_)));
        if (!list.ok())
            failOpen();
        while (sqlite3_step(list.get()) == SQLITE_ROW)
            if (list.text(3) == QLatin1String("pk"))
                keyIndexes << list.text(1);
    }
    Statement objects(db_, QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    if (!objects.ok())
        failOpen();
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const QString type = objects.text(0);
        const QString name = objects.text(1);
        const QString sql = objects.text(2).simplified();
        if (type == QLatin1String("table") && name == sqlTable_) {
            if (sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
                refuseSchema(named("virtual table", name));
            continue;
        }
        if (type == QLatin1String("index") && keyIndexes.contains(name))
            continue;
        refuseSchema(named(type.toUtf8().constData(), name));
    }
    if (rc != SQLITE_DONE)
        failOpen();
}

void TableFile::matchFields() {
    // The file's columns must be the declared fields (ignoring letter case and order),
    // each of its field's kind, keyed by the declared key.
    struct Column {
        QString name;
        QString type;
        int keyPosition; // 0 when not in the primary key
        bool matched = false;
    };
    std::vector<Column> fileColumns;
    Statement info(db_, QStringLiteral("PRAGMA table_xinfo(%1)").arg(quoted(sqlTable_)));
    if (!info.ok())
        failOpen();
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        if (sqlite3_column_int(info.get(), 6) != 0)
            refuseSchema(named("generated column", info.text(1)));
        fileColumns.push_back({info.text(1), info.text(2), sqlite3_column_int(info.get(), 5)});
    }
    QStringList columns;
    for (FieldDef& f : fields_) {
        const auto it = std::find_if(fileColumns.begin(), fileColumns.end(), [&](const Column& c) {
            return c.name.compare(f.name, Qt::CaseInsensitive) == 0;
        });
        if (it == fileColumns.end())
            throw EngineError(ErrorKind::FieldMissing, withField(f.name));
        if (affinityOf(it->type) != affinityOf(sqlTypeName(f.type)))
            refuseSchema(QStringLiteral("%1 (%2)").arg(named("column", it->name), it->type));
        it->matched = true;
        f.name = it->name;
        columns << quoted(f.name);
    }
    for (const Column& c : fileColumns)
        if (!c.matched)
            refuseSchema(named("column", c.name));
    std::vector<const Column*> fileKey;
    for (const Column& c : fileColumns)
        if (c.keyPosition > 0)
            fileKey.push_back(&c);
    std::sort(fileKey.begin(), fileKey.end(),
              [](const Column* a, const Column* b) { return a->keyPosition < b->keyPosition; });
    // A table that names its rows by their row id asks for no key.
    bool sameKey = keyFields_.empty() || fileKey.size() == keyFields_.size();
    for (size_t i = 0; sameKey && !keyFields_.empty() && i < fileKey.size(); ++i)
        sameKey = fileKey[i]->name.compare(fields_[keyFields_[i]].name, Qt::CaseInsensitive) == 0;
    if (!sameKey) {
        QStringList names;
        for (const Column* c : fileKey)
            names << c->name;
        refuseSchema(
            names.isEmpty()
                ? QStringLiteral("no primary key")
                : QStringLiteral("primary key (%1)").arg(names.join(QStringLiteral(", "))));
    }
    columnList_ = columns.join(QLatin1Char(','));
}

void TableFile::failOpen() {
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    const QString detail = db_ ? sqlite::errorText(db_) : QString();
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
