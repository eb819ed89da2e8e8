// Comma-separated files: what is written reads back the same, and files of other
// programs read as those programs meant them.
#include "exchange/csv.h"
#include "test_home.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a caller must
// expect some content to notice a missing file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Csv, WrittenRecordsReadBackFieldForField) {
    const QStringList awkward{
        "plain",    "with;semicolon", "with,comma", "say \"hi\"",      "two\r\nlines", "lone\nfeed",
        " leading", "trailing ",      "",           "Æbletræ ø å ü ß", "=1+1",         "\"",
        "-5",
    };
    // Each separator gets its own file. With ';' the text with;semicolon needs quoting and
    // with,comma does not; with ',' it is the other way round.
    for (QChar separator : {u';', u','}) {
        const QString path = QDir(testing_support::makeFolder("csv-roundtrip"))
                                 .filePath(QString(separator) + ".csv");
        csv::Writer writer(path, separator);
        ASSERT_TRUE(writer.open());
        writer.writeRecord({"Header A", "Header B"});
        // The second field shows that the first ended in the right place: with;semicolon left
        // unquoted in a ';' file would give three fields.
        for (const QString& value : awkward)
            writer.writeRecord({value, "after"});
        ASSERT_TRUE(writer.commit());

        const QByteArray bytes = fileBytes(path);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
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

namespace {

// Writes the byte-order mark and then each 16-bit unit, low or high byte first. Units are not
// checked or paired, which lets the test below put in a lone surrogate.
QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace

TEST(Csv, ReadsTheSeparatorAndCodingOfOtherPrograms) {
    using E = csv::Encoding;
    const QString rose = QString::fromUtf8("Navn\tFamilie\r\nRød rose\tRosaceae\r\n");
    // In the comma case the semicolon stands inside quotes and must not count as the separator.
    // The Windows-1252 bytes cannot be UTF-8, where F8 never occurs, so the coding can be told
    // without a mark. Literals are split after a hex escape because the d that follows would be
    // read as one more hex digit.
    const struct {
        const char* what;
        QByteArray bytes;
        QChar separator;
        QStringList second;
        E encoding;
        bool marked;
    } cases[] = {
        {"comma, no byte-order mark",
         "Name,\"Latin; name\"\n\"Rose, red\",Rosa\n",
         u',',
         {"Rose, red", "Rosa"},
         E::Utf8,
         false},
        {"semicolon with a comma inside",
         "Navn;Pris\nRose;12,50\n",
         u';',
         {"Rose", "12,50"},
         E::Utf8,
         false},
        {"tab", "Name\tCount\nRose\t3\n", u'\t', {"Rose", "3"}, E::Utf8, false},
        {"Windows-1252",
         "Navn;Familie\nR\xF8"
         "d rose;Rosaceae\n",
         u';',
         {QString::fromUtf8("Rød rose"), "Rosaceae"},
         E::Windows1252,
         false},
        {"UTF-8 without a mark",
         "Navn;Familie\nR\xC3\xB8"
         "d rose;Rosaceae\n",
         u';',
         {QString::fromUtf8("Rød rose"), "Rosaceae"},
         E::Utf8,
         false},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBFNavn;Familie\nR\xC3\xB8"
         "d rose;Rosaceae\n",
         u';',
         {QString::fromUtf8("Rød rose"), "Rosaceae"},
         E::Utf8,
         true},
        // As spreadsheet programs save "Unicode text".
        {"UTF-16, little-endian",
         utf16(rose, true),
         u'\t',
         {QString::fromUtf8("Rød rose"), "Rosaceae"},
         E::Utf16LittleEndian,
         true},
        {"UTF-16, big-endian",
         utf16(rose, false),
         u'\t',
         {QString::fromUtf8("Rød rose"), "Rosaceae"},
         E::Utf16BigEndian,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const csv::Document doc = csv::read(c.bytes);
        EXPECT_EQ(doc.separator, c.separator);
        EXPECT_EQ(doc.encoding, c.encoding);
        EXPECT_EQ(doc.encodingMarked, c.marked);
        EXPECT_FALSE(doc.undecodable);
        ASSERT_EQ(doc.records.size(), 2u);
        EXPECT_EQ(doc.records[1].fields, c.second);
    }
    // A file marked as UTF-16 that is not (a lone surrogate, a byte left over) says so.
    for (const QByteArray& bytes : std::initializer_list<QByteArray>{
             utf16(QStringLiteral("a;b\r\n") + QChar(0xD800) + u'x', true),
             utf16("a;b\r\nc", false) + 'd'}) {
        // The first input has D800 followed by an x instead of a low surrogate, the second an odd
        // number of bytes. They have opposite byte orders, yet encodingName gives the same name
        // for both.
        const csv::Document doc = csv::read(bytes);
        EXPECT_EQ(csv::encodingName(doc.encoding), "UTF-16");
        EXPECT_TRUE(doc.undecodable);
    }
}

TEST(Csv, TextsThatLookLikeFormulasAreWrittenAsTextAndReadBack) {
    // A text gets one apostrophe in front when it begins with =, +, - or @, also when apostrophes
    // of its own come before that sign. Otherwise '=ikke would be written unchanged and read back
    // as =ikke. 'apostrof has no such sign after its apostrophe and stays as it is.
    const struct {
        QString text;
        QString cell;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"+45 12 34 56 78", "'+45 12 34 56 78"},
        {"-30 cm", "'-30 cm"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"'=ikke", "''=ikke"},
        {"''-", "'''-"},
        // Nothing to guard.
        {"'apostrof", "'apostrof"},
        {"''", "''"},
        {"a=b", "a=b"},
        {" =1", " =1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(csv::textCell(c.text), c.cell);
        EXPECT_EQ(csv::fromTextCell(c.cell), c.text);
    }
}

TEST(Csv, AQuoteLeftOpenMarksItsRecord) {
    const csv::Document doc = csv::read("a;b\n1;\"never closed\n2;3\n");
    ASSERT_EQ(doc.records.size(), 2u);
    EXPECT_TRUE(doc.records[1].unterminated);
}

TEST(Csv, AFileThatCannotBeWrittenLeavesNothingBehind) {
    const QString folder = testing_support::makeFolder("csv-fail");
    const QString existing = QDir(folder).filePath("old.csv");
    {
        // The inner block closes the file, so its contents are written out before a writer meets
        // it.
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
        // The block ends without commit(), so the writer's destructor has run before the folder is
        // checked.
        csv::Writer unfinished(existing, u';');
        ASSERT_TRUE(unfinished.open());
        unfinished.writeRecord({"new"});
    }
    EXPECT_EQ(fileBytes(existing), "old contents");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"old.csv"});
}

TEST(CsvReader, ReadingInSmallPartsGivesTheRecordsOfReadingAtOnce) {
    // Every place where a part may end: inside a line break, a doubled quote, a
    // character of several bytes, a surrogate pair of UTF-16, a field at the end.
    QByteArray utf16("\xFF\xFE");
    // This array hides the helper function of the same name. The flower lies outside the 16-bit
    // range, so it is two QChars and a part may end between them.
    for (QChar c : QString::fromUtf8("a;\"b\r\nc\";\U0001F33B\r\nx;\"\"\"y\"\"\"\r\n"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const QByteArray cases[] = {
        "\xEF\xBB\xBFPlantenavn;Antal\r\nRose;1\r\nTulipan;\"2\r\n3\"\r\n",
        "a;\"b \"\"c\"\" d\";e\r\n\r\n;;\r\nlast;field;",
        "a,b\rc,\"d\re\"\rf,g",
        "R\xC3\xB8n;\xE2\x82\xAC"
        "5\nB\xC3\xB8g;\"\xC3\xA6\"x\n",
        "a;\"never closed\nb;c\n",
        "only",
        "t\xF8j;n\xE6r\r\n", // Windows-1252
        utf16,
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        const csv::Document whole = csv::read(bytes);
        // A part of 1 byte ends at every possible place, while 64 takes in each of these inputs
        // whole.
        for (qint64 part : {1, 2, 3, 5, 64}) {
            SCOPED_TRACE(part);
            QBuffer buffer;
            // setData() does nothing on an open buffer, so it comes before open().
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            csv::Reader reader(buffer, part);
            ASSERT_TRUE(reader.start());
            EXPECT_EQ(reader.separator(), whole.separator);
            EXPECT_EQ(reader.encoding(), whole.encoding);
            std::vector<csv::Record> records;
            // One Record object is refilled by each next() and copied into the list, so fields
            // left over from the record before would show up in the comparison.
            for (csv::Record record; reader.next(record);)
                records.push_back(record);
            ASSERT_EQ(records.size(), whole.records.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                EXPECT_EQ(records[i].fields, whole.records[i].fields);
                EXPECT_EQ(records[i].line, whole.records[i].line);
                EXPECT_EQ(records[i].unterminated, whole.records[i].unterminated);
            }
            // Read again from the start: the same bytes, the same fingerprint.
            const size_t fingerprint = reader.fingerprint();
            ASSERT_TRUE(reader.restart());
            // The empty loop reads to the end, since the first fingerprint was also taken after
            // the last record; both then cover the same bytes.
            for (csv::Record record; reader.next(record);) {
            }
            EXPECT_EQ(reader.fingerprint(), fingerprint);
        }
    }
}
