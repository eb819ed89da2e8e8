// Spreadsheet exchange on a garden of 100,000 plants: writing every plant as a file
// (comma-separated, and as a spreadsheet with the memory that takes), and reading 10,000 rows back
// in (reading the file, checking every row, storing each as a new plant numbered on from the
// counter). The import works on a private copy of the garden, made afresh for each run outside the
// timing.
#include "data/dm.h"
#include "db/alias.h"
#include "exchange/csv.h"
#include "exchange/export.h"
#include "exchange/plant_import.h"
#include "garden_generator.h"
#include "process_memory.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kImportRows = 10000;

// Every table open and read whole: a large table reads its rows after its first
// ones between events, which would otherwise count into the first work timed.
void openAll(TDM& dm) {
    for (db::Table* table : dm.tablesInOpeningOrder()) {
        table->open();
        table->storedRowCount();
    }
}

void BM_ExportPlants(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    const QString folder = bench::benchGardenFolder();
    TDM dm;
    openAll(dm);
    const QString path = QDir(folder).filePath(QStringLiteral("../plants.csv"));
    for (auto _ : state) {
        const exchange::ExportResult result = exchange::exportPlants(*dm.PlanteTable, path, -1);
        if (!result.written)
            state.SkipWithError("the file could not be written");
        state.counters["rows"] = result.rows;
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_ExportPlants)->Unit(benchmark::kMillisecond);

// Every plant as a spreadsheet (.xlsx), with the memory the writing takes beyond what
// the program held before: the rows go to the file as they come, so it stays flat.
void BM_ExportPlantsAsSpreadsheet(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    const QString folder = bench::benchGardenFolder();
    TDM dm;
    openAll(dm);
    const QString path = QDir(folder).filePath(QStringLiteral("../plants.xlsx"));
    for (auto _ : state) {
        const double before = bench::statusMegabytes("VmRSS:");
        bench::resetPeakMemory();
        const exchange::ExportResult result = exchange::exportPlants(*dm.PlanteTable, path, -1);
        if (!result.written)
            state.SkipWithError("the spreadsheet could not be written");
        state.counters["rows"] = result.rows;
        state.counters["peak_MB"] = bench::statusMegabytes("VmHWM:") - before;
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_ExportPlantsAsSpreadsheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first rows of the exported garden as a file of ours.
QString importFile(const QString& folder) {
    TDM dm;
    openAll(dm);
    dm.PlanteTable->setFilter(QStringLiteral("Regnr <= %1").arg(kImportRows));
    const QString path = QDir(folder).filePath(QStringLiteral("../import.csv"));
    exchange::exportPlants(*dm.PlanteTable, path, -1);
    return path;
}

void copyFolder(const QString& from, const QString& to) {
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(entry.filePath(), QDir(to).filePath(entry.fileName()));
}

// As "Importer planter" reads a file: its encoding told, its header read, every
// row checked, then read and checked again as each is stored.
void BM_ImportPlants(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    const QString garden = bench::benchGardenFolder();
    const QString path = importFile(garden);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir copy;
        copyFolder(garden, copy.path());
        db::alias::setPath(QStringLiteral("Zudev"), copy.path());
        auto dm = std::make_unique<TDM>();
        openAll(*dm);
        state.ResumeTiming();

        QFile file(path);
        file.open(QIODevice::ReadOnly);
        exchange::csv::Reader reader(file);
        exchange::csv::Record header;
        if (!reader.start() || !reader.next(header))
            state.SkipWithError("the file could not be read");
        const auto mapping = exchange::mappingFromHeader(header.fields);
        reader.restart();
        const auto plan = exchange::checkPlants(reader, *mapping, *dm, -1);
        const exchange::StoreResult stored =
            exchange::storePlants(*dm, reader, *mapping, *plan, true, -1);
        if (stored.stored != kImportRows)
            state.SkipWithError("not every row was stored");

        state.PauseTiming();
        dm.reset();
        db::alias::setPath(QStringLiteral("Zudev"), garden);
        state.ResumeTiming();
    }
    state.counters["rows"] = kImportRows;
}
// The parts of the import: reading the file's records alone, and checking them.
void BM_ReadImportFile(benchmark::State& state) {
    const QString path = importFile(bench::benchGardenFolder());
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        exchange::csv::Reader reader(file);
        reader.start();
        exchange::csv::Record record;
        int records = 0;
        while (reader.next(record))
            ++records;
        state.counters["records"] = records;
    }
}
BENCHMARK(BM_ReadImportFile)->Unit(benchmark::kMillisecond);

void BM_CheckImportFile(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    const QString path = importFile(bench::benchGardenFolder());
    TDM dm;
    openAll(dm);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        exchange::csv::Reader reader(file);
        exchange::csv::Record header;
        reader.start();
        reader.next(header);
        const auto mapping = exchange::mappingFromHeader(header.fields);
        reader.restart();
        const auto plan = exchange::checkPlants(reader, *mapping, dm, -1);
        state.counters["rows"] = plan->accepted;
    }
}
BENCHMARK(BM_CheckImportFile)->Unit(benchmark::kMillisecond);

// The memory a check of a large file takes beyond what the program held before:
// the garden's export repeated to the rows asked for, checked as "Importer planter"
// does before it asks the user, and then stored and undone by a stop at the end.
void BM_LargeFileMemory(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    const QString garden = bench::benchGardenFolder();
    const QString exported = QDir(garden).filePath(QStringLiteral("../plants.csv"));
    TDM dm;
    openAll(dm);
    exchange::exportPlants(*dm.PlanteTable, exported, -1);
    QFile source(exported);
    source.open(QIODevice::ReadOnly);
    const QByteArray all = source.readAll();
    const qsizetype firstRow = all.indexOf('\n') + 1;
    const QString path = QDir(garden).filePath(QStringLiteral("../large.csv"));
    {
        QFile large(path);
        large.open(QIODevice::WriteOnly);
        large.write(all);
        for (int64_t rows = dm.PlanteTable->recordCount(); rows < state.range(0);
             rows += dm.PlanteTable->recordCount())
            large.write(all.constData() + firstRow, all.size() - firstRow);
    }
    struct StopAtTheEnd : exchange::Progress {
        bool proceed(qint64 done, qint64 total) override { return done < total; }
    };
    for (auto _ : state) {
        const double before = bench::statusMegabytes("VmRSS:");
        bench::resetPeakMemory();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        exchange::csv::Reader reader(file);
        exchange::csv::Record header;
        reader.start();
        reader.next(header);
        const auto mapping = exchange::mappingFromHeader(header.fields);
        reader.restart();
        const auto plan = exchange::checkPlants(reader, *mapping, dm, -1);
        state.counters["check_MB"] = bench::statusMegabytes("VmHWM:") - before;
        StopAtTheEnd stop;
        exchange::storePlants(dm, reader, *mapping, *plan, true, -1, &stop);
        state.counters["check_and_store_MB"] = bench::statusMegabytes("VmHWM:") - before;
        state.counters["rows"] = plan->accepted;
        state.counters["file_MB"] = double(file.size()) / 1e6;
    }
    QFile::remove(path);
}
BENCHMARK(BM_LargeFileMemory)
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_ImportPlants)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
