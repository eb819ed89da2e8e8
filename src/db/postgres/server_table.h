#pragma once

#include "connection.h"
#include "db/field_def.h"
#include "db/store.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace db::postgres {

// One table of a garden on a PostgreSQL server (schema "verdalo"), as a table's store.
//
// Rows are named by their "_row" id; an update writes only the changed fields and
// only while the row still holds what was read (or already what is being written),
// in one statement that is its own transaction. Every write bumps the row's change
// number, and a deletion is recorded, so readChanges() tells what other programs did
// since the rows were last read.
//
// A role that may not write opens the table read-only (ServerRoleReadOnly). When the
// connection breaks while a new row is on its way, the next insert first looks for
// that row by its id, so a row is never stored twice.
class ServerTable : public Store {
public:
    struct Request {
        QString alias = {};
        QString table = {}; // the table's name as the program knows it ("Planter.db")
        std::vector<FieldDef> fields = {};
        std::vector<int> keyFields = {};
        ReadOnlyCause readOnly = ReadOnlyCause::None;
    };

    // Opens the table on the alias's server; throws EngineError when the server, the
    // table or the rights to read it are missing, or the table is not built as ours.
    explicit ServerTable(const Request& request);
    ServerTable(std::shared_ptr<Connection> connection, const Request& request);
    ~ServerTable() override;

    ReadOnlyCause readOnlyCause() const override { return readOnly_; }
    bool readRows(RowStore& store, std::vector<Row*>& rows, size_t limit = 0) override;
    void beginBatch() override;
    void commitBatch() override;
    void rollbackBatch() override;
    bool inBatch() const override { return inBatch_; }
    Row* appendInBatch(const std::vector<QVariant>& values, RowStore& store) override;
    // False, although the server refuses a duplicate key: inside a batch a refusal
    // would end the batch's transaction, so the table looks for twins first.
    bool refusesDuplicateKeys() override { return false; }
    Row* reread(const Row& read, RowStore& store) override;
    Row* insert(const std::vector<QVariant>& values, RowStore& store) override;
    Update update(const Row& read, const std::vector<int>& changed,
                  const std::vector<QVariant>& values, RowStore& store) override;
    bool remove(const Row& read) override;
    bool tellsChanges() const override { return true; }
    Changes readChanges(RowStore& store) override;

    Connection& connection() { return *connection_; }

private:
    void checkTable();
    void requireWritable() const;
    Result exec(const QByteArray& sql, const Parameters& parameters);
    Row* takeRow(const Result& result, int row, RowStore& store);
    Row* rowById(qint64 id, RowStore& store);
    Parameters valuesOf(qint64 id, const std::vector<QVariant>& values) const;
    void endSteps();

    std::shared_ptr<Connection> connection_;
    QString name_;
    std::vector<FieldDef> fields_;
    std::vector<int> keyFields_;
    ReadOnlyCause readOnly_ = ReadOnlyCause::None;
    QByteArray insertSql_;
    QByteArray batchInsertSql_;
    qint64 seen_ = 0; // the highest change number read
    Result scan_;     // the running read of every row, or its current step
    int scanAt_ = -1;
    QString cursor_; // the server's cursor of a read in steps, while one runs
    bool inBatch_ = false;
    quint64 batch_ = 0; // the connection's transaction the batch is part of
    // A new row sent when the connection broke: whether it was kept is not known.
    struct Uncertain {
        qint64 id;
        std::vector<QVariant> values;
    };
    std::optional<Uncertain> uncertain_;
    record::Builder builder_;
};

// The canonical value of a field as the text a statement's parameter takes, and back
// into a row being built (a value the field cannot read is kept as its text).
std::optional<QByteArray> parameterText(FieldType type, const QVariant& canonical);
void addStoredText(record::Builder& builder, FieldType type, QByteArrayView text,
                   RowStore* store = nullptr);

} // namespace db::postgres
