#pragma once

#include "db/field_def.h"

#include <QStringList>
#include <vector>

namespace data {

// The layout of one table of the data folder.
struct TableSchema {
    QString fileName;
    std::vector<db::FieldDef> fields; // calculated fields included
    QStringList primaryKey;
    QString indexFieldNames;
};

// The nine tables, in the order the main window opens them.
const std::vector<TableSchema>& schemas();
// The garden journal and its tasks, "Dagbog.db" and "Opgaver.db": kept apart from
// the nine, since a data folder made by an earlier version has them only from its
// next start, and a garden on a server only once its tables are made there.
const std::vector<TableSchema>& journalSchemas();
// Any of the eleven tables.
const TableSchema& schemaOf(const QString& fileName);

} // namespace data
