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
const TableSchema& schemaOf(const QString& fileName);

} // namespace data
