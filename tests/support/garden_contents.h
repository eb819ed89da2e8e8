#pragma once

#include "data/schema.h"
#include "db/table.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace testing_support {

// A table of the garden the alias names, opened as the data module opens it.
std::unique_ptr<db::Table> openGardenTable(const QString& alias, const QString& name);

// The rows of the given tables as text, each table in its order: one line a row, its
// table's name first.
QStringList gardenContents(const QString& alias, const std::vector<data::TableSchema>& tables);

} // namespace testing_support
