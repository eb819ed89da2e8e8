// The garden journal on the benchmark garden (100,000 plants, 50,000 tasks, 500,000
// journal entries): opening its two tables as the start does, the main window's
// notice of the tasks due, the task list, and a month of the calendar. Each should
// show within 100 ms.
#include "data/dm.h"
#include "data/journal.h"
#include "db/table.h"
#include "garden_generator.h"
#include "journal/due_notice.h"
#include "journal/kalender_form.h"
#include "journal/opgave_form.h"

#include <benchmark/benchmark.h>

namespace {

const QDate kToday(2027, 6, 1);

struct Garden {
    QString folder;
    TDM dm;

    Garden()
        : folder(bench::benchGardenFolder(bench::GardenSize::fromEnvironment())) {
        bench::generateJournal(folder, bench::GardenSize::fromEnvironment());
        for (db::Table* table : dm.tablesInOpeningOrder())
            table->open();
        dm.openJournalTables();
    }
};

Garden& garden() {
    static Garden* g = new Garden;
    return *g;
}

// What the start adds before the window shows: the two tables opened (a large
// table reads the rest of its rows between the program's events) and the notice,
// which reads the tasks whole.
void BM_StartWithJournal(benchmark::State& state) {
    garden();
    for (auto _ : state) {
        TDM dm;
        for (db::Table* table : dm.tablesInOpeningOrder())
            if (table == dm.PlanteTable || table == dm.HaveTable)
                table->open();
        dm.openJournalTables();
        benchmark::DoNotOptimize(journal::dueNotice(dm, kToday));
    }
    state.counters["entries"] = double(garden().dm.DagbogTable->storedRowCount());
    state.counters["tasks"] = double(garden().dm.OpgaverTable->storedRowCount());
}
BENCHMARK(BM_StartWithJournal)->Unit(benchmark::kMillisecond);

// The journal's own part of that: its tables opened and the notice.
void BM_StartJournalPart(benchmark::State& state) {
    garden();
    for (auto _ : state) {
        TDM dm;
        dm.openJournalTables();
        benchmark::DoNotOptimize(journal::dueNotice(dm, kToday));
    }
}
BENCHMARK(BM_StartJournalPart)->Unit(benchmark::kMillisecond);

// All of the journal read, as it is once the start's events have passed.
void BM_ReadJournalWhole(benchmark::State& state) {
    garden();
    for (auto _ : state) {
        TDM dm;
        dm.openJournalTables();
        benchmark::DoNotOptimize(dm.DagbogTable->storedRowCount());
    }
}
BENCHMARK(BM_ReadJournalWhole)->Unit(benchmark::kMillisecond);

// The bottom band's notice at start and at midnight.
void BM_DueNotice(benchmark::State& state) {
    garden();
    for (auto _ : state)
        benchmark::DoNotOptimize(journal::dueNotice(garden().dm, kToday));
}
BENCHMARK(BM_DueNotice)->Unit(benchmark::kMillisecond);

// The task list as its window shows it: the filter set and the first screenful of
// rows with their calculated owner, repeat and state.
void BM_TaskList(benchmark::State& state) {
    db::Table& tasks = *garden().dm.OpgaverTable;
    const int hvem = tasks.fieldByName("Hvem").index();
    for (auto _ : state) {
        tasks.setFilter(dueFilter(kToday));
        tasks.first();
        for (int row = 0; row < std::min(30, tasks.rowCount()); ++row)
            benchmark::DoNotOptimize(tasks.rowDisplayText(row, hvem));
    }
    state.counters["listed"] = double(tasks.recordCount());
    tasks.setFilter(QString());
}
BENCHMARK(BM_TaskList)->Unit(benchmark::kMillisecond);

// A month of the calendar: every task's dates in the month and the month's entries.
void BM_MonthCalendar(benchmark::State& state) {
    garden();
    std::size_t days = 0;
    for (auto _ : state) {
        const auto month = journal::monthContents(garden().dm, 2027, 6);
        days = month.size();
        benchmark::DoNotOptimize(month);
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_MonthCalendar)->Unit(benchmark::kMillisecond);

} // namespace
