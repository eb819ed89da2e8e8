// The table engine on a large garden: opening, filters with their counts, locate,
// a walk through every plant and every project with its materials.
#include "data/dm.h"
#include "garden_generator.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Opens every table of the module and waits until each holds all its rows: a large
// table reads the rest of its rows after open, and whatever looks at it first
// waits for them, which no timed work here may pay for.
void openWhole(TDM& dm) {
    for (db::Table* t : dm.tablesInOpeningOrder())
        t->open();
    for (db::Table* t : dm.tablesInOpeningOrder())
        benchmark::DoNotOptimize(t->storedRowCount());
}

// The data module with all tables open and read, made once.
TDM& openModule() {
    static TDM* dm = [] {
        bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
        auto* module = new TDM;
        openWhole(*module);
        return module;
    }();
    return *dm;
}

// The process's peak resident memory (VmHWM) in MB.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_OpenPlantTable(benchmark::State& state) {
    bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
    TDM dm;
    for (auto _ : state) {
        dm.PlanteTable->open();
        benchmark::DoNotOptimize(dm.PlanteTable->storedRowCount());
        dm.PlanteTable->close();
    }
}
BENCHMARK(BM_OpenPlantTable)->Unit(benchmark::kMillisecond);

void BM_OpenAllTables(benchmark::State& state) {
    bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
    for (auto _ : state) {
        TDM dm;
        openWhole(dm);
    }
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenAllTables)->Unit(benchmark::kMillisecond);

void BM_FamilyFilterWithCount(benchmark::State& state) {
    db::Table& plants = *openModule().PlanteTable;
    for (auto _ : state) {
        plants.setFilter("Familie = '" + bench::commonFamily() + "'");
        benchmark::DoNotOptimize(plants.recordCount());
    }
    // Read while the filter still holds; after the next line it would count the whole garden.
    state.counters["rows"] = plants.recordCount();
    plants.setFilter("");
}
BENCHMARK(BM_FamilyFilterWithCount)->Unit(benchmark::kMillisecond);

// Both ends belong to the period, 31 days of the 9,000 over which planting dates are spread, so
// about 344 of 100,000 plants should match.
void BM_PeriodFilterWithCount(benchmark::State& state) {
    db::Table& plants = *openModule().PlanteTable;
    for (auto _ : state) {
        // Day-month-year with "-" reads in every locale.
        plants.setFilter("Plantet >= '01-03-2010' and Plantet <='31-03-2010'");
        benchmark::DoNotOptimize(plants.recordCount());
    }
    state.counters["rows"] = plants.recordCount();
    plants.setFilter("");
}
BENCHMARK(BM_PeriodFilterWithCount)->Unit(benchmark::kMillisecond);

void BM_LocateByName(benchmark::State& state) {
    db::Table& plants = *openModule().PlanteTable;
    // The count stands for the garden's size here, so the table must be unfiltered: 100,000 rows
    // give "Plante 99993", close to the end.
    const QString name = bench::plantNameNearTheEnd(plants.recordCount());
    for (auto _ : state) {
        if (!plants.locate("Plantenavn", name))
            state.SkipWithError("name not found");
        // Returns to the first row so that each round starts from the same place; this move is
        // timed too.
        plants.first();
    }
}
BENCHMARK(BM_LocateByName)->Unit(benchmark::kMillisecond);

void BM_WalkFirstToLast(benchmark::State& state) {
    db::Table& plants = *openModule().PlanteTable;
    for (auto _ : state) {
        plants.first();
        while (!plants.eof())
            plants.next();
    }
    state.counters["rows"] = plants.recordCount();
}
BENCHMARK(BM_WalkFirstToLast)->Unit(benchmark::kMillisecond);

void BM_ProjectsWithTheirMaterials(benchmark::State& state) {
    TDM& dm = openModule();
    for (auto _ : state) {
        long lines = 0;
        dm.HaveTable->first();
        while (!dm.HaveTable->eof()) {
            // No filter is set here: the count relies on the materials following the project the
            // walk stands on. In the default garden that is 5 for each project, 50,000 in all.
            lines += dm.MaterialeTable->recordCount();
            dm.HaveTable->next();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["projects"] = dm.HaveTable->recordCount();
}
BENCHMARK(BM_ProjectsWithTheirMaterials)->Unit(benchmark::kMillisecond);

} // namespace
