#pragma once

#include <QString>

class TDM;

namespace db {
class Table;
}

// Writes registers as comma-separated files for spreadsheet programs: the header in
// a language, the values as the windows show them in the user's locale.
namespace exchange {

struct ExportResult {
    bool written = false;
    int rows = 0;       // data rows written
    QString error = {}; // why the file could not be written (the system's words)
};

// The plants as the table stands: the rows its filter lets through, in its order,
// with every column of the overview's grid. A row still being inserted is left out.
ExportResult exportPlants(const db::Table& plants, const QString& path, int languageIndex);

// The projects as the projects table stands (its filter and order), each followed by
// its materials as stored: one line per material, the project's columns repeated;
// a project without materials has one line with the material columns empty.
ExportResult exportProjects(TDM& dm, const QString& path, int languageIndex);

} // namespace exchange
