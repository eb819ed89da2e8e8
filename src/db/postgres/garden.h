#pragma once

#include "connection.h"
#include "statements.h"

#include <QString>
#include <vector>

namespace db::postgres {

// Makes a garden's tables with their starting rows in a database that holds none (no
// schema "verdalo", or one without anything in it), all in one transaction: either every
// table is made or none.
// A database that holds the garden already is left as it is. One whose schema lacks
// a table or holds one not built as ours is refused (ServerTableMissing,
// ServerSchemaNotOurs). Returns whether the garden was made.
bool makeGarden(Connection& connection, const std::vector<sql::TableLayout>& tables);

} // namespace db::postgres
