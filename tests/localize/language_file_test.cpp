// Reading and writing language files: trimming, comments, letter case, repeated
// sections and keys, line ends, the byte encoding and the written layout.
#include "localize/language_file.h"
#include "localize/win1252.h"
#include "qt_printers.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <gtest/gtest.h>

namespace {

// Gives each test a folder from makeFolder and raw byte access to the files in it. Expected
// layouts are compared as exact bytes, so the line ends, quotes and encoding that TQLanguageFile
// would hide from a reader are checked too.
class LanguageFileTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing_support::makeFolder("language_file"); }

    QString path(const QString& name = QStringLiteral("Test.lng")) const {
        return QDir(dir_).filePath(name);
    }
    // Opening with WriteOnly truncates, so a second call in one test replaces the earlier file.
    // The QFile closes on return, so the bytes are on disk before a TQLanguageFile opens the path.
    // A failed ASSERT_TRUE leaves this helper but does not stop the calling test.
    void writeBytes(const QByteArray& bytes, const QString& name = QStringLiteral("Test.lng")) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty bytes, so compare with a non-empty expectation
    // where existence matters. ASSERT macros need a void function and cannot be used here.
    QByteArray readBytes(const QString& name = QStringLiteral("Test.lng")) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString dir_;
};

// The list starts with a stale line, so each comparison also proves that ReadSectionValues
// replaces the list's contents instead of appending, even for a section that is missing.
QStringList sectionValues(const TQLanguageFile& file, const QString& section) {
    QStringList list{"stale=line"};
    file.ReadSectionValues(section, list);
    return list;
}

} // namespace

TEST_F(LanguageFileTest, ReadsWithTrimmingCommentsAndLetterCase) {
    // Spaces and tabs around section names, keys and values are trimmed, then one pair of quotes
    // is taken off. A key ends at the first equals sign, so Button1.Hint="a=b" gives the value
    // a=b. Lines before the first section header belong to no section.
    writeBytes("ignored=before any section\r\n"
               "  [ HovedForm ]  \r\n"
               "; a comment=not a key\r\n"
               "\t Caption =  \"Verdalo\"  \r\n"
               "\r\n"
               "Label1.Caption=Plain text\r\n"
               "a line without equals\r\n"
               "Button1.Hint=\"a=b\"\r\n");
    TQLanguageFile file(path());
    EXPECT_EQ(file.ReadString("HovedForm", "Caption", "-"), "Verdalo");
    EXPECT_EQ(file.ReadString("hovedform", "CAPTION", "-"), "Verdalo");
    EXPECT_EQ(file.ReadString("HovedForm", "label1.caption", "-"), "Plain text");
    EXPECT_EQ(file.ReadString("HovedForm", "Button1.Hint", "-"), "a=b");
    EXPECT_EQ(file.ReadString("HovedForm", "; a comment", "-"), "-");
    EXPECT_EQ(file.ReadString("HovedForm", "ignored", "-"), "-");
    EXPECT_EQ(file.ReadString("HovedForm", "a line without equals", "-"), "-");
    EXPECT_EQ(file.ReadString("Missing", "Caption", "-"), "-");
    // The list keeps the file's order and spelling of the keys, and skips the comment, the blank
    // line and the line without equals.
    EXPECT_EQ(sectionValues(file, "HOVEDFORM"),
              QStringList({"Caption=Verdalo", "Label1.Caption=Plain text", "Button1.Hint=a=b"}));
}

TEST_F(LanguageFileTest, AcceptsEveryLineEnd) {
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        writeBytes("[RegForm]" + end + "Caption=\"Plants\"" + end + "Label1.Caption=\"Name\"" +
                   end);
        // The same two entries must come out for each line end, including a lone carriage return.
        // The hex digits in the failure message tell which of the three was in use.
        TQLanguageFile file(path());
        EXPECT_EQ(sectionValues(file, "RegForm"),
                  QStringList({"Caption=Plants", "Label1.Caption=Name"}))
            << end.toHex().toStdString();
    }
}

TEST_F(LanguageFileTest, LaterSectionsAndKeysWin) {
    // Sections of the same name are not merged. The last one, found with case ignored, hides the
    // earlier one completely, so Caption from [HovedForm] gives the default while Label1.Caption
    // from [hovedform] is found.
    writeBytes("[HovedForm]\r\n"
               "Caption=\"First\"\r\n"
               "Hint=\"Hint one\"\r\n"
               "caption=\"Second\"\r\n"
               "[Other]\r\n"
               "Caption=\"Other\"\r\n"
               "[hovedform]\r\n"
               "Label1.Caption=\"Later section\"\r\n");
    TQLanguageFile file(path());
    EXPECT_EQ(file.ReadString("HovedForm", "Label1.Caption", "-"), "Later section");
    EXPECT_EQ(file.ReadString("HovedForm", "Caption", "-"), "-"); // only in the earlier one
    EXPECT_EQ(file.ReadString("Other", "Caption", "-"), "Other");

    // Within one section a repeated key replaces both the value and the spelling of the first:
    // CAPTION=Second stands where Caption=First was, ahead of Hint.
    writeBytes("[HovedForm]\r\n"
               "Caption=\"First\"\r\n"
               "Hint=\"Hint one\"\r\n"
               "CAPTION=\"Second\"\r\n");
    TQLanguageFile repeated(path());
    EXPECT_EQ(repeated.ReadString("HovedForm", "Caption", "-"), "Second");
    // One entry, in the place of the first line, with the later value.
    EXPECT_EQ(sectionValues(repeated, "HovedForm"),
              QStringList({"CAPTION=Second", "Hint=Hint one"}));
}

TEST_F(LanguageFileTest, EmptyValuesAreLeftOutOfSections) {
    // ReadString and ReadSectionValues treat an empty value differently: the first returns the
    // empty text instead of the default, the second leaves the key out. Label3 ends up empty
    // because its second line wins, so its earlier text must not show up in the list.
    writeBytes("[HovedForm]\r\n"
               "Caption=\"\"\r\n"
               "Label1.Caption=\r\n"
               "Label2.Caption=\"Kept\"\r\n"
               "Label3.Caption=\"Removed later\"\r\n"
               "Label3.Caption=\"\"\r\n");
    TQLanguageFile file(path());
    EXPECT_EQ(file.ReadString("HovedForm", "Caption", "-"), "");
    EXPECT_EQ(sectionValues(file, "HovedForm"), QStringList({"Label2.Caption=Kept"}));
    EXPECT_EQ(sectionValues(file, "Missing"), QStringList());
}

TEST_F(LanguageFileTest, WritesTheWholeFileInOrderWithCrLf) {
    // The input has bare line feeds, text before the first section, a comment and unquoted values,
    // so that rewriting shows what is kept. Text before the sections and comments go, the line
    // without equals stays in place, and spaces around the equals sign disappear.
    writeBytes("junk before\n"
               "[HovedForm]\n"
               "Caption=Verdalo\n"
               "; dropped comment\n"
               "free text line\n"
               "Label1.Caption = \"Redigering\"\n"
               "[General Settings]\n"
               "BiDiMode=\"0\"\n");
    TQLanguageFile file(path());
    // An existing key keeps its place but takes the spelling of the write, so Caption becomes
    // caption. Quotes inside the value are doubled.
    file.WriteString("HovedForm", "caption", "Ny \"titel\"");
    // A new key goes to the end of its section. Line breaks cannot stand inside a one-line value,
    // so they are written as character codes between quoted pieces: to, CR, LF, linjer becomes
    // "to"#13#10"linjer".
    file.WriteString("HovedForm", "Label2.Caption", "to\r\nlinjer");
    file.WriteString("RegForm", "Caption", "Planter");
    EXPECT_EQ(readBytes(), QByteArray("[HovedForm]\r\n"
                                      "caption=\"Ny \"\"titel\"\"\"\r\n"
                                      "free text line\r\n"
                                      "Label1.Caption=\"Redigering\"\r\n"
                                      "Label2.Caption=\"to\"#13#10\"linjer\"\r\n"
                                      "\r\n"
                                      "[General Settings]\r\n"
                                      "BiDiMode=\"0\"\r\n"
                                      "\r\n"
                                      "[RegForm]\r\n"
                                      "Caption=\"Planter\"\r\n"
                                      "\r\n"));
    // A second object has to read from disk, which checks that the doubled quotes and the
    // character codes are decoded again.
    TQLanguageFile again(path());
    EXPECT_EQ(again.ReadString("HovedForm", "Caption", "-"), "Ny \"titel\"");
    EXPECT_EQ(again.ReadString("HovedForm", "Label2.Caption", "-"), "to\r\nlinjer");
}

TEST_F(LanguageFileTest, EraseAndClear) {
    writeBytes("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n");
    TQLanguageFile file(path());
    // The change is on disk as soon as the call returns. Values that are not rewritten keep their
    // form, so y=2 stays without quotes.
    file.EraseSection("a");
    // Every section of that name goes, so none of its keys can come back.
    EXPECT_EQ(readBytes(), QByteArray("[B]\r\ny=2\r\n\r\n"));
    EXPECT_EQ(file.ReadString("A", "x", "-"), "-");

    file.Clear();
    EXPECT_EQ(file.ReadString("B", "y", "-"), "-");
    EXPECT_EQ(readBytes(), QByteArray("[B]\r\ny=2\r\n\r\n")); // memory only
    // The write saves the whole document as it is in memory. After Clear that is just section C,
    // which is why B vanishes from the file now.
    file.WriteString("C", "k", "v");
    EXPECT_EQ(readBytes(), QByteArray("[C]\r\nk=\"v\"\r\n\r\n"));
}

TEST_F(LanguageFileTest, MissingFileIsEmptyAndUnwritableFails) {
    TQLanguageFile missing(path("Missing.lng"));
    EXPECT_EQ(missing.ReadString("HovedForm", "Caption", "-"), "-");
    EXPECT_FALSE(QFile::exists(path("Missing.lng")));

    // Creating the object for an impossible path does not throw; the failure comes with the first
    // write, since the missing folders are not created.
    TQLanguageFile inMissingFolder(path("no/such/folder/x.lng"));
    EXPECT_THROW(inMissingFolder.WriteString("A", "b", "c"), localize::FileError);
}

TEST_F(LanguageFileTest, EveryByteSurvivesTheFile) {
    // Each byte 1 to 255 as a one-character value, written and read back.
    {
        TQLanguageFile file(path());
        for (int byte = 1; byte <= 255; ++byte)
            file.WriteString("Bytes", QString::number(byte),
                             QString(localize::win1252ToChar(static_cast<unsigned char>(byte))));
    }
    const QByteArray bytes = readBytes();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("230=\"\xE6\"\r\n")); // æ as its single byte
    EXPECT_TRUE(bytes.contains("128=\"\x80\"\r\n")); // €
    EXPECT_TRUE(bytes.contains("129=\"\x81\"\r\n")); // undefined byte kept
    // A value that is a single line feed has an empty quoted piece on each side of its code, hence
    // ""#10"".
    EXPECT_TRUE(bytes.contains("10=\"\"#10\"\"\r\n"));
    TQLanguageFile file(path());
    for (int byte = 1; byte <= 255; ++byte) {
        EXPECT_EQ(file.ReadString("Bytes", QString::number(byte), "-"),
                  QString(localize::win1252ToChar(static_cast<unsigned char>(byte))))
            << byte;
    }
}

TEST_F(LanguageFileTest, TextsBeyondTheCodePageReadBack) {
    const QString greek = QString::fromUtf16(u"Φυτά – «Κήπος»");
    {
        TQLanguageFile file(path());
        file.WriteString("HovedForm", "Caption", greek);
        file.WriteString("HovedForm", "Label1.Caption", QString::fromUtf16(u"æøå €"));
    }
    // One text outside Windows-1252 switches the whole file to UTF-8 with a byte order mark, so
    // the Danish letters in the other key must be read as UTF-8 as well. The dash, the guillemets
    // and the euro sign alone would not cause this, as the code page has them.
    EXPECT_TRUE(readBytes().startsWith("\xEF\xBB\xBF[HovedForm]\r\n"));
    TQLanguageFile file(path());
    EXPECT_EQ(file.ReadString("HovedForm", "Caption", "-"), greek);
    EXPECT_EQ(file.ReadString("HovedForm", "Label1.Caption", "-"), QString::fromUtf16(u"æøå €"));
    // Once every character fits again, the file returns to single bytes.
    file.WriteString("HovedForm", "Caption", "Planter");
    EXPECT_EQ(readBytes(), QByteArray("[HovedForm]\r\nCaption=\"Planter\"\r\n"
                                      "Label1.Caption=\"\xE6\xF8\xE5 \x80\"\r\n\r\n"));
}

TEST(IniDocumentTest, InterleavedWritesGrowTheIndexesAndKeepTheOrder) {
    localize::IniDocument document;
    // Even numbers go to A and odd ones to B. Erasing b removes y=2 and the hundred odd keys
    // together, and the next write to B starts a new section at the end. IniDocument stores value
    // text as given, without adding quotes.
    document.parse("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n");
    // Writes alternate between two sections, so each one's lines keep moving to the end.
    for (int i = 0; i < 200; ++i)
        document.setValue(i % 2 ? u"B" : u"A", QString("k%1").arg(i), QString("v%1").arg(i));
    EXPECT_TRUE(document.eraseSection(u"b"));
    document.setValue(u"B", u"new", u"1");

    QString expected = "[A]\r\nx=1\r\n\r\n[a]\r\nz=3\r\n"; // the later [a] takes the writes
    for (int i = 0; i < 200; i += 2)
        expected += QString("k%1=v%1\r\n").arg(i);
    expected += "\r\n[B]\r\nnew=1\r\n\r\n";
    EXPECT_EQ(document.toText(), expected);

    localize::IniDocument reread;
    reread.parse(document.toText());
    // The same lookups run on the edited document and on one parsed afresh from its text. Indexes
    // that were not kept up during the edits would make the first fail where the second passes.
    for (const localize::IniDocument* d : {&document, &reread}) {
        EXPECT_FALSE(d->findValue(u"A", u"x")); // only in the earlier [A]
        EXPECT_EQ(d->findValue(u"A", u"K198"), u"v198");
        EXPECT_EQ(d->findValue(u"a", u"z"), u"3");
        EXPECT_FALSE(d->findValue(u"B", u"k1"));
        EXPECT_EQ(d->findValue(u"b", u"NEW"), u"1");
        // Both sections named A count, plus the new B.
        EXPECT_EQ(d->sections().size(), 3);
    }
}
