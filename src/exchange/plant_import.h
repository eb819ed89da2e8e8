#pragma once

#include "csv.h"
#include "progress.h"

#include <QString>
#include <QStringList>
#include <memory>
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
    QList<int> lines; // the first ones (see kMostLinesKept)
    int uses = 0;     // rows using it
};

// One row that passed: its line and the value of each mapped field it gives one.
struct PlantRow {
    int line = 0;
    std::vector<std::pair<int, QVariant>> values; // field index, canonical value
};

// How many refused rows, and lines of each new value, a check keeps to tell: a
// file of any size is checked in the same memory.
constexpr int kMostLinesKept = 10000;

struct ImportPlan {
    std::vector<PlantRow> rows; // when kept
    bool rowsKept = false;
    int accepted = 0;
    int rejectedCount = 0;
    std::vector<RejectedRow> rejected; // the first of them
    std::vector<NewListValue> newFamilies;
    std::vector<NewListValue> newTypes;
    size_t fingerprint = 0; // of the file's bytes, where it was read from a file
};

// Checks data rows one at a time, against the plant fields, each cell taken as the
// text it stands for (see csv::fromTextCell): dates as ISO dates or in the forms the
// engine reads, numbers and money as the file writes them (see file_numbers.h),
// texts within their length and on one line, a plant name in every row. Blank rows
// are skipped. A family or type that its list holds in other letter case takes the
// list's form. What it finds goes into its plan, except the rows that pass.
class PlantCheck {
public:
    PlantCheck(const ColumnMapping& mapping, const TDM& dm, int languageIndex, QChar separator);
    ~PlantCheck();
    // Whether the record passes, with its values in `row` when it does.
    bool check(const csv::Record& record, PlantRow& row);
    ImportPlan& plan();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Every data row of a document (the records after the header) checked, the rows
// that pass kept. Nothing when `progress` stops it.
std::optional<ImportPlan> checkPlants(const csv::Document& document, const ColumnMapping& mapping,
                                      const TDM& dm, int languageIndex,
                                      Progress* progress = nullptr);
// The same for the rows of a file read from its first record on, keeping the rows
// only of a small file (up to kKeepRowsOfFilesUpTo bytes): a larger one is read
// again as it is stored.
constexpr qint64 kKeepRowsOfFilesUpTo = qint64(8) << 20;
std::optional<ImportPlan> checkPlants(csv::Reader& reader, const ColumnMapping& mapping,
                                      const TDM& dm, int languageIndex,
                                      Progress* progress = nullptr);

struct StoreResult {
    int stored = 0;
    // When a row could not be stored: its line and the engine's message. Nothing
    // was stored then, as when the user stopped the import or the file changed
    // since it was checked.
    int failedLine = 0;
    QString error = {};
    bool cancelled = false;
    bool fileChanged = false;
};

// Stores the rows as new plants numbered on from the plant counter, and adds the
// new families and types when asked: every table in one transaction of its own,
// the counter's numbers committed first, so that a crash leaves at most numbers
// used and never a plant without its number. Throws the engine's read-only error,
// storing nothing, when the data folder cannot be written, and its error for
// numbers used up.
StoreResult storePlants(TDM& dm, const ImportPlan& plan, bool addNewListValues,
                        Progress* progress = nullptr);
// The same for the rows of the file a plan was checked from: the rows it kept, or
// else the file read and checked again from its first record on; nothing is stored
// when the file changed meanwhile.
StoreResult storePlants(TDM& dm, csv::Reader& reader, const ColumnMapping& mapping,
                        const ImportPlan& plan, bool addNewListValues, int languageIndex,
                        Progress* progress = nullptr);

// The longest text a plant's text field takes from a file: its declared width, or
// for a free-width field the length the search compares.
int maximumTextLength(int declaredSize);

} // namespace exchange
