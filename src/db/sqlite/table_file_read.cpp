// Reading rows from a table file, each value in its field's form.
#include "db/engine_error.h"
#include "sqlite_util.h"
#include "table_file.h"

#include <QDate>
#include <cmath>
#include <cstring>
#include <limits>

namespace db {

using sqlite::quoted;

namespace {

int parseIsoDate(const unsigned char* s, int n) {
    // "yyyy-mm-dd" -> Julian day, 0 when it is not such a date.
    if (!s || n != 10 || s[4] != '-' || s[7] != '-')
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

// Largest magnitude of a whole number that a double holds exactly.
constexpr qint64 kExactInDouble = qint64(1) << 53;
// Money is a count of ten-thousandths in 64 bits; the amounts read stay well inside.
constexpr double kMoneyReadLimit = 9.0e14;

// The value of column `col` in its field's form, or false when the field cannot read it.
bool addReadable(record::Builder& builder, sqlite3_stmt* stmt, int col, int storage, FieldType type,
                 RowStore& store) {
    switch (type) {
    case FieldType::Integer: {
        qint64 v = 0;
        if (storage == SQLITE_INTEGER) {
            v = sqlite3_column_int64(stmt, col);
        } else if (storage == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(stmt, col);
            if (!(std::fabs(d) < 2.2e9) || d != std::trunc(d))
                return false;
            v = qint64(d);
        } else {
            return false;
        }
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return false;
        builder.addInt32(qint32(v));
        return true;
    }
    case FieldType::Float:
        if (storage == SQLITE_INTEGER) {
            const qint64 v = sqlite3_column_int64(stmt, col);
            if (v > kExactInDouble || v < -kExactInDouble)
                return false;
            builder.addDouble(double(v));
            return true;
        }
        if (storage != SQLITE_FLOAT)
            return false;
        builder.addDouble(sqlite3_column_double(stmt, col));
        return true;
    case FieldType::Currency: {
        // Exactly four decimals: a stored amount with more is kept as it is.
        const double d = storage == SQLITE_INTEGER ? double(sqlite3_column_int64(stmt, col))
                         : storage == SQLITE_FLOAT ? sqlite3_column_double(stmt, col)
                                                   : NAN;
        if (!(std::fabs(d) < kMoneyReadLimit))
            return false;
        const qint64 units = std::llround(d * double(kMoneyScale));
        if (double(units) / double(kMoneyScale) != d)
            return false;
        builder.addInt64(units);
        return true;
    }
    case FieldType::Date: {
        if (storage != SQLITE_TEXT)
            return false;
        const int jd =
            parseIsoDate(sqlite3_column_text(stmt, col), sqlite3_column_bytes(stmt, col));
        if (!jd)
            return false;
        builder.addInt32(jd);
        return true;
    }
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    const int size = sqlite3_column_bytes(stmt, col);
    if (const char* entry = store.shared(QByteArrayView(text, size)))
        builder.addShared(entry);
    else
        builder.addBytes(text, size_t(size));
    return true;
}

// A value kept with its storage class, so the row can be named by exactly what the
// file holds: what the field shows is its text.
void addWithStorage(record::Builder& builder, sqlite3_stmt* stmt, int col, int storage,
                    bool unreadable) {
    using record::StoredClass;
    char number[8] = {};
    StoredClass kind = StoredClass::Text;
    if (storage == SQLITE_INTEGER) {
        kind = StoredClass::Integer;
        const qint64 v = sqlite3_column_int64(stmt, col);
        std::memcpy(number, &v, sizeof v);
    } else if (storage == SQLITE_FLOAT) {
        // The number is taken before its text: reading the text converts the value.
        kind = StoredClass::Real;
        const double v = sqlite3_column_double(stmt, col);
        std::memcpy(number, &v, sizeof v);
    } else if (storage == SQLITE_BLOB) {
        kind = StoredClass::Blob;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    builder.addStored(kind, text, size_t(sqlite3_column_bytes(stmt, col)), number, unreadable);
}

void addColumn(record::Builder& builder, sqlite3_stmt* stmt, int col, FieldType type,
               RowStore& store) {
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL) {
        builder.addNull();
        return;
    }
    // A text field shows an empty text as no value, and a number or bytes as its text;
    // the record keeps what is stored.
    if (isTextType(type) && (storage != SQLITE_TEXT || sqlite3_column_bytes(stmt, col) == 0)) {
        addWithStorage(builder, stmt, col, storage, false);
        return;
    }
    if (addReadable(builder, stmt, col, storage, type, store))
        return;
    if (storage != SQLITE_TEXT) {
        addWithStorage(builder, stmt, col, storage, true);
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    builder.addUnreadable(text, size_t(sqlite3_column_bytes(stmt, col)));
}

} // namespace

Row* TableFile::takeRow(sqlite3_stmt* stmt, RowStore& store) {
    const int n = int(fields_.size());
    builder_.reset(n);
    for (int i = 0; i < n; ++i)
        addColumn(builder_, stmt, i + 1, fields_[i].type, store);
    return store.add(sqlite3_column_int64(stmt, 0), builder_.finish());
}

bool TableFile::readRows(RowStore& store, std::vector<Row*>& rows, size_t limit) {
    if (!scan_) {
        // A plain scan in storage order: the table orders its rows in memory.
        scan_ =
            prepare(QStringLiteral("SELECT rowid, %1 FROM %2").arg(columnList_, quoted(sqlTable_)));
    }
    int rc = SQLITE_ROW;
    for (size_t taken = 0;
         (limit == 0 || taken < limit) && (rc = sqlite3_step(scan_)) == SQLITE_ROW; ++taken)
        rows.push_back(takeRow(scan_, store));
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        failOpen();
    sqlite3_finalize(scan_);
    scan_ = nullptr;
    return false;
}

size_t TableFile::countRows() {
    // On the same connection as a running scan, so within the same read of the file.
    sqlite::Statement count(db_, QStringLiteral("SELECT count(*) FROM %1").arg(quoted(sqlTable_)));
    if (!count.ok() || sqlite3_step(count.get()) != SQLITE_ROW)
        failOpen();
    return size_t(sqlite3_column_int64(count.get(), 0));
}

size_t TableFile::readAll() {
    RowStore store;
    std::vector<Row*> rows;
    readRows(store, rows);
    return rows.size();
}

sqlite3_stmt* TableFile::prepare(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        fail();
    return stmt;
}

void TableFile::bindValue(sqlite3_stmt* stmt, int slot, FieldType type, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, slot);
        return;
    }
    if (isUnreadable(v)) {
        // The text the file held; a column of a number kind reads it back as it was.
        const QByteArray text = unreadableText(v).toUtf8();
        sqlite3_bind_text(stmt, slot, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    switch (type) {
    case FieldType::Integer:
        sqlite3_bind_int(stmt, slot, v.toInt());
        return;
    case FieldType::Float:
        sqlite3_bind_double(stmt, slot, v.toDouble());
        return;
    case FieldType::Currency:
        sqlite3_bind_double(stmt, slot, double(v.toLongLong()) / double(kMoneyScale));
        return;
    case FieldType::Date: {
        const QByteArray iso = v.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(stmt, slot, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    const QByteArray text = v.toString().toUtf8();
    sqlite3_bind_text(stmt, slot, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

QString TableFile::keyCondition() const {
    if (keyFields_.empty())
        return QStringLiteral("rowid = ?1");
    QStringList parts;
    for (size_t i = 0; i < keyFields_.size(); ++i)
        parts << QStringLiteral("%1 IS ?%2").arg(quoted(fields_[keyFields_[i]].name)).arg(i + 1);
    return parts.join(QStringLiteral(" AND "));
}

void TableFile::bindStored(sqlite3_stmt* stmt, int slot, const Row& read, int field) {
    using record::StoredClass;
    const record::StoredForm form = record::storedForm(read.data(), field);
    // An empty text or blob still needs an address: a null one binds no value.
    static const char kEmpty = 0;
    const char* bytes = form.bytes.isEmpty() ? &kEmpty : form.bytes.data();
    const int size = int(form.bytes.size());
    switch (form.kind) {
    case StoredClass::Null:
        sqlite3_bind_null(stmt, slot);
        return;
    case StoredClass::Integer:
        sqlite3_bind_int64(stmt, slot, form.integer);
        return;
    case StoredClass::Real:
        sqlite3_bind_double(stmt, slot, form.real);
        return;
    case StoredClass::Blob:
        sqlite3_bind_blob(stmt, slot, bytes, size, SQLITE_TRANSIENT);
        return;
    case StoredClass::Text:
        sqlite3_bind_text(stmt, slot, bytes, size, SQLITE_TRANSIENT);
        return;
    case StoredClass::Own:
        break;
    }
    // A text as its bytes, which need not be UTF-8 when another tool wrote them.
    if (isTextType(fields_[field].type))
        sqlite3_bind_text(stmt, slot, bytes, size, SQLITE_TRANSIENT);
    else
        bindValue(stmt, slot, fields_[field].type,
                  record::decode(read.data(), field, fields_[field].type));
}

void TableFile::bindKey(sqlite3_stmt* stmt, const Row& read) {
    if (keyFields_.empty()) {
        sqlite3_bind_int64(stmt, 1, read.rowid);
        return;
    }
    for (size_t i = 0; i < keyFields_.size(); ++i)
        bindStored(stmt, int(i) + 1, read, keyFields_[i]);
}

Row* TableFile::reread(const Row& read, RowStore& store) {
    sqlite::Statement select(db_, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3")
                                      .arg(columnList_, quoted(sqlTable_), keyCondition()));
    if (!select.ok())
        fail();
    bindKey(select.get(), read);
    // Where a file without a key constraint holds the key twice, the row read wins.
    Row* found = nullptr;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
        if (!found || sqlite3_column_int64(select.get(), 0) == read.rowid)
            found = takeRow(select.get(), store);
    if (rc != SQLITE_DONE)
        fail();
    return found;
}

Row* TableFile::rowById(qint64 rowid, RowStore& store) {
    sqlite::Statement select(db_, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?")
                                      .arg(columnList_, quoted(sqlTable_)));
    if (!select.ok())
        fail();
    sqlite3_bind_int64(select.get(), 1, rowid);
    const int rc = sqlite3_step(select.get());
    if (rc == SQLITE_ROW)
        return takeRow(select.get(), store);
    if (rc != SQLITE_DONE)
        fail();
    return nullptr;
}

} // namespace db
