// The overview's own order of the plants on the large garden (100,000 plants unless
// $VERDALO_BENCH_PLANTS says otherwise): the rows ordered by name and by price, and
// a click on the price heading with the grid's repaint.
//
// Each order is compared with SQLite giving the same order in this process, on a
// warm connection to the same table file (no index on the field):
// ORDER BY Plantenavn COLLATE NOCASE and ORDER BY Pris, stepped to the last row.
// The counters sqlite_ms and ratio (ours / SQLite; below 1 we are faster) print
// with the results. Targets: a sort <= 50 ms at 100,000 plants, <= 500 ms at
// 1,000,000, and <= 0.5 x SQLite.
#include "kit/db_grid.h"
#include "kit/grid_order.h"
#include "overview/oversigt_form.h"
#include "overview_program.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <sqlite3.h>

namespace {

// Processor time of this thread in milliseconds: other work on the machine does not
// count against whichever side runs at the time.
double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One prepared statement on a connection to the plants table's file, warmed by a
// first run; a run steps it to the end and gives the number of rows.
class SqliteOrder {
public:
    explicit SqliteOrder(const char* sql) {
        const QByteArray path = program().dm.PlanteTable->filePath().toUtf8();
        sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr);
        run();
    }
    ~SqliteOrder() {
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    SqliteOrder(const SqliteOrder&) = delete;
    SqliteOrder& operator=(const SqliteOrder&) = delete;

    int run() {
        sqlite3_reset(statement_);
        int rows = 0;
        while (sqlite3_step(statement_) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(statement_, 0));
            ++rows;
        }
        return rows;
    }

    double meanMilliseconds(int runs) {
        const double start = now();
        for (int i = 0; i < runs; ++i)
            run();
        return (now() - start) / runs;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

void compare(benchmark::State& state, double oursTotal, const char* sql) {
    SqliteOrder sqlite(sql);
    if (sqlite.run() != program().dm.PlanteTable->recordCount())
        state.SkipWithError("SQLite orders another number of plants");
    const double ours = oursTotal / double(state.iterations());
    const double theirs = sqlite.meanMilliseconds(5);
    state.counters["plants"] = program().dm.PlanteTable->recordCount();
    state.counters["sqlite_ms"] = theirs;
    state.counters["ratio"] = ours / theirs;
}

void sortBy(benchmark::State& state, const char* field, const char* sql) {
    db::Table& plants = *program().dm.PlanteTable;
    plants.setFiltered(false);
    const int index = plants.fieldByName(QLatin1String(field)).index();
    double total = 0;
    for (auto _ : state) {
        const double start = now();
        std::vector<int> order = kit::sortedDisplayRows(plants, index, false);
        const double took = now() - start;
        benchmark::DoNotOptimize(order.data());
        total += took;
        state.SetIterationTime(took / 1000);
    }
    compare(state, total, sql);
}

void BM_SortByName(benchmark::State& state) {
    sortBy(state, "Plantenavn", "SELECT Regnr FROM Planter ORDER BY Plantenavn COLLATE NOCASE");
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SortByPrice(benchmark::State& state) {
    sortBy(state, "Pris", "SELECT Regnr FROM Planter ORDER BY Pris");
}
BENCHMARK(BM_SortByPrice)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole click as a user meets it: the order made, the grid read again and painted.
void BM_PriceHeadingClickWithRepaint(benchmark::State& state) {
    Program& p = program();
    TOversigtForm form(&p.source);
    form.show();
    QApplication::processEvents();
    kit::DBGrid& grid = *form.DBGrid1;
    QHeaderView* header = grid.horizontalHeader();
    const int column = grid.columns()->count() - 1; // 'Pris'
    grid.scrollTo(grid.model()->index(0, column));
    QApplication::processEvents();
    const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
    double total = 0;
    for (auto _ : state) {
        grid.setSort({}, false);
        const double start = now();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        grid.viewport()->repaint();
        const double took = now() - start;
        total += took;
        state.SetIterationTime(took / 1000);
    }
    if (grid.sortField() != QLatin1String("Pris"))
        state.SkipWithError("the click did not sort by price");
    grid.setSort({}, false);
    compare(state, total, "SELECT Regnr FROM Planter ORDER BY Pris");
}
BENCHMARK(BM_PriceHeadingClickWithRepaint)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
