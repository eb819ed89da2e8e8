/*
 * Backs control tests with real table files, so that what a control shows or stores can be checked
 * against actual rows. SetUp points the alias at a folder named after the running test; makeTable
 * then writes a file there and returns a table that is still closed. The open methods open that
 * table and attach it to its data source, which is where controls get their rows. Until a test
 * calls them, the table pointers are null.
 */
#pragma once

#include "db/alias.h"
#include "db/data_source.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "kit/testing/scripted_dialogs.h"
#include "test_home.h"

#include <QApplication>
#include <QDate>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A fresh data folder under the alias "Zudev" for each test, a plants table and a
// families table in it, and the scripted dialogs service.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = testing_support::makeFolder(QStringLiteral("data-") + name);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
    }

    // Drops a row still being edited when the test ends, so no pending change outlives the test
    // body. A table the test never opened is null and is passed over.
    void TearDown() override {
        for (db::Table* t : {plants.get(), families.get()}) {
            if (t && t->isEditing())
                t->cancel();
        }
    }

    // The same field list and key serve twice, for the file on disk and for the table object, so
    // the two agree. The caller owns the result and has to open it.
    std::unique_ptr<db::Table> makeTable(const QString& file,
                                         const std::vector<db::FieldDef>& fields,
                                         const QStringList& key,
                                         const std::vector<std::vector<QVariant>>& rows) {
        db::TableFile::create(folder + u'/' + file, fields, key, rows);
        auto table = std::make_unique<db::Table>();
        table->setDatabaseName(QStringLiteral("Zudev"));
        table->setTableName(file);
        for (const auto& f : fields)
            table->addField(f);
        table->setPrimaryKey(key);
        return table;
    }

    // Regnr (key), Plantenavn (30), Familie, Plantet, Pris, Planlagt, Notater; rows
    // may leave out the values of the last fields.
    void openPlants(std::vector<std::vector<QVariant>> rows) {
        using db::FieldType;
        // Pads short rows with invalid QVariants: {1, "Rose", "Rosaceae"} gains four. Values past
        // the seventh would be dropped.
        for (auto& row : rows)
            row.resize(7);
        plants = makeTable(QStringLiteral("Planter.db"),
                           {{"Regnr", FieldType::Integer},
                            {"Plantenavn", FieldType::String, 30},
                            {"Familie", FieldType::String},
                            {"Plantet", FieldType::Date},
                            {"Pris", FieldType::Currency},
                            {"Planlagt", FieldType::String},
                            {"Notater", FieldType::Memo}},
                           {"Regnr"}, rows);
        plants->open();
        plantSource.setDataSet(plants.get());
    }

    // Three plants: 1 Rose (Rosaceae), 2 Lilje (Liliaceae), 3 Tulipan (Liliaceae).
    void openThreePlants() {
        // Rose fills every field and has a two-line note; Tulipan leaves the last four empty, so
        // moving between rows covers both cases.
        openPlants({{1, "Rose", "Rosaceae", QDate(2020, 4, 5), 1250000, "Ja", "Rød\nDuftende"},
                    {2, "Lilje", "Liliaceae", QVariant(), QVariant(), "Nej", QVariant()},
                    {3, "Tulipan", "Liliaceae", QVariant(), QVariant(), QVariant(), QVariant()}});
    }

    // The name is the whole key, so the names should differ from one another.
    void openFamilies(const QStringList& names) {
        std::vector<std::vector<QVariant>> rows;
        for (const QString& name : names)
            rows.push_back({name});
        families = makeTable(QStringLiteral("Familie.db"), {{"Familie", db::FieldType::String, 40}},
                             {"Familie"}, rows);
        families->open();
        familySource.setDataSet(families.get());
    }

    // Both readers look at the current row and dereference plants, so openPlants must come first.
    QVariant plantValue(const char* field) const { return plants->fieldByName(field).value(); }
    int currentRegnr() const { return plants->fieldByName("Regnr").asInteger(); }

    QString folder;
    kit::testing::ScriptedDialogsScope dialogs;
    // Declared before the sources, so the tables are destroyed after them. A form in a derived
    // fixture goes earlier still.
    std::unique_ptr<db::Table> plants;
    std::unique_ptr<db::Table> families;
    db::DataSource plantSource;
    db::DataSource familySource;
};
