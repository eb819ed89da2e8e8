/*
 * Carries a garden between the PostgreSQL server and a folder of table files, in both directions.
 * copyServerTables() writes the server's tables out as files, and replaceServerGarden() puts such
 * files, with the pictures, in place of what the server holds, in one transaction. Both take their
 * field list from storedFields() and their rows from rowsOf(), so a value's position in a row
 * means the same field throughout.
 */
#include "server_garden.h"

#include "contents.h"
#include "data/schema.h"
#include "db/postgres/connection.h"
#include "db/postgres/server_table.h"
#include "db/postgres/statements.h"
#include "db/sqlite/table_file.h"
#include "failure.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace backup {
namespace {

using db::postgres::Connection;

// Positions elsewhere count in this shortened list, not in schema.fields: of A, B (calculated) and
// C, the list keeps A and C, and C is at 1.
std::vector<db::FieldDef> storedFields(const data::TableSchema& schema) {
    std::vector<db::FieldDef> out;
    for (const db::FieldDef& f : schema.fields)
        if (!f.calculated)
            out.push_back(f);
    return out;
}

// The positions follow the order of `key`, not that of the fields. A name that matches no field
// adds nothing, which is how byNumber() recognises a table without a Regnr.
std::vector<int> keyFields(const std::vector<db::FieldDef>& fields, const QStringList& key) {
    std::vector<int> out;
    for (const QString& name : key)
        for (size_t f = 0; f < fields.size(); ++f)
            if (fields[f].name.compare(name, Qt::CaseInsensitive) == 0)
                out.push_back(int(f));
    return out;
}

// Values are decoded by position, so the row must come from a store opened with this same field
// list.
std::vector<QVariant> valuesOf(const db::Row& row, const std::vector<db::FieldDef>& fields) {
    std::vector<QVariant> values;
    values.reserve(fields.size());
    for (size_t f = 0; f < fields.size(); ++f)
        values.push_back(db::record::decode(row.data(), int(f), fields[f].type));
    return values;
}

// Every row of a store, as canonical values in field order.
std::vector<std::vector<QVariant>> rowsOf(db::Store& store,
                                          const std::vector<db::FieldDef>& fields) {
    // The loop below needs no body: readRows() is called until it returns false, and the whole
    // table is then in memory.
    db::RowStore rows;
    std::vector<db::Row*> read;
    while (store.readRows(rows, read, 0)) {
    }
    std::vector<std::vector<QVariant>> out;
    out.reserve(read.size());
    for (const db::Row* row : read)
        out.push_back(valuesOf(*row, fields));
    return out;
}

bool onServer(Connection& connection, const QString& table) {
    return connection.exec(db::postgres::sql::tableExists(), {table.toUtf8()}, table)
               .integer(0, 0) > 0;
}

// The tables a backup of the garden holds: the nine, and the journal's where they are.
std::vector<data::TableSchema> tablesOf(Connection& connection) {
    std::vector<data::TableSchema> tables = data::schemas();
    for (const data::TableSchema& schema : data::journalSchemas())
        if (onServer(connection, schema.fileName))
            tables.push_back(schema);
    return tables;
}

// A counter's rows go in by rising number, so its trigger keeps every number as it is.
void byNumber(std::vector<std::vector<QVariant>>& rows, const std::vector<db::FieldDef>& fields) {
    const std::vector<int> number = keyFields(fields, {QStringLiteral("Regnr")});
    if (number.empty())
        return;
    const int n = number.front();
    std::stable_sort(rows.begin(), rows.end(), [n](const auto& a, const auto& b) {
        // Rows without a number go last, and rows that compare equal keep their order: 7, none, 3
        // becomes 3, 7, none.
        if (a[n].isValid() != b[n].isValid())
            return a[n].isValid();
        return a[n].toLongLong() < b[n].toLongLong();
    });
}

} // namespace

// Tables are copied one by one. When a step throws, Cancelled included, the files already made
// stay in `folder` for the caller to deal with.
QStringList copyServerTables(const QString& alias, const QString& folder, Progress& progress) {
    const std::shared_ptr<Connection> connection = Connection::forAlias(alias);
    connection->open();
    const std::vector<data::TableSchema> tables = tablesOf(*connection);
    progress.stage(texts::kCopyingTables, qint64(tables.size()), true);
    QStringList made;
    for (const data::TableSchema& schema : tables) {
        const std::vector<db::FieldDef> fields = storedFields(schema);
        std::vector<std::vector<QVariant>> rows;
        {
            // The block ends the server table's life before the file is written; only the decoded
            // rows outlast it.
            db::postgres::ServerTable table(connection,
                                            {.alias = alias,
                                             .table = schema.fileName,
                                             .fields = fields,
                                             .keyFields = keyFields(fields, schema.primaryKey),
                                             .readOnly = db::ReadOnlyCause::HeldByOtherProgram});
            rows = rowsOf(table, fields);
        }
        db::TableFile::create(QDir(folder).filePath(schema.fileName), fields, schema.primaryKey,
                              rows);
        made << schema.fileName;
        progress.advance(1);
    }
    return made;
}

QStringList serverPictureNames(const QString& alias) {
    const db::postgres::Result names =
        Connection::forAlias(alias)->exec(db::postgres::sql::fileNames());
    QStringList out;
    for (int r = 0; r < names.rows(); ++r)
        if (const QString name = names.text(r, 0); isPlainFileName(name))
            out << name;
    return out;
}

// The answer holds for the moment of asking only, so replaceServerGarden() asks again within its
// transaction.
int otherServerSessions(const QString& alias) {
    return int(Connection::forAlias(alias)->exec(db::postgres::sql::otherSessions()).integer(0, 0));
}

// `folder` must hold a file for each table replaced. Without `withJournal` the server's journal
// tables are left as they are.
void replaceServerGarden(const QString& alias, const QString& folder, bool withJournal,
                         Progress& progress) {
    namespace sql = db::postgres::sql;
    const std::shared_ptr<Connection> connection = Connection::forAlias(alias);
    connection->open();
    std::vector<data::TableSchema> tables = data::schemas();
    if (withJournal)
        for (const data::TableSchema& schema : data::journalSchemas())
            tables.push_back(schema);
    const QDir pictures(QDir(folder).filePath(QLatin1String(kPicturesFolder)));
    const QFileInfoList pictureFiles =
        pictures.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);

    // One unit for each table and each picture file: 9 tables and 40 pictures make 49.
    progress.stage(texts::kPuttingInPlace, qint64(tables.size() + pictureFiles.size()), false);
    connection->begin();
    try {
        // Checked inside the transaction, just before anything is replaced.
        if (connection->exec(sql::otherSessions()).integer(0, 0) > 0)
            throw Failure(texts::kServerInUse, {connection->address().displayText()});
        for (const data::TableSchema& schema : tables) {
            const std::vector<db::FieldDef> fields = storedFields(schema);
            db::TableFile file(QDir(folder).filePath(schema.fileName), fields,
                               keyFields(fields, schema.primaryKey),
                               db::ReadOnlyCause::HeldByOtherProgram);
            std::vector<std::vector<QVariant>> rows = rowsOf(file, fields);
            byNumber(rows, fields);
            connection->exec(sql::removeAll(schema.fileName), {}, schema.fileName);
            const QByteArray insert = sql::insert(schema.fileName, fields);
            for (const std::vector<QVariant>& row : rows) {
                // A null parameter goes ahead of the fields, so field f is at index f + 1 and a
                // table of 3 fields sends 4 parameters. This order has to match the statement from
                // sql::insert().
                db::postgres::Parameters p{std::nullopt};
                for (size_t f = 0; f < fields.size(); ++f)
                    p.push_back(db::postgres::parameterText(fields[f].type, row[f]));
                connection->exec(insert, p, schema.fileName);
            }
            progress.advance(1);
        }
        // This runs even when the folder has no pictures, and the server then ends up with none
        // either.
        connection->exec(sql::removeAllFiles());
        for (const QFileInfo& picture : pictureFiles) {
            if (!isPlainFileName(picture.fileName()))
                continue;
            QFile in(picture.absoluteFilePath());
            if (!in.open(QIODevice::ReadOnly))
                failRead(picture.absoluteFilePath(), in.errorString());
            const QByteArray bytes = in.readAll();
            // readAll() returns what it got before an error, so without this check a picture cut
            // short would be stored as if whole.
            if (in.error() != QFileDevice::NoError)
                failRead(picture.absoluteFilePath(), in.errorString());
            // The bytes travel as hex text, two characters for each byte: FF D8 FF is sent as
            // ffd8ff.
            connection->exec(sql::writeFile(), {picture.fileName().toUtf8(), bytes.toHex()},
                             picture.fileName());
            progress.advance(1);
        }
        connection->commit();
    } catch (...) {
        // The transaction may already be over, for instance after a failed commit. The bare throw
        // below passes the first exception on with its own type.
        if (connection->inTransaction())
            connection->rollback();
        throw;
    }
}

} // namespace backup
