#pragma once

// A data folder whose tables hold rows written straight into their files before the
// data module opens them: many rows without a post (and its sync) for each.
#include "data/data_folder.h"
#include "data/dm.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/sqlite/table_file.h"
#include "test_home.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace testing_support {

// The rows of one table of the data folder, in its schema's order, fields set by name.
class SeedRows {
public:
    explicit SeedRows(const char* table)
        : schema_(data::schemaOf(QLatin1String(table))) {
        for (const db::FieldDef& f : schema_.fields)
            if (!f.calculated)
                stored_.push_back(f);
    }
    SeedRows& row() {
        rows_.emplace_back(stored_.size());
        return *this;
    }
    // An invalid date leaves the field empty.
    SeedRows& set(const char* field, const QVariant& value) {
        const bool noDate = value.metaType().id() == QMetaType::QDate && !value.toDate().isValid();
        for (std::size_t i = 0; i < stored_.size(); ++i)
            if (stored_[i].name == QLatin1String(field))
                rows_.back()[i] = noDate ? QVariant() : value;
        return *this;
    }
    static QVariant money(double amount) { return qint64(std::llround(amount * db::kMoneyScale)); }
    void create(const QString& folder) const {
        db::TableFile::create(folder + u'/' + schema_.fileName, stored_, schema_.primaryKey, rows_);
    }

private:
    const data::TableSchema& schema_;
    std::vector<db::FieldDef> stored_;
    std::vector<std::vector<QVariant>> rows_;
};

// A fresh folder per test for the seeded tables; openDataModule() then adds the
// other tables with their starting contents and opens them all under "Zudev".
class SeededDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = makeFolder(QStringLiteral("data-") + QString::fromUtf8(test->name()));
    }

    void openDataModule() {
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        dm = std::make_unique<TDM>();
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();
        dm->openJournalTables();
    }

    QString folder;
    std::unique_ptr<TDM> dm;
};

} // namespace testing_support
