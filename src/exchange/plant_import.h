#pragma once

#include "csv.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDM;

// Reading plants from a comma-separated file: every row is checked first, and
// nothing is stored until the caller has shown the outcome and the user agreed.
namespace exchange {

// The plant field each column of the file goes into, by position; an empty text
// leaves the column out.
using ColumnMapping = QStringList;

// The mapping of a file of ours: every header cell names a plant field, in any of
// the five languages, and no field twice. Nothing when a cell names no field.
std::optional<ColumnMapping> mappingFromHeader(const QStringList& header);
// As far as the header names fields: a start for the user's own choice.
ColumnMapping guessMapping(const QStringList& header);

// The plant fields a column can go into, in the overview's order, the notes last.
QStringList importableFields();
// A field's title in a language.
QString fieldTitle(const QString& field, int languageIndex);

struct RejectedRow {
    int line = 0;
    QString reason; // in the language the check ran in
};

// A family or plant type value that its list does not hold, with the lines using it.
struct NewListValue {
    QString value;
    QList<int> lines;
};

// One row that passed: its line and the text of each mapped field.
struct PlantRow {
    int line = 0;
    std::vector<std::pair<QString, QString>> values; // field, text as the engine reads it
};

struct ImportPlan {
    std::vector<PlantRow> rows;
    std::vector<RejectedRow> rejected;
    std::vector<NewListValue> newFamilies;
    std::vector<NewListValue> newTypes;
};

// Checks every data row (the records after the header) against the plant fields,
// each cell taken as the text it stands for (see csv::fromTextCell):
// dates, numbers and money in the forms the engine reads, texts within their
// length and on one line, a plant name in every row. Blank rows are skipped. A
// family or type that its list holds in other letter case takes the list's form.
ImportPlan checkPlants(const csv::Document& document, const ColumnMapping& mapping, const TDM& dm,
                       int languageIndex);

struct StoreResult {
    int stored = 0;
    // When a row could not be stored: its line and the engine's message; the rows
    // after it were not stored either.
    int failedLine = 0;
    QString error = {};
};

// Adds the new families and types when asked, then each row as a new plant
// numbered by the data module. Throws the engine's read-only error, storing
// nothing, when the data folder cannot be written.
StoreResult storePlants(TDM& dm, const ImportPlan& plan, bool addNewListValues);

// The longest text a plant's text field takes from a file: its declared width, or
// for a free-width field the length the search compares.
int maximumTextLength(int declaredSize);

} // namespace exchange
