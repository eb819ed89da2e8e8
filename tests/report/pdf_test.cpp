// A laid-out two-page report written as PDF and printed through a printer: the text
// of the file is that of the pages.
#include "report/render.h"
#include "report_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>

namespace {

// A document of two pages with a title, a line on each page and a footer.
report::Document twoPages() {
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
QStringList pdfPages(const QString& path) {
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

class PdfTest : public ReportTest {};

TEST_F(PdfTest, APdfFileHoldsTheTextOfEachPage) {
    const QString path = folder + QStringLiteral("/plants.pdf");
    QString reason;
    ASSERT_TRUE(report::writePdf(twoPages(), path, &reason)) << reason.toStdString();

    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2) << pages.join("|").toStdString();
    EXPECT_TRUE(pages[0].contains("Havens planter"));
    EXPECT_TRUE(pages[0].contains("Rosa canina"));
    EXPECT_TRUE(pages[0].contains("1.234,50"));
    EXPECT_FALSE(pages[0].contains("Tulipa"));
    EXPECT_TRUE(pages[1].contains("Tulipa sylvestris"));
    EXPECT_TRUE(pages[1].contains("2.469,00"));
}

TEST_F(PdfTest, PrintingGivesTheSamePages) {
    const QString path = folder + QStringLiteral("/printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(report::printDocument(twoPages(), printer));
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Rosa canina"));
    EXPECT_TRUE(pages[1].contains("Tulipa sylvestris"));

    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(report::printDocument(twoPages(), printer));
    const QStringList second = pdfPages(path);
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].contains("Tulipa sylvestris"));
}

TEST_F(PdfTest, AFileThatCannotBeWrittenIsReportedWithItsReason) {
    for (const QString& path : {folder + QStringLiteral("/missing/plants.pdf"), folder}) {
        QString reason;
        EXPECT_FALSE(report::writePdf(twoPages(), path, &reason)) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing")));
}

} // namespace
