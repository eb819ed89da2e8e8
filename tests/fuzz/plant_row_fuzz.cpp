// Rows of a comma-separated file from outside, as the plant import checks them:
// any file gives each data row either accepted or refused with a reason, never a
// crash or hang; an accepted row has a plant name and only values its fields take
// (read as the engine reads them, texts within their length and on one line), and
// a new family or plant type is offered only for rows that were accepted.
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "db/field.h"
#include "db/table.h"
#include "exchange/csv.h"
#include "exchange/plant_import.h"
#include "fuzz_support.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

TDM* dataModule = nullptr;

void addToList(db::Table& list, const char* field, const QStringList& values) {
    for (const QString& value : values) {
        list.append();
        list.fieldByName(QLatin1String(field)).setAsString(value);
        list.post();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    static QApplication app(*argc, *argv);
    const QString folder = home.filePath(QStringLiteral("Data"));
    QDir().mkpath(folder);
    data::makeDataFolder(folder);
    db::alias::setPath(QStringLiteral("Zudev"), folder);
    static TDM dm;
    for (db::Table* table : dm.tablesInOpeningOrder())
        table->open();
    // Lists that hold values in other letter case than a file may write them.
    addToList(*dm.FamilieTable, "Familie",
              {QStringLiteral("Rosaceae"), QStringLiteral("Æbleslægt")});
    addToList(*dm.TypeTable, "Plantetype", {QStringLiteral("Busk"), QStringLiteral("STAUDE")});
    dataModule = &dm;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    localeForInput(data[0]);
    const int languageIndex = (data[0] / 6) % 5 - 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const exchange::csv::Document document = exchange::csv::read(bytes);
    if (document.undecodable || document.records.empty())
        return 0;
    const exchange::ColumnMapping mapping = exchange::guessMapping(document.records[0].fields);
    // Without a progress to stop it, the check always gives its plan.
    const std::optional<exchange::ImportPlan> checkedPlan =
        exchange::checkPlants(document, mapping, *dataModule, languageIndex);
    check(checkedPlan.has_value());
    const exchange::ImportPlan& plan = *checkedPlan;

    // Every data row that is not blank is accepted or refused, once, in the file's order.
    QList<int> expected;
    for (std::size_t r = 1; r < document.records.size(); ++r) {
        const exchange::csv::Record& record = document.records[r];
        const bool blank = std::all_of(record.fields.begin(), record.fields.end(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (!blank || record.unterminated)
            expected << record.line;
    }
    QList<int> checked;
    for (const exchange::PlantRow& row : plan.rows)
        checked << row.line;
    for (const exchange::RejectedRow& row : plan.rejected) {
        check(!row.reason.isEmpty());
        checked << row.line;
    }
    std::sort(checked.begin(), checked.end());
    check(plan.accepted == int(plan.rows.size()) &&
          plan.rejectedCount == int(plan.rejected.size()));
    check(checked == expected);

    const db::Table& plants = *dataModule->PlanteTable;
    QSet<int> accepted;
    for (const exchange::PlantRow& row : plan.rows) {
        accepted.insert(row.line);
        bool named = false;
        for (const auto& [index, value] : row.values) {
            const db::Field& field = plants.field(index);
            check(mapping.contains(field.fieldName()) && value.isValid());
            if (field.dataType() == db::FieldType::String) {
                const QString text = value.toString();
                check(text.size() <= exchange::maximumTextLength(field.size()));
                check(!text.contains(u'\n') && !text.contains(u'\r'));
            }
            if (field.fieldName() == QLatin1String("Plantenavn"))
                named = !value.toString().trimmed().isEmpty();
        }
        check(named);
    }
    for (const auto* values : {&plan.newFamilies, &plan.newTypes})
        for (const exchange::NewListValue& value : *values) {
            check(!value.value.isEmpty() && !value.lines.isEmpty());
            for (int line : value.lines)
                check(accepted.contains(line));
        }
    return 0;
}
