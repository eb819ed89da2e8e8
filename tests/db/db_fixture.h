#pragma once

#include "db/access.h"
#include "db/alias.h"
#include "db/data_source.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "test_home.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

// The first value of an SQL query, read straight from a table file as another
// program would; empty when there is none.
inline QString queryFile(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// Runs SQL on a table file as another tool would, making the file when it is missing.
inline void runSql(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A fresh data folder under the alias "Zudev" for each test, and small tables in it.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeFolder(QStringLiteral("data"));
        // Each test starts from its own alias file, whatever a test before left there.
        QFile::remove(db::alias::aliasFilePath());
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    }

    QString pathOf(const QString& file) const { return folder + QLatin1Char('/') + file; }

    // Creates a table file and an unopened table object with the same fields.
    std::unique_ptr<db::Table> makeTable(const QString& file,
                                         const std::vector<db::FieldDef>& fields,
                                         const QStringList& key = {},
                                         const std::vector<std::vector<QVariant>>& rows = {}) {
        std::vector<db::FieldDef> stored;
        for (const auto& f : fields)
            if (!f.calculated)
                stored.push_back(f);
        db::TableFile::create(pathOf(file), stored, key, rows);
        return tableObject(file, fields, key);
    }

    // An unopened table object on an existing file.
    static std::unique_ptr<db::Table> tableObject(const QString& file,
                                                  const std::vector<db::FieldDef>& fields,
                                                  const QStringList& key) {
        auto table = std::make_unique<db::Table>();
        table->setDatabaseName(QStringLiteral("Zudev"));
        table->setTableName(file);
        for (const auto& f : fields)
            table->addField(f);
        table->setPrimaryKey(key);
        return table;
    }

    // A plants-like table: Regnr key, a name, a family, a date, an amount and notes.
    static std::vector<db::FieldDef> plantFields() {
        using db::FieldType;
        return {{"Regnr", FieldType::Integer},  {"Plantenavn", FieldType::String, 40},
                {"Familie", FieldType::String}, {"Plantet", FieldType::Date},
                {"Pris", FieldType::Float},     {"Notater", FieldType::Memo}};
    }
    std::unique_ptr<db::Table> makePlants(const std::vector<std::vector<QVariant>>& rows = {}) {
        return makeTable(QStringLiteral("Planter.db"), plantFields(), {"Regnr"}, rows);
    }

    static std::vector<int> column(db::Table& t, const char* field) {
        std::vector<int> out;
        t.first();
        while (!t.eof()) {
            out.push_back(t.fieldByName(field).asInteger());
            t.next();
        }
        return out;
    }

    static QStringList texts(db::Table& t, const char* field) {
        QStringList out;
        t.first();
        while (!t.eof()) {
            out << t.fieldByName(field).asString();
            t.next();
        }
        return out;
    }

    QString folder;
};

// Records what a bound control would be told.
class RecordingLink : public db::DataLink {
public:
    void activeChanged() override { events << "active"; }
    void dataSetChanged() override { events << "dataset"; }
    void recordMoved() override { events << "moved"; }
    void recordChanged(db::Field* f) override { events << "field:" + (f ? f->fieldName() : "*"); }
    void stateChanged() override { events << "state"; }
    void updateData() override {
        events << "update";
        if (onUpdate)
            onUpdate();
    }
    std::function<void()> onUpdate;
    QStringList events;
};
