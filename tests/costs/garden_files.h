#pragma once

// A data folder whose plants, projects and materials are written into their table
// files as another tool would write them (any value of any kind), before the data
// module opens them; and SQLite's own answers over the same files.
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "test_home.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace costs_testing {

// Rows as SQL value lists, in the column order of the insert below.
struct GardenRows {
    // (Regnr, Plantenavn, Familie, Erhvervet_fra, Plantet, Pris)
    QStringList plants;
    // (Regnr, Arbejdet, Datostart, Datoslut, Pris)
    QStringList projects;
    // (Regnr, Arbejdet, Materialer, Antal, Pris, Forhandler)
    QStringList materials;
};

// An SQLite connection on the data folder with its three tables attached as
// plants, projects and materials.
class GardenSql {
public:
    explicit GardenSql(const QString& folder) {
        EXPECT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        attach(folder, "Planter.db", "plants");
        attach(folder, "Zudev.DB", "projects");
        attach(folder, "Materialer.db", "materials");
    }
    ~GardenSql() { sqlite3_close(db_); }
    GardenSql(const GardenSql&) = delete;
    GardenSql& operator=(const GardenSql&) = delete;

    void exec(const QString& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "") << "\n"
            << sql.toStdString();
    }

    // Every row of a query, its columns as text joined by "|".
    QStringList rows(const QString& sql) {
        QStringList out;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_) << "\n"
            << sql.toStdString();
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                columns << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            out << columns.join(u'|');
        }
        sqlite3_finalize(stmt);
        return out;
    }

    // The table inside a table file (named after the file).
    static QString tableOf(const char* schema, const char* file) {
        return QStringLiteral("%1.\"%2\"")
            .arg(QLatin1String(schema), QString::fromLatin1(file).section(u'.', 0, 0));
    }

private:
    void attach(const QString& folder, const char* file, const char* schema) {
        exec(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                 .arg(QDir(folder).filePath(QLatin1String(file)), QLatin1String(schema)));
    }

    sqlite3* db_ = nullptr;
};

// A fresh data folder per test, filled with the rows given, and the data module
// with every table open on it.
class GardenFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = testing_support::makeFolder(QStringLiteral("data-") +
                                             QString::fromUtf8(test->name()).replace(u'/', u'-'));
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
    }

    void plant(const GardenRows& garden) {
        GardenSql sql(folder);
        insert(sql, "plants", "Planter.db",
               "Regnr, Plantenavn, Familie, Erhvervet_fra, Plantet, Pris", garden.plants);
        insert(sql, "projects", "Zudev.DB", "Regnr, Arbejdet, Datostart, Datoslut, Pris",
               garden.projects);
        insert(sql, "materials", "Materialer.db",
               "Regnr, Arbejdet, Materialer, Antal, Pris, Forhandler", garden.materials);
    }

    void openDataModule() {
        dm = std::make_unique<TDM>();
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();
    }

    QString folder;
    std::unique_ptr<TDM> dm;

private:
    static void insert(GardenSql& sql, const char* schema, const char* file, const char* columns,
                       const QStringList& rows) {
        for (const QString& row : rows)
            sql.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(GardenSql::tableOf(schema, file), QLatin1String(columns), row));
    }
};

} // namespace costs_testing
