#include "garden.h"

#include "server_table.h"

namespace db::postgres {

namespace {

// Opening each table checks its columns as the program opens it.
void checkGarden(Connection& connection, const std::vector<sql::TableLayout>& tables) {
    for (const sql::TableLayout& layout : tables) {
        ServerTable::Request request{.table = layout.name,
                                     .fields = layout.fields,
                                     .readOnly = ReadOnlyCause::HeldByOtherProgram};
        std::shared_ptr<Connection> borrowed(&connection, [](Connection*) {});
        ServerTable check(borrowed, request);
    }
}

} // namespace

bool makeGarden(Connection& connection, const std::vector<sql::TableLayout>& tables) {
    connection.open();
    // A schema made empty for the garden by the server's administrator is used as it is.
    const auto holdsGarden = [&] {
        return connection.exec(sql::objectsOfSchema()).integer(0, 0) > 0;
    };
    if (holdsGarden()) {
        checkGarden(connection, tables);
        return false;
    }
    connection.begin();
    try {
        connection.exec(sql::lockForMaking());
        // Another program may have made it while this one waited for the lock.
        if (holdsGarden()) {
            connection.rollback();
            checkGarden(connection, tables);
            return false;
        }
        const bool withSchema = connection.exec(sql::schemaExists()).integer(0, 0) == 0;
        for (const QByteArray& statement : sql::makeGarden(tables, withSchema))
            connection.exec(statement);
        for (const sql::TableLayout& layout : tables) {
            const QByteArray insert = sql::insert(layout.name, layout.fields);
            for (const std::vector<QVariant>& row : layout.rows) {
                Parameters p{std::nullopt};
                for (size_t f = 0; f < layout.fields.size(); ++f)
                    p.push_back(
                        parameterText(layout.fields[f].type, f < row.size() ? row[f] : QVariant()));
                connection.exec(insert, p, layout.name);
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
