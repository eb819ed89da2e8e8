// The overview window on the large garden (100,000 plants unless
// $VERDALO_BENCH_PLANTS says otherwise), as a user meets it: the show step up to
// the end of the first paint at design size, choosing a family with its count, a
// keystroke in the name search that finds nothing, a keystroke that narrows the
// list with "Filtrer", and PageDown in the 23-column grid with its repaint.
//
// The family choice and the keystrokes are compared with SQLite giving the same
// answer in this process, on a warm connection to the same table file, whose
// fields have no index: the counters sqlite_ms and ratio (ours / SQLite; below 1,
// we are faster) print with the results. Targets: show <= 0.3 s; choice with its
// count <= 0.5 x SQLite; keystroke <= 0.5 x SQLite and < 30 ms; a filtering
// keystroke with its count and repaint < 16 ms at 100,000 plants; a page < 16 ms.
#include "kit/buttons.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/edit.h"
#include "kit/label.h"
#include "overview/oversigt_form.h"
#include "overview_program.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <sqlite3.h>

namespace {

// Times are the processor time of this thread: the machine may be busy with other
// work, which would otherwise count against whichever side ran at the time.
struct Clock {
    using time_point = double; // milliseconds
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
};

double millisecondsSince(Clock::time_point start) {
    return Clock::now() - start;
}

// The overview, shown once at its design size for the benchmarks that use it.
TOversigtForm& overview() {
    static TOversigtForm* form = [] {
        auto* f = new TOversigtForm(&program().source);
        f->show();
        kit::setOuterSize(f, TOversigtForm::kDesignSize);
        QApplication::processEvents();
        return f;
    }();
    return *form;
}

// One prepared statement on a connection to the plants table's file, warmed by a
// first run; each run steps it to the end with the value bound.
class SqliteQuery {
public:
    SqliteQuery(const char* sql, const QString& value) {
        const QByteArray path = program().dm.PlanteTable->filePath().toUtf8();
        sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr);
        value_ = value.toUtf8();
        run();
    }
    ~SqliteQuery() {
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    qint64 run() {
        sqlite3_reset(statement_);
        sqlite3_bind_text(statement_, 1, value_.constData(), int(value_.size()), SQLITE_STATIC);
        qint64 result = -1;
        while (sqlite3_step(statement_) == SQLITE_ROW)
            result = sqlite3_column_int64(statement_, 0);
        return result;
    }

    // The mean time of one run over a number of runs, in milliseconds.
    double meanMilliseconds(int runs) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runs; ++i)
            benchmark::DoNotOptimize(run());
        return millisecondsSince(start) / runs;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    QByteArray value_;
};

// Reports SQLite's time for the same answer and our mean time against it.
void compareWithSqlite(benchmark::State& state, double oursTotal, SqliteQuery& sqlite) {
    const double ours = oursTotal / double(state.iterations());
    const double theirs = sqlite.meanMilliseconds(20);
    state.counters["sqlite_ms"] = theirs;
    state.counters["ratio"] = ours / theirs;
}

void BM_ShowStep(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto form = std::make_unique<TOversigtForm>(&p.source);
        form->show();
        form->repaint(); // the first paint, all at once
        state.SetIterationTime(millisecondsSince(start) / 1000);
        form.reset();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowStep)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FamilyChosenWithItsCount(benchmark::State& state) {
    TOversigtForm& form = overview();
    db::Table& plants = *program().dm.PlanteTable;
    form.DBLookupComboBox1->setKeyValue(bench::commonFamily());
    double total = 0;
    for (auto _ : state) {
        plants.setFiltered(false);
        const Clock::time_point start = Clock::now();
        form.DBLookupComboBox1Click();
        const double took = millisecondsSince(start);
        total += took;
        state.SetIterationTime(took / 1000);
    }
    state.counters["plants"] = plants.recordCount();
    SqliteQuery sqlite("SELECT count(*) FROM Planter WHERE Familie = ?", bench::commonFamily());
    if (sqlite.run() != plants.recordCount())
        state.SkipWithError("SQLite counts another number of plants");
    compareWithSqlite(state, total, sqlite);
    form.RadioButton1Click();
}
BENCHMARK(BM_FamilyChosenWithItsCount)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_KeystrokeWithoutAMatch(benchmark::State& state) {
    TOversigtForm& form = overview();
    db::Table& plants = *program().dm.PlanteTable;
    form.RadioButton1Click();
    plants.first();
    form.Edit1->setFocus();
    double total = 0;
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(form.Edit1);
            form.Edit1->setText(QStringLiteral("qz"));
        }
        const Clock::time_point start = Clock::now();
        QTest::keyClick(form.Edit1, 'x'); // "qzx" is in no plant's name
        const double took = millisecondsSince(start);
        total += took;
        state.SetIterationTime(took / 1000);
    }
    if (plants.recNo() != 0)
        state.SkipWithError("the search moved without a match");
    SqliteQuery sqlite("SELECT count(*) FROM Planter WHERE upper(Plantenavn) LIKE ?",
                       QStringLiteral("%QZX%"));
    if (sqlite.run() != 0)
        state.SkipWithError("SQLite finds a plant named with qzx");
    compareWithSqlite(state, total, sqlite);
    state.counters["plants"] = plants.recordCount();
}
BENCHMARK(BM_KeystrokeWithoutAMatch)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Filtrer" on, "ros" in the plant-name search with every plant shown, then "e":
// the list narrowed to the names that hold "rose", the count written and the grid
// painted again.
void BM_FilteringKeystroke(benchmark::State& state) {
    TOversigtForm& form = overview();
    db::Table& plants = *program().dm.PlanteTable;
    form.RadioButton1Click();
    form.CheckBox1->setChecked(true);
    form.Edit1->setFocus();
    double total = 0;
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(form.Edit1);
            form.Edit1->setText(QStringLiteral("ros"));
        }
        plants.setFiltered(false);
        const Clock::time_point start = Clock::now();
        QTest::keyClick(form.Edit1, 'e');
        form.DBGrid1->viewport()->repaint();
        const double took = millisecondsSince(start);
        total += took;
        state.SetIterationTime(took / 1000);
    }
    const int shown = plants.recordCount();
    SqliteQuery sqlite("SELECT count(*) FROM Planter WHERE upper(Plantenavn) LIKE ?",
                       QStringLiteral("%ROSE%"));
    if (sqlite.run() != shown)
        state.SkipWithError("SQLite counts another number of plants");
    if (form.Label6->caption() != QStringLiteral("I alt %1 planter").arg(shown))
        state.SkipWithError("the count does not follow the list");
    compareWithSqlite(state, total, sqlite);
    state.counters["plants"] = shown;
    form.CheckBox1->setChecked(false);
    form.RadioButton1Click();
}
BENCHMARK(BM_FilteringKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PageDownWithRepaint(benchmark::State& state) {
    TOversigtForm& form = overview();
    db::Table& plants = *program().dm.PlanteTable;
    form.RadioButton1Click();
    plants.first();
    kit::DBGrid& grid = *form.DBGrid1;
    grid.setFocus();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QTest::keyClick(&grid, Qt::Key_PageDown);
        grid.viewport()->repaint();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        if (plants.recNo() >= plants.recordCount() - 1)
            plants.first();
    }
    state.counters["columns"] = grid.model()->columnCount();
}
BENCHMARK(BM_PageDownWithRepaint)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
