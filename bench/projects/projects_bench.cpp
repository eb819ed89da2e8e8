// The projects window on a garden of 10,000 projects and 50,000 materials, one of
// the projects with 50 materials: opening the window, moving to the next project
// with the materials panel following it, and the project's total of 50 materials.
// Beside each, SQLite's warm in-process answer to the same question on the same
// files (prepared statements, pages cached), as the floor a desktop database meets.
#include "data/dm.h"
#include "db/alias.h"
#include "garden_generator.h"
#include "kit/buttons.h"
#include "kit/label.h"
#include "localize/language_source.h"
#include "projects/have_form.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kProjects = 10000;
constexpr int kMaterials = 50000;
constexpr int kMaterialsOfTheLargeProject = 50;

// A garden of its own (other benchmarks share theirs): project 1 gets the extra
// materials that make it the large project, 50,000 materials in all.
QString projectsGarden() {
    QString base = qEnvironmentVariable("VERDALO_BENCH_DIR");
    if (base.isEmpty())
        base = QStringLiteral("/tmp/verdalo-bench");
    const QString folder = base + QStringLiteral("-projects");
    qputenv("XDG_CONFIG_HOME", (folder + "/home/.config").toLocal8Bit());
    const QString data = folder + QStringLiteral("/Data");
    const int extra = kMaterialsOfTheLargeProject - kMaterials / kProjects;
    if (!QFile::exists(data + "/Zudev.DB")) {
        bench::generateGarden(
            data, {.plants = 1000, .projects = kProjects, .materials = kMaterials - extra});
        db::alias::setPath(QStringLiteral("Zudev"), data);
        TDM dm;
        for (db::Table* t : dm.tablesInOpeningOrder())
            t->open();
        for (int i = 0; i < extra; ++i) {
            dm.MaterialeTable->append();
            dm.MaterialeTable->fieldByName("Materialer")
                .setAsString(QStringLiteral("Sten %1").arg(i));
            dm.MaterialeTable->fieldByName("Antal").setAsInteger(1 + i % 7);
            dm.MaterialeTable->fieldByName("Pris").setAsFloat(12.5 + i);
            dm.MaterialeTable->post();
        }
        dm.closeTables();
    }
    db::alias::setPath(QStringLiteral("Zudev"), data);
    return data;
}

// The data module with every table open, as the main window leaves them, and the
// program's language source with Danish active.
struct Program {
    QString folder = projectsGarden();
    TDM dm;
    TQLanguageSource source;

    Program() {
        for (db::Table* t : dm.tablesInOpeningOrder())
            t->open();
    }
};

Program& program() {
    static Program* p = new Program;
    return *p;
}

// SQLite on the same files, its statements prepared once.
class Sqlite {
public:
    explicit Sqlite(const QString& file) {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Sqlite() {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            qFatal("%s: %s", sql, sqlite3_errmsg(db_));
        statements_.push_back(statement);
        return statement;
    }
    // Steps through every row, reading each column once; returns the rows.
    static int readAll(sqlite3_stmt* statement) {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        sqlite3_reset(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// Opening: the window is made, shown (its size restored, the picture loaded) and
// painted with its project list; closing it is not timed.
void BM_OpenWindow(benchmark::State& state) {
    Program& p = program();
    p.dm.HaveTable->first();
    for (auto _ : state) {
        auto window = std::make_unique<THaveForm>(&p.source);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window->hide();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["projects"] = p.dm.HaveTable->recordCount();
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

// SQLite's answer to what the opened window shows: the current project and the
// first rows of the project list.
void BM_OpenWindow_Sqlite(benchmark::State& state) {
    Sqlite sqlite(program().folder + "/Zudev.DB");
    sqlite3_stmt* list = sqlite.prepare("SELECT * FROM Zudev ORDER BY Regnr LIMIT 15");
    for (auto _ : state)
        benchmark::DoNotOptimize(Sqlite::readAll(list));
}
BENCHMARK(BM_OpenWindow_Sqlite)->Unit(benchmark::kMillisecond);

// A move to the next project with the window open and its materials panel showing:
// the bound edits, both grids and the materials follow, and the window repaints.
void BM_NextProjectWithItsMaterials(benchmark::State& state) {
    Program& p = program();
    THaveForm window(&p.source);
    window.show();
    window.Button5Click();
    QApplication::processEvents();
    db::Table& projects = *p.dm.HaveTable;
    projects.first();
    long materials = 0;
    for (auto _ : state) {
        projects.next();
        if (projects.eof())
            projects.first();
        materials += p.dm.MaterialeTable->recordCount();
        QApplication::processEvents();
    }
    state.counters["materials_per_move"] =
        benchmark::Counter(double(materials), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NextProjectWithItsMaterials)->Unit(benchmark::kMicrosecond);

// SQLite's answer: the next project's row and its materials' rows.
void BM_NextProjectWithItsMaterials_Sqlite(benchmark::State& state) {
    Sqlite projects(program().folder + "/Zudev.DB");
    Sqlite materials(program().folder + "/Materialer.db");
    sqlite3_stmt* next =
        projects.prepare("SELECT * FROM Zudev WHERE Regnr > ? ORDER BY Regnr LIMIT 1");
    sqlite3_stmt* lines =
        materials.prepare("SELECT * FROM Materialer WHERE Regnr = ? AND Arbejdet = ?");
    int regnr = 0;
    for (auto _ : state) {
        sqlite3_bind_int(next, 1, regnr);
        if (sqlite3_step(next) != SQLITE_ROW) {
            sqlite3_reset(next);
            regnr = 0;
            continue;
        }
        regnr = sqlite3_column_int(next, 0);
        const QByteArray name(reinterpret_cast<const char*>(sqlite3_column_text(next, 1)));
        sqlite3_reset(next);
        sqlite3_bind_int(lines, 1, regnr);
        sqlite3_bind_text(lines, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(Sqlite::readAll(lines));
    }
}
BENCHMARK(BM_NextProjectWithItsMaterials_Sqlite)->Unit(benchmark::kMicrosecond);

// The total of the project with 50 materials, as "Gem" in the materials panel
// computes and shows it.
void BM_ShowProjectTotalOf50(benchmark::State& state) {
    Program& p = program();
    p.dm.HaveTable->first(); // project 1, the large one
    THaveForm window(&p.source);
    window.show();
    window.Button5Click();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Button7Click();
        QApplication::processEvents();
    }
    state.counters["materials"] = p.dm.MaterialeTable->recordCount();
    state.SetLabel(window.Label8->caption().toStdString());
}
BENCHMARK(BM_ShowProjectTotalOf50)->Unit(benchmark::kMicrosecond);

// SQLite's answer: the sum of the line totals of that project's materials.
void BM_ShowProjectTotalOf50_Sqlite(benchmark::State& state) {
    Sqlite materials(program().folder + "/Materialer.db");
    sqlite3_stmt* sum = materials.prepare(
        "SELECT sum(Antal * Pris) FROM Materialer WHERE Regnr = 1 AND Arbejdet = ?");
    db::Table& projects = *program().dm.HaveTable;
    projects.locate("Regnr", 1);
    const QByteArray name = projects.fieldByName("Arbejdet").asString().toUtf8();
    sqlite3_bind_text(sum, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    double total = 0;
    for (auto _ : state) {
        if (sqlite3_step(sum) == SQLITE_ROW)
            total = sqlite3_column_double(sum, 0);
        sqlite3_reset(sum);
    }
    state.SetLabel(std::to_string(total));
}
BENCHMARK(BM_ShowProjectTotalOf50_Sqlite)->Unit(benchmark::kMicrosecond);

} // namespace
