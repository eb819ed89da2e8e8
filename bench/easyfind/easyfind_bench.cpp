// The incremental search on a large garden: a search without a match (the full
// scan), a search whose first match lies in the middle of the plants, and Enter
// pressed through every match of a common key.
#include "data/dm.h"
#include "garden_generator.h"
#include "overview/easy_find.h"
#include "overview/name_filter.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// The plants table of the data module, opened once, with a search on it set up as
// the overview window sets its own.
struct PlantSearch {
    TDM dm;
    TEasyFind* find;

    PlantSearch()
        : find(new TEasyFind(&dm)) {
        dm.PlanteTable->open();
        // Every row read now: a table reads the rest of its rows after open.
        benchmark::DoNotOptimize(dm.PlanteTable->storedRowCount());
        find->setMultiCharPattern(QStringLiteral("%"));
        find->setSingleCharPattern(u'_');
        find->setCaseSensitive(false);
        find->setAllowWildcards(false);
        find->setDataSource(dm.PlanteSource);
        find->setSearchField(QStringLiteral("Plantenavn"));
    }

    int regnr() const { return dm.PlanteTable->fieldByName(QStringLiteral("Regnr")).asInteger(); }
};

PlantSearch& plantSearch() {
    static PlantSearch* search = [] {
        bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
        return new PlantSearch;
    }();
    return *search;
}

// Keys shared with compare.sh, which asks the sqlite3 shell the same questions.
const QString kMissingKey = QStringLiteral("qzx");
const QString kCommonKey = QStringLiteral("rose");

// A plant with a name of its own half-way through the table.
QString middleKey(int plants) {
    return QStringLiteral("plante %1").arg(plants / 2000 * 1000 - 7);
}

void BM_FindWithoutMatch(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    search.dm.PlanteTable->first();
    search.find->setSearchKey(kMissingKey);
    for (auto _ : state)
        search.find->Find();
    if (search.regnr() != 1)
        state.SkipWithError("the search moved without a match");
    state.counters["rows"] = search.dm.PlanteTable->recordCount();
}
BENCHMARK(BM_FindWithoutMatch)->Unit(benchmark::kMillisecond);

// The first search after the plants were read makes the names' column: what the
// first keystroke after start costs. The table is read again, untimed, before each.
void BM_FirstFindMakesTheColumn(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    search.find->setSearchKey(kMissingKey);
    for (auto _ : state) {
        state.PauseTiming();
        search.dm.PlanteTable->close();
        search.dm.PlanteTable->open();
        benchmark::DoNotOptimize(search.dm.PlanteTable->storedRowCount());
        state.ResumeTiming();
        search.find->Find();
    }
}
BENCHMARK(BM_FirstFindMakesTheColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plants read again and the overview's names made ahead as its window makes
// them once its grid is shown: slice by slice between events, untimed. `slices`
// stops after so many slices (0: all). Gives the longest slice in ms.
double makeAheadAfterReading(PlantSearch& search, int slices) {
    search.dm.PlanteTable->close();
    search.dm.PlanteTable->open();
    benchmark::DoNotOptimize(search.dm.PlanteTable->storedRowCount());
    search.find->buildAhead({QStringLiteral("Plantenavn"), QStringLiteral("Latin")});
    double longest = 0;
    for (int slice = 0; search.find->buildingAhead() && (slices == 0 || slice < slices); ++slice) {
        const auto start = std::chrono::steady_clock::now();
        QApplication::processEvents();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    return longest;
}

// The first keystroke after the overview opened and its names were made ahead;
// `longest_slice_ms` is how long the window waited for its events at most meanwhile.
void BM_FirstFindAfterTheOverviewOpened(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    search.find->setSearchKey(kMissingKey);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        longest = std::max(longest, makeAheadAfterReading(search, 0));
        state.ResumeTiming();
        search.find->Find();
    }
    state.counters["longest_slice_ms"] = longest;
}
BENCHMARK(BM_FirstFindAfterTheOverviewOpened)->Unit(benchmark::kMillisecond)->Iterations(3);

// A keystroke right after the first slice: the search makes the rest itself.
void BM_FirstFindWhileTheNamesAreMadeAhead(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    search.find->setSearchKey(kMissingKey);
    for (auto _ : state) {
        state.PauseTiming();
        makeAheadAfterReading(search, 1);
        state.ResumeTiming();
        search.find->Find();
    }
}
BENCHMARK(BM_FirstFindWhileTheNamesAreMadeAhead)->Unit(benchmark::kMillisecond)->Iterations(3);

// A full scan right after a plant was changed: the rows in view are new, so the
// search finds its place in the column for each of them again.
void BM_FindWithoutMatchAfterAPost(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    db::Table& plants = *search.dm.PlanteTable;
    db::Field& name = plants.fieldByName(QStringLiteral("Plantenavn"));
    const auto rename = [&](const QString& text) {
        plants.first();
        plants.edit();
        name.setAsString(text);
        plants.post();
    };
    plants.first();
    const QString original = name.asString();
    search.find->setSearchKey(kMissingKey);
    search.find->Find();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rename(original + (++round % 2 ? QStringLiteral(" a") : QStringLiteral(" b")));
        state.ResumeTiming();
        search.find->Find();
    }
    // The garden is shared with the other benchmarks: as it was.
    rename(original);
}
BENCHMARK(BM_FindWithoutMatchAfterAPost)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FindMatchInTheMiddle(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    search.find->setSearchKey(middleKey(search.dm.PlanteTable->recordCount()));
    for (auto _ : state) {
        search.dm.PlanteTable->first();
        search.find->Find();
    }
    state.counters["found_at"] = search.regnr();
}
BENCHMARK(BM_FindMatchInTheMiddle)->Unit(benchmark::kMillisecond);

void BM_FindNextThroughAllMatches(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    search.find->setSearchKey(kCommonKey);
    int matches = 0;
    for (auto _ : state) {
        search.find->Find();
        matches = 1;
        for (int at = search.regnr();;) {
            search.find->FindNext();
            const int next = search.regnr();
            if (next == at)
                break;
            at = next;
            ++matches;
        }
    }
    state.counters["matches"] = matches;
}
BENCHMARK(BM_FindNextThroughAllMatches)->Unit(benchmark::kMillisecond);

// A keystroke in a search with "Filtrer": the plants table narrowed to the names
// that hold the key, counted, and the search moved to the first of them, as the
// overview does on each change of the text. Each round filters anew, from all plants
// to the matches of a common key.
void BM_FilterKeystroke(benchmark::State& state) {
    PlantSearch& search = plantSearch();
    db::Table& plants = *search.dm.PlanteTable;
    const QString expression = overview::nameFilter(QStringLiteral("Plantenavn"), kCommonKey);
    search.find->setSearchKey(kCommonKey);
    int matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plants.setFiltered(false);
        state.ResumeTiming();
        plants.setFilter(expression);
        matches = plants.recordCount();
        search.find->Find();
    }
    plants.setFiltered(false);
    state.counters["matches"] = matches;
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
