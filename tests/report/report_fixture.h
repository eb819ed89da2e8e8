#pragma once

#include "db/alias.h"
#include "db/data_source.h"
#include "db/table.h"
#include "db/table_file.h"
#include "report/definition.h"
#include "report/document.h"
#include "test_home.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh data folder under the alias "Zudev", small tables in it, and ways to look
// at laid-out pages.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeFolder(QStringLiteral("data"));
        db::alias::setPath(QStringLiteral("Zudev"), folder);
    }

    // Creates a table file holding `rows` (canonical values) and opens it.
    std::unique_ptr<db::Table> openTable(const QString& file,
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

    // An amount as the engine stores it.
    static QVariant money(double amount) { return qint64(std::llround(amount * db::kMoneyScale)); }

    static std::vector<const report::TextRun*> runsOf(const report::Page& page,
                                                      const QString& item) {
        std::vector<const report::TextRun*> found;
        for (const report::TextRun& run : page.texts)
            if (run.item == item)
                found.push_back(&run);
        return found;
    }

    static const report::TextRun& onlyRun(const report::Page& page, const QString& item) {
        const auto found = runsOf(page, item);
        if (found.size() != 1)
            throw std::runtime_error("expected one text of " + item.toStdString() + ", found " +
                                     std::to_string(found.size()));
        return *found.front();
    }

    static QStringList bandNames(const report::Page& page) {
        QStringList names;
        for (const report::PlacedBand& band : page.bands)
            names << band.name;
        return names;
    }

    static QStringList texts(const report::Page& page, const QString& item) {
        QStringList out;
        for (const report::TextRun* run : runsOf(page, item))
            out << run->text;
        return out;
    }

    QString folder;
};
