#pragma once

#include <QString>

class TDM;

namespace db {
class Table;
}

// Writes registers for spreadsheet programs, as a spreadsheet (.xlsx) when the
// file's name ends in ".xlsx", else as a comma-separated file. The header is in a
// language. In a comma-separated file dates are ISO dates, numbers and money have
// the locale's decimal separator and no group separators, texts (notes with their
// line breaks) are text cells, so that a spreadsheet reads every value as what it
// is; a spreadsheet has typed cells: dates as dates, numbers, money in the locale's
// currency form, every text a string never read as a formula.
namespace exchange {

class Progress;

struct ExportResult {
    bool written = false;
    int rows = 0;       // data rows written
    QString error = {}; // why the file could not be written (the system's words)
    // Stopped by the user: no file is written, and one that was there stays as it was.
    bool cancelled = false;
    // Texts longer than a spreadsheet's cell holds, written cut to fit.
    int cutTexts = 0;
};

// The plants as the table stands: the rows its filter lets through, in its order
// (or in `order`, the display rows as a grid shows them), with every stored field:
// the columns of the overview's grid, then the notes. A row still being inserted is
// left out.
ExportResult exportPlants(const db::Table& plants, const QString& path, int languageIndex,
                          Progress* progress = nullptr, const std::vector<int>& order = {});

// The projects as the projects table stands (its filter, and its order or `order`),
// each followed by its materials as stored: one line per material, the project's
// fields (its grid's columns and notes) repeated before the material's (its grid's
// columns and notes); a project without materials has one line with the material
// columns empty.
ExportResult exportProjects(TDM& dm, const QString& path, int languageIndex,
                            Progress* progress = nullptr, const std::vector<int>& order = {});

} // namespace exchange
