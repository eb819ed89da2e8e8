// The cost overview's sums on the benchmark garden (100,000 plants, 10,000 projects,
// 50,000 materials): the sums from the open tables, the table and chart data of a
// breakdown, and beside them SQLite's own answer to the same sums over the same files
// (warm, in the same process) for comparison.
#include "costs/cost_sums.h"
#include "costs/cost_view.h"
#include "data/dm.h"
#include "garden_generator.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct Garden {
    QString folder;
    TDM dm;

    Garden()
        : folder(bench::benchGardenFolder(bench::GardenSize::fromEnvironment())) {
        for (db::Table* table : dm.tablesInOpeningOrder())
            table->open();
    }
};

Garden& garden() {
    static Garden* g = new Garden;
    return *g;
}

costs::CostSums sums() {
    TDM& dm = garden().dm;
    return costs::CostSums::of(*dm.PlanteTable, *dm.HaveTable, *dm.MaterialeTable);
}

void BM_CostSums(benchmark::State& state) {
    garden();
    for (auto _ : state)
        benchmark::DoNotOptimize(sums());
    state.counters["plants"] = double(garden().dm.PlanteTable->storedRowCount());
    state.counters["materials"] = double(garden().dm.MaterialeTable->storedRowCount());
}
BENCHMARK(BM_CostSums)->Unit(benchmark::kMillisecond);

// Opening the window's first two breakdowns: the sums, then the years and the families.
void BM_CostSumsAndViews(benchmark::State& state) {
    garden();
    for (auto _ : state) {
        const costs::CostSums all = sums();
        benchmark::DoNotOptimize(makeCostView(all, costs::Grouping::Year, std::nullopt));
        benchmark::DoNotOptimize(makeCostView(all, costs::Grouping::Family, std::nullopt));
    }
}
BENCHMARK(BM_CostSumsAndViews)->Unit(benchmark::kMillisecond);

// SQLite's sums per year and per family over the same three files.
void BM_SqliteSums(benchmark::State& state) {
    const QDir folder(garden().folder);
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    for (const auto& [file, schema] :
         {std::pair{"Planter.db", "plants"}, std::pair{"Zudev.DB", "projects"},
          std::pair{"Materialer.db", "materials"}}) {
        const QString sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                .arg(folder.filePath(QLatin1String(file)), QLatin1String(schema));
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    const char* queries[] = {
        "SELECT substr(Plantet, 1, 4), SUM(Pris) FROM plants.Planter GROUP BY 1",
        "SELECT Familie, COUNT(*), SUM(Pris) FROM plants.Planter GROUP BY 1",
        "SELECT Erhvervet_fra, COUNT(*), SUM(Pris) FROM plants.Planter GROUP BY 1",
        "SELECT substr(j.Datoslut, 1, 4), SUM(j.Pris) FROM projects.Zudev j GROUP BY 1",
        "SELECT substr(j.Datoslut, 1, 4), m.Forhandler, SUM(m.Antal * m.Pris) "
        "FROM materials.Materialer m LEFT JOIN projects.Zudev j "
        "ON j.Regnr = m.Regnr AND j.Arbejdet = m.Arbejdet GROUP BY 1, 2",
    };
    for (auto _ : state) {
        for (const char* query : queries) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, query, -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_double(stmt, 1));
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteSums)->Unit(benchmark::kMillisecond);

} // namespace
