// A laid-out two-page report written as PDF and printed through a printer: the text
// of the file is that of the pages.
#include "kit/fonts.h"
#include "report/layout.h"
#include "report/render.h"
#include "report_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace {

// Writes documents with report::writePdf and report::printDocument, then reads the file back
// through pdftotext and compares the words page by page. The documents come ready-made from
// twoPageDocument or, for the overlong word, from report::layout over a real table. The tests work
// in the folder that ReportTest::SetUp makes, and the later ones cover saves that fail or are
// stopped.
class PdfTest : public ReportTest {};

TEST_F(PdfTest, APdfFileHoldsTheTextOfEachPage) {
    const QString path = folder + QStringLiteral("/plants.pdf");
    QString reason;
    ASSERT_TRUE(report::writePdf(twoPageDocument(), path, &reason)) << reason.toStdString();

    const QStringList pages = pdfPages(path);
    // pdfPages gives an empty list when pdftotext fails or needs over 30 seconds, so the size is
    // asserted before a page is indexed.
    ASSERT_EQ(pages.size(), 2) << pages.join("|").toStdString();
    EXPECT_TRUE(pages[0].contains("Havens planter"));
    EXPECT_TRUE(pages[0].contains("Rosa canina"));
    EXPECT_TRUE(pages[0].contains("1.234,50"));
    // Tulipa stands on page two alone, so its absence here shows that the pages are not run
    // together.
    EXPECT_FALSE(pages[0].contains("Tulipa"));
    EXPECT_TRUE(pages[1].contains("Tulipa sylvestris"));
    EXPECT_TRUE(pages[1].contains("2.469,00"));
}

TEST_F(PdfTest, PrintingGivesTheSamePages) {
    const QString path = folder + QStringLiteral("/printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(report::printDocument(twoPageDocument(), printer));
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Rosa canina"));
    EXPECT_TRUE(pages[1].contains("Tulipa sylvestris"));

    // The same printer now prints to the same path with a range counted from 1: from 2 to 2 is one
    // page, which must replace the two of the first run.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(report::printDocument(twoPageDocument(), printer));
    const QStringList second = pdfPages(path);
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].contains("Tulipa sylvestris"));
}

// A word wider than its column: the file's text holds the letters the page shows
// and then the next column, not the rest of the word hidden under it.
TEST_F(PdfTest, TheTextOfAFileHoldsWhatThePageShowsOfAWordWiderThanItsColumn) {
    const QString word = QStringLiteral("Rhododendronhybridernesfarvestrålendeblomster");
    auto plants = openTable(QStringLiteral("Planter.db"),
                            {{"Regnr", db::FieldType::Integer},
                             {"Plantenavn", db::FieldType::String},
                             {"Familie", db::FieldType::String}},
                            {"Regnr"}, {{1, word, QStringLiteral("Ericaceae")}});
    // openTable creates the file and sets up the table but leaves it closed, so it is opened here
    // before the layout.
    plants->open();
    report::Report r;
    r.font = kit::designFont(QStringLiteral("Arial"), 8);
    auto& detail = r.addBand(report::BandKind::Detail, QStringLiteral("Detail"), 6.6);
    detail.dataSet = plants.get();
    // The name's box ends at 2.6 + 36.0 = 38.6 mm and the family's starts at 41.0 mm, so an uncut
    // word would run under the family.
    r.addField(detail, QStringLiteral("Name"), 2.6, 1.3, 36.0, 4.0, QStringLiteral("Plantenavn"));
    r.addField(detail, QStringLiteral("Family"), 41.0, 1.3, 29.4, 4.0, QStringLiteral("Familie"));
    const report::Document doc = report::layout(r);

    const QString path = folder + QStringLiteral("/plants.pdf");
    ASSERT_TRUE(report::writePdf(doc, path));
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    // simplified() folds the padding of pdftotext's -layout into single spaces. The word has no
    // space of its own, so two parts remain: the cut name and the family.
    const QStringList words = pages[0].simplified().split(u' ');
    ASSERT_EQ(words.size(), 2) << pages[0].toStdString();
    EXPECT_TRUE(word.startsWith(words[0]) && words[0].size() < word.size())
        << words[0].toStdString();
    // The laid-out run must already hold the shortened text, so file and layout agree to the
    // letter.
    EXPECT_EQ(words[0], onlyRun(doc.pages.at(0), "Name").text);
    EXPECT_EQ(words[1], QStringLiteral("Ericaceae"));
}

TEST_F(PdfTest, AFileThatCannotBeWrittenIsReportedWithItsReason) {
    // Two ways to fail: the folder of the file does not exist, or the path is itself a folder.
    for (const QString& path : {folder + QStringLiteral("/missing/plants.pdf"), folder}) {
        QString reason;
        EXPECT_FALSE(report::writePdf(twoPageDocument(), path, &reason)) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing")));
}

// Saving goes a page at a time and tells its progress; stopped half-way, it leaves
// an existing file as it was.
TEST_F(PdfTest, ACancelledSaveLeavesTheFileAsItWas) {
    const QString path = folder + QStringLiteral("/plants.pdf");
    {
        // The inner block closes the file, so its content is on disk before writePdf starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the list of last year");
    }
    report::FixedPages pages(twoPageDocument());
    std::vector<std::pair<int, bool>> told;
    // Returning false stops the save. One entry, {1, true}, means it was asked once, after page 1,
    // with the count of 2 already known as final.
    const auto stopAfterFirst = [&](int done, int known, bool complete) {
        told.emplace_back(done, complete && known == 2);
        return false;
    };
    EXPECT_EQ(report::writePdf(pages, path, nullptr, stopAfterFirst), report::Outcome::Cancelled);
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{1, true}}));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the list of last year"));
    kept.close();

    // goOn appends to the same list, which must be empty for the two entries below to mean one
    // call a page.
    told.clear();
    const auto goOn = [&](int done, int, bool) {
        told.emplace_back(done, true);
        return true;
    };
    EXPECT_EQ(report::writePdf(pages, path, nullptr, goOn), report::Outcome::Done);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(pdfPages(path).size(), 2);
}

} // namespace
