// A memo of each length, without a place to break a line (the slowest kind to lay
// out), shown by the memo control and the grid as the overview shows them: the
// control resized and painted on its record, the grid's rows in sight painted.
// Neither may grow with the memo's length beyond a copy of its text: every
// length takes about the time of the shortest. Run with the argument as the
// memo's length in characters.
#include "db/access.h"
#include "db/alias.h"
#include "db/data_source.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "kit/db_grid.h"
#include "kit/db_memo.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A plants table of two rows: the memo of the given length, then a short one.
struct MemoTable {
    QTemporaryDir folder;
    db::Table table;
    db::DataSource source;

    explicit MemoTable(qsizetype length) {
        db::alias::setPath(QStringLiteral("MemoBench"), folder.path());
        const std::vector<db::FieldDef> fields = {{"Regnr", db::FieldType::Integer},
                                                  {"Plantenavn", db::FieldType::String, 30},
                                                  {"Notater", db::FieldType::Memo}};
        db::TableFile::create(folder.filePath(QStringLiteral("Planter.db")), fields, {"Regnr"},
                              {{1, "Rose", QString(length, u'x')}, {2, "Lilje", "Hvid"}});
        table.setDatabaseName(QStringLiteral("MemoBench"));
        table.setTableName(QStringLiteral("Planter.db"));
        for (const db::FieldDef& f : fields)
            table.addField(f);
        table.setPrimaryKey({"Regnr"});
        table.open();
        source.setDataSet(&table);
    }
};

void BM_MemoControlShowsTheRecord(benchmark::State& state) {
    MemoTable memo(state.range(0));
    kit::DBMemo control;
    control.setDataSource(&memo.source);
    control.setDataField(QStringLiteral("Notater"));
    control.show();
    QPixmap page(control.size());
    for (auto _ : state) {
        memo.table.last();
        memo.table.first();
        control.resize(820 + int(state.iterations() % 2), 166);
        control.render(&page);
    }
}
BENCHMARK(BM_MemoControlShowsTheRecord)
    ->Arg(1'000)
    ->Arg(32 * 1024)
    ->Arg(1'000'000)
    ->Arg(20'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_GridPaintsAMemoCell(benchmark::State& state) {
    MemoTable memo(state.range(0));
    kit::DBGrid grid;
    grid.setReadOnly(true);
    grid.setDataSource(&memo.source);
    grid.columns()->add("Plantenavn");
    grid.columns()->add("Notater");
    grid.resize(821, 561);
    grid.show();
    QPixmap page(grid.viewport()->size());
    for (auto _ : state)
        grid.viewport()->render(&page);
}
BENCHMARK(BM_GridPaintsAMemoCell)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Arg(20'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
