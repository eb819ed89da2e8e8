#pragma once

#include "db/alias.h"
#include "db/data_source.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "report/definition.h"
#include "report/document.h"
#include "report_pages.h"
#include "test_home.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

// A fresh data folder under the alias "Zudev" and small tables in it.
using testing_support::bandNames;
using testing_support::onlyRun;
using testing_support::runsOf;
using testing_support::texts;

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

    QString folder;
};

// A document of two pages with a title, a line on each page and a footer.
inline report::Document twoPageDocument() {
    report::Document doc;
    doc.title = QStringLiteral("Havens planter");
    doc.paper = QSizeF(210, 297);
    doc.margins = QMarginsF(10, 10, 10, 10);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    QFont big(font);
    big.setPointSize(18);
    big.setBold(true);
    doc.pages.resize(2);
    doc.pages[0].fills.push_back({QRectF(10, 26.7, 190, 6.1), Qt::lightGray});
    doc.pages[0].texts.push_back(
        {QRectF(10, 11.3, 190, 8), QPointF(70, 18), "Havens planter", big, Qt::darkBlue, "T"});
    doc.pages[0].texts.push_back(
        {QRectF(12.6, 34, 36, 4), QPointF(12.6, 37), "Rosa canina", font, Qt::black, "N"});
    doc.pages[0].texts.push_back(
        {QRectF(182, 281, 13, 4), QPointF(182, 284), "1.234,50", font, Qt::black, "S"});
    doc.pages[1].texts.push_back(
        {QRectF(12.6, 18, 36, 4), QPointF(12.6, 21), "Tulipa sylvestris", font, Qt::black, "N"});
    doc.pages[1].texts.push_back(
        {QRectF(182, 281, 13, 4), QPointF(182, 284), "2.469,00", font, Qt::black, "S"});
    return doc;
}

// The text of every page of a PDF file, split at the page breaks.
inline QStringList pdfPages(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
