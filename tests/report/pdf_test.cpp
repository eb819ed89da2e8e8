// A laid-out two-page report written as PDF and printed through a printer: the text
// of the file is that of the pages.
#include "report/render.h"
#include "report_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace {

// Writes the fixture's two-page document to PDF files, straight through writePdf and by way of a
// QPrinter, and reads them back as text with pdfPages. The page count is asserted before a page is
// indexed, since pdfPages returns an empty list when pdftotext fails.
class PdfTest : public ReportTest {};

TEST_F(PdfTest, APdfFileHoldsTheTextOfEachPage) {
    const QString path = folder + QStringLiteral("/plants.pdf");
    QString reason;
    ASSERT_TRUE(report::writePdf(twoPageDocument(), path, &reason)) << reason.toStdString();

    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2) << pages.join("|").toStdString();
    EXPECT_TRUE(pages[0].contains("Havens planter"));
    EXPECT_TRUE(pages[0].contains("Rosa canina"));
    EXPECT_TRUE(pages[0].contains("1.234,50"));
    // The second page's plant must not show up here, which proves that the page break lies between
    // the two.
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

    // Prints again to the same path, so the file read next replaces the two-page one. The range
    // counts from 1: 2 to 2 leaves just the last page.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(report::printDocument(twoPageDocument(), printer));
    const QStringList second = pdfPages(path);
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].contains("Tulipa sylvestris"));
}

TEST_F(PdfTest, AFileThatCannotBeWrittenIsReportedWithItsReason) {
    // Two ways to fail: a file in a folder that does not exist, and a path that is itself a
    // folder.
    for (const QString& path : {folder + QStringLiteral("/missing/plants.pdf"), folder}) {
        QString reason;
        EXPECT_FALSE(report::writePdf(twoPageDocument(), path, &reason)) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
    }
    // The failed write must not have created the missing folder on its way.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing")));
}

} // namespace
