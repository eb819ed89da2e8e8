#pragma once

#include "csv.h"
#include "progress.h"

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

// One row that passed: its line and the value of each mapped field it gives one.
struct PlantRow {
    int line = 0;
    std::vector<std::pair<int, QVariant>> values; // field index, canonical value
};

struct ImportPlan {
    std::vector<PlantRow> rows;
    std::vector<RejectedRow> rejected;
    std::vector<NewListValue> newFamilies;
    std::vector<NewListValue> newTypes;
};

// Checks every data row (the records after the header) against the plant fields,
// each cell taken as the text it stands for (see csv::fromTextCell): dates as ISO
// dates or in the forms the engine reads, numbers and money as the file writes
// them (see file_numbers.h), texts within their length and on one line, a plant
// name in every row. Blank rows are skipped. A family or type that its list holds
// in other letter case takes the list's form. Nothing when `progress` stops it.
std::optional<ImportPlan> checkPlants(const csv::Document& document, const ColumnMapping& mapping,
                                      const TDM& dm, int languageIndex,
                                      Progress* progress = nullptr);

struct StoreResult {
    int stored = 0;
    // When a row could not be stored: its line and the engine's message. Nothing
    // was stored then, as when the user stopped the import.
    int failedLine = 0;
    QString error = {};
    bool cancelled = false;
};

// Stores the rows as new plants numbered on from the plant counter, and adds the
// new families and types when asked: every table in one transaction of its own,
// the counter's numbers committed first, so that a crash leaves at most numbers
// used and never a plant without its number. Throws the engine's read-only error,
// storing nothing, when the data folder cannot be written, and its error for
// numbers used up.
StoreResult storePlants(TDM& dm, const ImportPlan& plan, bool addNewListValues,
                        Progress* progress = nullptr);

// The longest text a plant's text field takes from a file: its declared width, or
// for a free-width field the length the search compares.
int maximumTextLength(int declaredSize);

} // namespace exchange
