#include "garden.h"

#include "server_table.h"

namespace db::postgres {

namespace {

// Opening each table checks its columns as the program opens it.
void checkGarden(Connection& connection, const std::vector<sql::TableSpec>& tables) {
    for (const sql::TableSpec& spec : tables) {
        ServerTable::Request request{.table = spec.name,
                                     .fields = spec.fields,
                                     .readOnly = ReadOnlyCause::HeldByOtherProgram};
        std::shared_ptr<Connection> borrowed(&connection, [](Connection*) {});
        ServerTable check(borrowed, request);
    }
}

} // namespace

bool makeGarden(Connection& connection, const std::vector<sql::TableSpec>& tables) {
    connection.open();
    if (connection.exec(sql::schemaExists()).integer(0, 0) > 0) {
        checkGarden(connection, tables);
        return false;
    }
    connection.begin();
    try {
        connection.exec(sql::lockForMaking());
        // Another program may have made it while this one waited for the lock.
        if (connection.exec(sql::schemaExists()).integer(0, 0) > 0) {
            connection.rollback();
            checkGarden(connection, tables);
            return false;
        }
        for (const QByteArray& statement : sql::makeGarden(tables))
            connection.exec(statement);
        for (const sql::TableSpec& spec : tables) {
            const QByteArray insert = sql::insert(spec.name, spec.fields);
            for (const std::vector<QVariant>& row : spec.rows) {
                Parameters p{std::nullopt};
                for (size_t f = 0; f < spec.fields.size(); ++f)
                    p.push_back(
                        parameterText(spec.fields[f].type, f < row.size() ? row[f] : QVariant()));
                connection.exec(insert, p, spec.name);
            }
        }
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
    return true;
}

} // namespace db::postgres
