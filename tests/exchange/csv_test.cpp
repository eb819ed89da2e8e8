// Comma-separated files: what is written reads back the same, and files of other
// programs read as those programs meant them.
#include "exchange/csv.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so compare with
// expected contents to prove that it exists.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Csv, WrittenRecordsReadBackFieldForField) {
    // Both separators are here because the same values are written with each. "two\r\nlines" holds
    // the record ending itself, and "=1+1" and "-5" must come back with nothing put before them.
    const QStringList awkward{
        "plain",    "with;semicolon", "with,comma", "say \"hi\"",      "two\r\nlines", "lone\nfeed",
        " leading", "trailing ",      "",           "Æbletræ ø å ü ß", "=1+1",         "\"",
        "-5",
    };
    for (QChar separator : {u';', u','}) {
        const QString path = QDir(testing_support::makeFolder("csv-roundtrip"))
                                 .filePath(QString(separator) + ".csv");
        csv::Writer writer(path, separator);
        ASSERT_TRUE(writer.open());
        writer.writeRecord({"Header A", "Header B"});
        // The second field shows that a value neither spills into its neighbour nor swallows it.
        for (const QString& value : awkward)
            writer.writeRecord({value, "after"});
        // The file must be read after the commit; until then the target path does not hold the new
        // records.
        ASSERT_TRUE(writer.commit());

        const QByteArray bytes = fileBytes(path);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The reader is not told the separator; it has to find the one that was written.
        const csv::Document doc = csv::read(bytes);
        EXPECT_EQ(doc.separator, separator);
        ASSERT_EQ(doc.records.size(), std::size_t(awkward.size() + 1));
        for (qsizetype i = 0; i < awkward.size(); ++i) {
            EXPECT_EQ(doc.records[i + 1].fields, (QStringList{awkward[i], "after"}))
                << awkward[i].toStdString();
            EXPECT_FALSE(doc.records[i + 1].unterminated);
        }
    }
}

TEST(Csv, RecordsKnowTheLineTheyStartOn) {
    const csv::Document doc = csv::read("a;b\n1;\"x\ny\"\r\n2;z\r3;w");
    ASSERT_EQ(doc.records.size(), 4u);
    EXPECT_EQ(doc.records[1].line, 2);
    EXPECT_EQ(doc.records[1].fields, (QStringList{"1", "x\ny"}));
    EXPECT_EQ(doc.records[2].line, 4);
    EXPECT_EQ(doc.records[3].line, 5);
}

TEST(Csv, ReadsTheSeparatorAndCodingOfOtherPrograms) {
    // The first header holds a semicolon inside quotes, which must not count as a separator. In
    // the last case the byte F8 is not valid UTF-8, so the text has to be read as Windows-1252;
    // its literal is split because the "d" would otherwise be taken into the hex escape.
    const struct {
        const char* what;
        QByteArray bytes;
        QChar separator;
        QStringList second;
    } cases[] = {
        {"comma, no byte-order mark",
         "Name,\"Latin; name\"\n\"Rose, red\",Rosa\n",
         u',',
         {"Rose, red", "Rosa"}},
        {"semicolon with a comma inside", "Navn;Pris\nRose;12,50\n", u';', {"Rose", "12,50"}},
        {"tab", "Name\tCount\nRose\t3\n", u'\t', {"Rose", "3"}},
        {"Windows-1252",
         "Navn;Familie\nR\xF8"
         "d rose;Rosaceae\n",
         u';',
         {QString::fromUtf8("Rød rose"), "Rosaceae"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const csv::Document doc = csv::read(c.bytes);
        EXPECT_EQ(doc.separator, c.separator);
        ASSERT_EQ(doc.records.size(), 2u);
        EXPECT_EQ(doc.records[1].fields, c.second);
    }
}

TEST(Csv, AQuoteLeftOpenMarksItsRecord) {
    // The open quote takes in the rest of the file, so the line "2;3" is no record of its own and
    // the count is 2, not 3.
    const csv::Document doc = csv::read("a;b\n1;\"never closed\n2;3\n");
    ASSERT_EQ(doc.records.size(), 2u);
    EXPECT_TRUE(doc.records[1].unterminated);
}

TEST(Csv, AFileThatCannotBeWrittenLeavesNothingBehind) {
    const QString folder = testing_support::makeFolder("csv-fail");
    const QString existing = QDir(folder).filePath("old.csv");
    {
        // The block closes the file, so its contents are on disk before a writer is opened on the
        // same path.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    // A target whose folder does not exist cannot even be started.
    csv::Writer missing(QDir(folder).filePath("no/such/folder/x.csv"), u';');
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.errorString().isEmpty());

    // A writer that never commits leaves the old file as it was and no temporary file.
    {
        // The end of this block destroys the writer without a commit, which is the case under
        // test.
        csv::Writer unfinished(existing, u';');
        ASSERT_TRUE(unfinished.open());
        unfinished.writeRecord({"new"});
    }
    EXPECT_EQ(fileBytes(existing), "old contents");
    // A leftover temporary file in the folder would show up in this listing.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"old.csv"});
}
