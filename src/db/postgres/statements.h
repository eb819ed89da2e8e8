#pragma once

#include "db/field_def.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Every statement of a garden on a server, kept together. Table and column names are
// quoted identifiers in the schema "verdalo"; every value is a parameter ($1, $2, ...).
//
// Each table has, besides its fields, "_row" (the id that names a row, from one
// sequence of the garden, never given twice) and "_change" (set from one sequence of
// the garden by a trigger on every write, under a lock on the table, so the numbers
// of one table follow the order in which its writes were kept). A deleted row leaves
// its id and the number of its deletion in "_deleted". A counter table's trigger
// gives a new row the next number above the highest one held.
namespace db::postgres::sql {

// What a table of the garden is: its fields (calculated ones left out), its key,
// whether it issues numbers, and its starting rows.
struct TableLayout {
    QString name;
    std::vector<FieldDef> fields;
    QStringList primaryKey;
    bool counter = false;
    std::vector<std::vector<QVariant>> rows = {};
};

// The settings of every session: values are read back exactly as written.
QByteArray sessionSettings();

// --- the garden's picture files, by name: read ($1 the name; the bytes in hex) and
// written in place of one of the same name ($1 the name, $2 the bytes in hex).
QByteArray files();
QByteArray readFile();
QByteArray writeFile();
// Every file: its name and its bytes in hex.
QByteArray allFiles();
// The names of every picture file ("name"), and every file removed.
QByteArray fileNames();
QByteArray removeAllFiles();

QByteArray table(const QString& name);
// The SQL type of a field's column, and the cast of a parameter into it.
QByteArray columnType(const FieldDef& field);
QByteArray cast(FieldType type);

// --- reading. Each result row: gone (t for a deleted row), _row, _change, the fields ---
// Every row, and the number of the last deletion ($1 the table's name).
QByteArray readAll(const QString& table, const std::vector<FieldDef>& fields);
// A read in steps: the query's rows kept by the server for this session (so the
// steps need no transaction and see one moment), fetched `count` at a time (0: all).
QByteArray declareCursor(const QString& cursor, const QByteArray& query);
QByteArray fetch(const QString& cursor, int count);
QByteArray closeCursor(const QString& cursor);
// Rows written and rows deleted since the change $1 ($2 the table's name).
QByteArray readChanged(const QString& table, const std::vector<FieldDef>& fields);
// The row with _row $1.
QByteArray readRow(const QString& table, const std::vector<FieldDef>& fields);
// The rows whose key fields equal $1, $2, ... as the table compares them.
QByteArray readByKey(const QString& table, const std::vector<FieldDef>& fields,
                     const std::vector<int>& keyFields);

// --- writing ---
QByteArray nextRowId();
// $1 the _row (none: the next one), then every field; returns the row as stored.
// In a batch a duplicate key returns no row instead of ending the batch's transaction.
QByteArray insert(const QString& table, const std::vector<FieldDef>& fields, bool inBatch = false);
// $1 the _row; then for each changed field its new value; then for each guarded field
// (key and changed) the value read. A field may hold what was read or what is being
// written (a write whose outcome was not known and is made again). Returns the row.
QByteArray update(const QString& table, const std::vector<FieldDef>& fields,
                  const std::vector<int>& changed, const std::vector<int>& guarded);
// $1 the _row.
QByteArray remove(const QString& table);
// Every row of the table, each deletion recorded as one row's is.
QByteArray removeAll(const QString& table);

// How many other sessions of this program are connected to the garden's database.
QByteArray otherSessions();

// --- what the garden holds ---
// column_name, data_type, character_maximum_length, numeric_scale of the table $1.
QByteArray columnsOf();
// Whether the table $1 exists, whatever the role may see of it.
QByteArray tableExists();
// Whether the role may insert, update and delete in the table $1 (its quoted name),
// and whether the session may write at all. New row ids come from "_next_row"(), which
// needs no right on their sequence.
QByteArray writeRights();
// Whether the table $1 has the unique index on its key the garden makes ($2 its name).
QByteArray keyIndexExists();
QString keyIndexName(const QString& table);
// The tables of the schema, and whether the schema exists.
QByteArray schemaExists();
QByteArray tablesOfSchema();
// A lock held while a garden is made, so two programs do not make it at once.
QByteArray lockForMaking();

// How many tables, sequences and indexes the schema holds (0 also when it is missing).
QByteArray objectsOfSchema();

// The statements that make an empty garden: the schema (unless it is there, empty),
// sequences, functions, tables, indexes and triggers (the starting rows are inserted by
// the caller).
std::vector<QByteArray> makeGarden(const std::vector<TableLayout>& tables, bool withSchema);

} // namespace db::postgres::sql
