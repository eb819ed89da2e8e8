/*
 * Reads and writes one table of a garden on a PostgreSQL server, turning values into parameter
 * text on the way out and result text into records on the way in. Opening a table connects,
 * compares its columns with the expected fields and settles whether it may be written. readRows()
 * leaves the highest change number met in seen_, and readChanges() goes on from there. insert()
 * and update() hand back the row the statement returned. Batches run in the connection's
 * transaction; outside one, an insert whose fate is unknown is remembered and looked for at the
 * next insert.
 */
#include "server_table.h"

#include "statements.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <utility>

namespace db::postgres {

// ---------------------------------------------------------------- values

std::optional<QByteArray> parameterText(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid() || canonical.isNull())
        return std::nullopt;
    if (isUnreadable(canonical))
        return unreadableText(canonical).toUtf8();
    switch (type) {
    case FieldType::Integer:
        return QByteArray::number(canonical.toInt());
    case FieldType::Float:
        // 17 significant digits bring a double back exactly.
        return QByteArray::number(canonical.toDouble(), 'g', 17);
    case FieldType::Currency: {
        const qint64 units = canonical.toLongLong();
        // Negating the smallest qint64 would overflow, so one is added before and given back
        // after, as unsigned. In ten-thousandths, -1234500 has the magnitude 1234500 and gives
        // "-123.4500"; -5 gives "-0.0005".
        const quint64 magnitude = units < 0 ? quint64(-(units + 1)) + 1 : quint64(units);
        QByteArray out = units < 0 ? "-" : "";
        out += QByteArray::number(magnitude / kMoneyScale) + '.' +
               QByteArray::number(magnitude % kMoneyScale).rightJustified(4, '0');
        return out;
    }
    case FieldType::Date:
        return canonical.toDate().toString(Qt::ISODate).toLatin1();
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    const QString text = canonical.toString();
    // An empty text is sent as NULL, so insert() and the guards of update() take the two as one.
    if (text.isEmpty())
        return std::nullopt;
    return text.toUtf8();
}

namespace {

// "-123.4500" as ten-thousandths; false for anything else (more decimals, too large).
bool parseMoney(QByteArrayView text, qint64& units) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative)
        ++i;
    qint64 whole = 0, fraction = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (point) {
            // From the fifth decimal on only zeros pass: "1.50000" is read, "1.00005" is not.
            if (++decimals > 4) {
                if (c != '0')
                    return false;
                continue;
            }
            fraction = fraction * 10 + (c - '0');
        } else {
            // Fourteen whole digits times ten thousand stay below 10^18, which a qint64 holds;
            // leading zeros count too.
            if (++digits > 14)
                return false;
            whole = whole * 10 + (c - '0');
        }
    }
    if (digits == 0 && decimals == 0)
        return false;
    // Fills up to four decimals: "1.5" has the fraction 5, which becomes 5000, so 15000 units in
    // all.
    for (int d = std::min(decimals, 4); d < 4; ++d)
        fraction *= 10;
    units = whole * kMoneyScale + fraction;
    if (negative)
        units = -units;
    return true;
}

} // namespace

// Adds one field to the record in each case, since a field left out would shift those after it;
// text that does not fit its type goes in as unreadable.
void addStoredText(record::Builder& builder, FieldType type, QByteArrayView text, RowStore* store) {
    const auto unreadable = [&] { builder.addUnreadable(text.data(), size_t(text.size())); };
    switch (type) {
    case FieldType::Integer: {
        bool ok = false;
        const int v = text.toByteArray().toInt(&ok);
        ok ? builder.addInt32(v) : unreadable();
        return;
    }
    case FieldType::Float: {
        bool ok = false;
        const double v = text.toByteArray().toDouble(&ok);
        ok&& std::isfinite(v) ? builder.addDouble(v) : unreadable();
        return;
    }
    case FieldType::Currency: {
        qint64 units = 0;
        parseMoney(text, units) ? builder.addInt64(units) : unreadable();
        return;
    }
    case FieldType::Date: {
        // Ten characters are yyyy-MM-dd; PostgreSQL's other forms, such as "infinity" or a year
        // BC, are kept as unreadable text.
        const QDate date =
            text.size() == 10 ? QDate::fromString(QString::fromLatin1(text), Qt::ISODate) : QDate();
        date.isValid() ? builder.addInt32(qint32(date.toJulianDay())) : unreadable();
        return;
    }
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    if (const char* entry = store ? store->shared(text) : nullptr)
        builder.addShared(entry);
    else
        builder.addBytes(text.data(), size_t(text.size()));
}

// ---------------------------------------------------------------- the table

ServerTable::ServerTable(const Request& request)
    : ServerTable(Connection::forAlias(request.alias), request) {}

// The check needs an open connection and comes before the statements are made, so a table that
// does not fit throws here. checkTable() may also set readOnly_.
ServerTable::ServerTable(std::shared_ptr<Connection> connection, const Request& request)
    : connection_(std::move(connection))
    , name_(request.table)
    , fields_(request.fields)
    , keyFields_(request.keyFields)
    , readOnly_(request.readOnly) {
    connection_->open();
    checkTable();
    insertSql_ = sql::insert(name_, fields_);
    batchInsertSql_ = sql::insert(name_, fields_, true);
}

ServerTable::~ServerTable() {
    if (inBatch_)
        connection_->rollback(batch_);
    // isOpen() is asked first, since a statement on a broken connection would connect again only
    // to close a cursor that is gone.
    if (!cursor_.isEmpty() && connection_->isOpen()) {
        try {
            exec(sql::closeCursor(cursor_), {});
        } catch (const EngineError&) {
            // The cursor ends with the session anyway.
        }
    }
}

Result ServerTable::exec(const QByteArray& statement, const Parameters& parameters) {
    return connection_->exec(statement, parameters, name_);
}

// Compares the server's columns with fields_ both ways: none unknown, none missing. The result
// gives a column's name and type in columns 0 and 1 and its number of decimals in 3.
void ServerTable::checkTable() {
    const Result columns = exec(sql::columnsOf(), {name_.toUtf8()});
    if (columns.rows() == 0) {
        // A role sees the columns it may use only.
        if (exec(sql::tableExists(), {name_.toUtf8()}).integer(0, 0) > 0)
            throw connection_->error(ErrorKind::ServerNoRights,
                                     QStringLiteral("permission denied for table %1").arg(name_),
                                     name_);
        throw connection_->error(ErrorKind::ServerTableMissing, {}, name_);
    }
    const auto refuse = [this](const QString& why) {
        throw connection_->error(ErrorKind::ServerSchemaNotOurs, why, name_);
    };
    std::vector<bool> found(fields_.size(), false);
    int own = 0;
    for (int r = 0; r < columns.rows(); ++r) {
        const QString name = columns.text(r, 0);
        const QString type = columns.text(r, 1);
        if (name == QLatin1String("_row") || name == QLatin1String("_change")) {
            if (type != QLatin1String("bigint"))
                refuse(QStringLiteral("the column %1 is of the type %2").arg(name, type));
            ++own;
            continue;
        }
        const auto f = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const FieldDef& d) { return d.name == name; });
        if (f == fields_.end())
            refuse(QStringLiteral("it has the column %1, which Zudev does not know").arg(name));
        QString wanted = QString::fromLatin1(sql::cast(f->type));
        if (f->type == FieldType::String && type == QLatin1String("character varying"))
            wanted = type;
        if (type != wanted)
            refuse(
                QStringLiteral("the column %1 is of the type %2, not %3").arg(name, type, wanted));
        if (f->type == FieldType::Currency && columns.integer(r, 3) != 4)
            refuse(QStringLiteral("the column %1 does not keep four decimals").arg(name));
        found[size_t(f - fields_.begin())] = true;
    }
    // Column names are unique within a table, so two hits mean that both are there.
    if (own != 2)
        refuse(QStringLiteral("it lacks the columns _row and _change"));
    for (size_t i = 0; i < fields_.size(); ++i)
        if (!found[i])
            refuse(QStringLiteral("it lacks the column %1").arg(fields_[i].name));
    // A cause given by the opener stays and spares the query, as for the tables garden.cpp opens
    // to check them.
    if (readOnly_ == ReadOnlyCause::None) {
        const Result rights = exec(sql::writeRights(), {sql::table(name_)});
        if (rights.value(0, 0) != "t" || rights.value(0, 1) != "t")
            readOnly_ = ReadOnlyCause::ServerRoleReadOnly;
    }
}

void ServerTable::requireWritable() const {
    if (readOnly_ != ReadOnlyCause::None)
        throw EngineError(
            ErrorKind::ReadOnly,
            {.table = name_, .value = connection_->address().displayText(), .cause = readOnly_});
}

// Expects the deletion mark, the row's id and its change number in columns 0 to 2, then the fields
// in the order of fields_; a statement read through here must give them so. builder_ is one for
// all calls and is begun anew each time.
Row* ServerTable::takeRow(const Result& result, int row, RowStore& store) {
    builder_.reset(int(fields_.size()));
    for (size_t f = 0; f < fields_.size(); ++f) {
        const int column = int(f) + 3;
        if (result.isNull(row, column))
            builder_.addNull();
        else
            addStoredText(builder_, fields_[f].type, result.value(row, column), &store);
    }
    return store.add(result.integer(row, 1), builder_.finish());
}

// scanAt_ below 0 means no reading is under way. With a limit, true means a full step came and the
// caller should call again: 250 rows at 100 come as 100, 100 and 50, the last with false; exactly
// 200 take a third, empty step.
bool ServerTable::readRows(RowStore& store, std::vector<Row*>& rows, size_t limit) {
    // All at once in one statement; in steps through a cursor, so a large table's first
    // rows come without waiting for the rest, and the rest never all sit in memory twice.
    const int step = int(std::min<size_t>(limit, 1 << 20));
    if (scanAt_ < 0) {
        seen_ = 0;
        if (step > 0) {
            // Tables on one connection share its session, so each cursor needs a name of its own.
            static int cursors = 0;
            cursor_ = QStringLiteral("read %1 %2").arg(name_).arg(++cursors);
            exec(sql::declareCursor(cursor_, sql::readAll(name_, fields_)), {name_.toUtf8()});
        } else {
            scan_ = exec(sql::readAll(name_, fields_), {name_.toUtf8()});
        }
        scanAt_ = 0;
    }
    bool more = false;
    try {
        if (!cursor_.isEmpty()) {
            scan_ = exec(sql::fetch(cursor_, step), {});
            scanAt_ = 0;
            more = step > 0 && scan_.rows() == step;
        }
    } catch (...) {
        // Forgotten first, so that endSteps() sends no CLOSE whose own error would replace this
        // one.
        cursor_.clear();
        endSteps();
        throw;
    }
    for (; scanAt_ < scan_.rows(); ++scanAt_) {
        // A deleted row is not handed out, but its change number counts as seen.
        seen_ = std::max(seen_, scan_.integer(scanAt_, 2));
        if (scan_.value(scanAt_, 0) != "t")
            rows.push_back(takeRow(scan_, scanAt_, store));
    }
    if (more)
        return true;
    endSteps();
    return false;
}

void ServerTable::endSteps() {
    scan_ = Result();
    scanAt_ = -1;
    if (cursor_.isEmpty())
        return;
    // Cleared before the statement runs, so that a failing CLOSE is not tried again by the
    // destructor.
    const QString cursor = std::exchange(cursor_, QString());
    exec(sql::closeCursor(cursor), {});
}

Store::Changes ServerTable::readChanges(RowStore& store) {
    Changes changes;
    const Result result =
        exec(sql::readChanged(name_, fields_), {QByteArray::number(seen_), name_.toUtf8()});
    qint64 seen = seen_;
    for (int r = 0; r < result.rows(); ++r) {
        seen = std::max(seen, result.integer(r, 2));
        if (result.value(r, 0) == "t")
            changes.deleted.push_back(result.integer(r, 1));
        else
            changes.written.push_back(takeRow(result, r, store));
    }
    // Moved on only once the rows are all taken: if one throws, the next call asks from the old
    // number again.
    seen_ = seen;
    return changes;
}

// values must hold one value for each field, in the order of fields_. The row's id comes first; 0,
// as appendInBatch() passes, is sent as NULL.
Parameters ServerTable::valuesOf(qint64 id, const std::vector<QVariant>& values) const {
    Parameters p;
    p.reserve(fields_.size() + 1);
    p.push_back(id > 0 ? std::optional(QByteArray::number(id)) : std::nullopt);
    for (size_t f = 0; f < fields_.size(); ++f)
        p.push_back(parameterText(fields_[f].type, values[f]));
    return p;
}

Row* ServerTable::rowById(qint64 id, RowStore& store) {
    const Result result = exec(sql::readRow(name_, fields_), {QByteArray::number(id)});
    return result.rows() == 1 ? takeRow(result, 0, store) : nullptr;
}

// Looks by the key values the row was read with, so a row made again under another id is found
// too; without key fields only the id can tell.
Row* ServerTable::reread(const Row& read, RowStore& store) {
    if (keyFields_.empty())
        return rowById(read.rowid, store);
    Parameters key;
    for (int k : keyFields_)
        key.push_back(
            parameterText(fields_[k].type, record::decode(read.data(), k, fields_[k].type)));
    const Result result = exec(sql::readByKey(name_, fields_, keyFields_), key);
    // Where the key is held twice (a table another tool made), the row read wins.
    int found = -1;
    // The first match is held until one with the read id replaces it: of the ids 7 and 9, reading
    // 9 gives 9 and reading 5 gives 7.
    for (int r = 0; r < result.rows(); ++r)
        if (found < 0 || result.integer(r, 1) == read.rowid)
            found = r;
    return found < 0 ? nullptr : takeRow(result, found, store);
}

Row* ServerTable::insert(const std::vector<QVariant>& values, RowStore& store) {
    requireWritable();
    if (uncertain_ && !inBatch_) {
        // The last new row may have been kept before the connection broke: look first.
        const Uncertain last = *uncertain_;
        // Throws while the server is still away, which leaves uncertain_ set for the next attempt.
        if (Row* kept = rowById(last.id, store)) {
            uncertain_.reset();
            std::vector<int> since; // what the user changed since that attempt
            // Compared in the form they are sent, where a null and an empty text are the same.
            for (size_t f = 0; f < fields_.size(); ++f)
                if (parameterText(fields_[f].type, values[f]) !=
                    parameterText(fields_[f].type, last.values[f]))
                    since.push_back(int(f));
            if (since.empty())
                return kept;
            const Update written = update(*kept, since, values, store);
            if (written.outcome == Outcome::Written)
                return written.current;
        } else {
            uncertain_.reset();
        }
    }
    // The id is fetched before the insert, so that a row whose fate is unknown can be looked for
    // by it.
    const qint64 id = exec(sql::nextRowId(), {}).integer(0, 0);
    try {
        const Result result = exec(insertSql_, valuesOf(id, values));
        return takeRow(result, 0, store);
    } catch (const EngineError&) {
        // Inside a batch there is no doubt: a broken connection ends the transaction unkept.
        if (connection_->outcomeUnknown() && !inBatch_)
            uncertain_ = Uncertain{id, values};
        throw;
    }
}

ServerTable::Update ServerTable::update(const Row& read, const std::vector<int>& changed,
                                        const std::vector<QVariant>& values, RowStore& store) {
    requireWritable();
    // Nothing to write, but the caller still learns whether the row is there. It is Changed only
    // when its id or a key field differs; a difference elsewhere shows just in the row returned.
    if (changed.empty()) {
        Row* current = reread(read, store);
        if (!current)
            return {Outcome::Deleted, nullptr};
        bool same = current->rowid == read.rowid;
        for (int k : keyFields_)
            same = same && record::sameValue(current->data(), read.data(), k);
        return {same ? Outcome::Written : Outcome::Changed, current};
    }
    // Only the key and the changed fields are guarded, so two people changing different fields
    // outside the key both succeed. Each field is listed once: key 0 with changes to 2 and 0 gives
    // 0, 2.
    std::vector<int> guarded = keyFields_;
    for (int f : changed)
        if (std::find(guarded.begin(), guarded.end(), f) == guarded.end())
            guarded.push_back(f);
    // The parameters go in a fixed order: the id, the new values, then the guarded values as read.
    // The example above sends 1 + 2 + 2 = 5.
    Parameters p{QByteArray::number(read.rowid)};
    for (int f : changed)
        p.push_back(parameterText(fields_[f].type, values[f]));
    for (int f : guarded)
        p.push_back(
            parameterText(fields_[f].type, record::decode(read.data(), f, fields_[f].type)));
    const Result result = exec(sql::update(name_, fields_, changed, guarded), p);
    if (result.rows() == 1)
        return {Outcome::Written, takeRow(result, 0, store)};
    // No row matched: it is gone, or a guarded field differs. Reading it again tells which.
    Row* current = reread(read, store);
    return {current ? Outcome::Changed : Outcome::Deleted, current};
}

// Goes by the id alone, whatever the fields hold now; false when no row was touched, such as one
// already gone.
bool ServerTable::remove(const Row& read) {
    requireWritable();
    return exec(sql::remove(name_), {QByteArray::number(read.rowid)}).affected() == 1;
}

void ServerTable::beginBatch() {
    requireWritable();
    if (inBatch_)
        return;
    batch_ = connection_->begin();
    // Set only after begin() has returned, so a throw leaves the table outside a batch.
    inBatch_ = true;
}

void ServerTable::commitBatch() {
    if (!inBatch_)
        return;
    // Cleared before the commit, so that the batch is over for this table however it ends and the
    // destructor does not roll it back again.
    inBatch_ = false;
    try {
        connection_->commit(batch_);
    } catch (...) {
        connection_->rollback(batch_);
        throw;
    }
}

void ServerTable::rollbackBatch() {
    if (!inBatch_)
        return;
    inBatch_ = false;
    connection_->rollback(batch_);
}

Row* ServerTable::appendInBatch(const std::vector<QVariant>& values, RowStore& store) {
    requireWritable();
    if (!inBatch_)
        throw EngineError(
            InvalidOperation,
            QStringLiteral("Rows are appended to %1 only inside a batch.").arg(name_));
    const Result result = exec(batchInsertSql_, valuesOf(0, values));
    // A duplicate key shows as no returned row, not as a failed statement, after which PostgreSQL
    // would refuse the rest of the transaction.
    if (result.rows() == 0)
        throw EngineError(ErrorKind::KeyViolation,
                          {.table = name_, .value = connection_->address().displayText()});
    return takeRow(result, 0, store);
}

} // namespace db::postgres
