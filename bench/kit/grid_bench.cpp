// The data grid over the large garden's plants table, set up as the overview
// window's grid: following one move of the table, reading all rows again, painting
// the rows in sight and paging down by the keyboard. None of them may grow with the
// number of rows beyond the reload, which is one pass over the row headers.
#include "data/dm.h"
#include "garden_generator.h"
#include "kit/db_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

struct PlantGrid {
    TDM dm;
    kit::DBGrid grid;

    PlantGrid() {
        dm.PlanteTable->open();
        grid.setReadOnly(true);
        grid.setDataSource(dm.PlanteSource);
        grid.resize(821, 561);
        grid.show();
    }

    db::Table& table() { return *dm.PlanteTable; }
};

PlantGrid& plantGrid() {
    static PlantGrid* grid = [] {
        bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
        return new PlantGrid;
    }();
    return *grid;
}

void BM_GridFollowsOneMove(benchmark::State& state) {
    PlantGrid& g = plantGrid();
    g.table().first();
    for (auto _ : state) {
        g.table().next();
        if (g.table().eof())
            g.table().first();
    }
    state.counters["rows"] = g.table().recordCount();
}
BENCHMARK(BM_GridFollowsOneMove)->Unit(benchmark::kMicrosecond);

void BM_GridReloadsAllRows(benchmark::State& state) {
    PlantGrid& g = plantGrid();
    g.table().last();
    for (auto _ : state) {
        // Unfreezing tells the grid that everything may have changed.
        g.table().disableControls();
        g.table().enableControls();
    }
    state.counters["rows"] = g.grid.model()->rowCount();
}
BENCHMARK(BM_GridReloadsAllRows)->Unit(benchmark::kMillisecond);

void BM_GridPaintsTheRowsInSight(benchmark::State& state) {
    PlantGrid& g = plantGrid();
    g.table().first();
    g.table().moveBy(g.table().recordCount() / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.grid.grab());
}
BENCHMARK(BM_GridPaintsTheRowsInSight)->Unit(benchmark::kMillisecond);

void BM_GridPageDown(benchmark::State& state) {
    PlantGrid& g = plantGrid();
    g.table().first();
    for (auto _ : state) {
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&g.grid, &pageDown);
        if (g.table().recNo() >= g.table().recordCount() - 1)
            g.table().first();
    }
}
BENCHMARK(BM_GridPageDown)->Unit(benchmark::kMicrosecond);

} // namespace
