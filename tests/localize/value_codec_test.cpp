// The value encoding, comma lists, character-set names and the Windows-1252 table
// of the language files.
#include "localize/char_sets.h"
#include "localize/value_codec.h"
#include "localize/win1252.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace localize;

namespace {

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

} // namespace

TEST(ValueCodec, EncodesAsTheFilesStoreValues) {
    struct Case {
        const char16_t* plain;
        const char16_t* stored;
    };
    const Case cases[] = {
        {u"", u"\"\""},
        {u"Verdalo", u"\"Verdalo\""},
        {u"Sige \"hej\"", u"\"Sige \"\"hej\"\"\""},
        {u"to\r\nlinjer", u"\"to\"#13#10\"linjer\""},
        {u"slut\r\n", u"\"slut\"#13#10\"\""},
        {u"\r\nstart", u"\"\"#13#10\"start\""},
        {u"\t", u"\"\"#9\"\""},
        {u"a\"\rb", u"\"a\"\"\"#13\"b\""},
        {u"Blomstrende æøå ÆØÅ €", u"\"Blomstrende æøå ÆØÅ €\""},
        {u"  mellemrum  ", u"\"  mellemrum  \""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeValue(text(c.plain)), text(c.stored))
            << QString::fromUtf16(c.plain).toStdString();
        EXPECT_EQ(decodeValue(text(c.stored)), text(c.plain))
            << QString::fromUtf16(c.stored).toStdString();
    }
}

TEST(ValueCodec, EveryCharacterOfTheCodePageRoundTrips) {
    QString all;
    for (int byte = 1; byte <= 255; ++byte) {
        const QString one(win1252ToChar(static_cast<unsigned char>(byte)));
        EXPECT_EQ(decodeValue(encodeValue(one)), one) << byte;
        all += one;
    }
    EXPECT_EQ(decodeValue(encodeValue(all)), all);
    // The character of code 0 too, inside a text.
    const QString withZero = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    EXPECT_EQ(decodeValue(encodeValue(withZero)), withZero);
}

TEST(ValueCodec, DecodesHandWrittenValues) {
    struct Case {
        const char16_t* stored;
        const char16_t* plain;
    };
    const Case cases[] = {
        {u"Plant", u"Plant"},                 // without quotes: literal
        {u"Plant \"A\"", u"Plant \"A\""},     // inner quotes of an unquoted text stay
        {u"\"", u"\""},                       // a lone quote is too short to unquote
        {u"\"Luk\" overflødig", u"Luk"},      // after the closing quote nothing counts
        {u"\"åben", u"åben"},                 // no closing quote: up to the end
        {u"\"a\"# 13 # 10 \"b\"", u"a\r\nb"}, // codes trimmed of blanks
        {u"\"a\"#x#65\"b\"", u"aAb"},         // a piece that is no number adds nothing
        {u"\"a\"##65\"b\"", u"aAb"},
        {u"\"a\"#13", u"a\r"},                  // a run without closing quote ends the text
        {u"\"a\"#321\"b\"", u"aAb"},            // a code counts by its low byte
        {u"\"pris\"#128\"\"", u"pris€"},        // high codes are code-page bytes
        {u"x\"#65\"y", u"xAy"},                 // a code run in an unquoted value
        {u"\"#1 Plant\"", u"#1 Plant"},         // "#" right after the opening quote
        {u"\"a\"\"#b\"", u"a\"#b"},             // a doubled quote followed by "#"
        {u"\"a\"#13\"b\" junk \"c\"", u"a\rb"}, // nothing counts after the last part
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeValue(text(c.stored)), text(c.plain))
            << QString::fromUtf16(c.stored).toStdString();
}

TEST(CommaList, WritesItemsQuotedOnlyWhenNeeded) {
    EXPECT_EQ(toCommaText({}), QString());
    EXPECT_EQ(toCommaText({QString()}), QStringLiteral("\"\""));
    EXPECT_EQ(toCommaText({"Regnr.", "Betegnelse", "Placering"}),
              QStringLiteral("Regnr.,Betegnelse,Placering"));
    EXPECT_EQ(toCommaText({"Omplantning 1", "a,b", "sig \"ja\"", "", "x"}),
              QStringLiteral("\"Omplantning 1\",\"a,b\",\"sig \"\"ja\"\"\",,x"));
    EXPECT_EQ(toCommaText({"tab\there"}), QStringLiteral("\"tab\there\""));
}

TEST(CommaList, ReadsItemsAsWrittenAndByHand) {
    struct Case {
        const char16_t* text;
        QStringList items;
    };
    const Case cases[] = {
        {u"", {}},
        {u"   ", {}},
        {u"\"\"", {""}},
        {u"a,b,c", {"a", "b", "c"}},
        {u"  a , b ,c  ", {"a", "b", "c"}},
        {u"a b", {"a", "b"}}, // an unquoted item ends at a blank
        {u"a,,b", {"a", "", "b"}},
        {u"a,", {"a", ""}},
        {u"a, ", {"a"}},
        {u",", {"", ""}},
        {u"\"Omplantning 1\",Pris", {"Omplantning 1", "Pris"}},
        {u"\"sig \"\"ja\"\"\"", {"sig \"ja\""}},
        {u"\"åben", {"åben"}},
        {u"\"ab\"cd,e", {"ab", "cd", "e"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromCommaText(text(c.text)), c.items) << QString::fromUtf16(c.text).toStdString();
    // A code 0 ends the list text.
    EXPECT_EQ(fromCommaText(QStringLiteral("a,b") + QChar(0) + QStringLiteral(",c")),
              QStringList({"a", "b"}));
}

TEST(CommaList, ListsRoundTripThroughTheValueEncoding) {
    const QList<QStringList> lists = {
        {},
        {""},
        {"", ""},
        {"a", ""},
        {"Regnr.", "Betegnelse", "Placering", "Kategori", "Startdato", "Slutdato", "Planlagt",
         "Pris"},
        {"Omplantning 1", " ledende", "efter ", "\"citat\"", "komma,her", "linje\r\nskift"},
        {"æøå", "ÆØÅ", "€ ‰", "\t"},
    };
    for (const QStringList& list : lists) {
        const QString stored = encodeValue(toCommaText(list));
        EXPECT_EQ(fromCommaText(decodeValue(stored)), list) << stored.toStdString();
    }
    // The grid titles of the garden projects window, as the file stores them.
    EXPECT_EQ(encodeValue(toCommaText({"Omplantning 1", "Pris"})),
              QStringLiteral("\"\"\"Omplantning 1\"\",Pris\""));
}

TEST(CharSets, NamesAndNumbersBothWays) {
    const std::pair<const char*, int> table[] = {
        {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
        {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
        {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
        {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
        {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
        {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
        {"OEM_CHARSET", 255},
    };
    for (const auto& [name, value] : table) {
        EXPECT_EQ(charSetFromName(QString::fromLatin1(name)), value) << name;
        EXPECT_EQ(charSetName(quint8(value)), QString::fromLatin1(name));
    }
    EXPECT_EQ(charSetFromName(u"greek_charset"), 161);
    EXPECT_EQ(charSetFromName(u"KLINGON_CHARSET"), 1);
    EXPECT_EQ(charSetFromName(u""), 1);
    EXPECT_EQ(charSetName(3), QStringLiteral("DEFAULT_CHARSET"));
}

TEST(Win1252, EveryByteMapsBothWays) {
    for (int byte = 0; byte <= 255; ++byte) {
        const QChar ch = win1252ToChar(static_cast<unsigned char>(byte));
        EXPECT_EQ(charToWin1252(ch), byte) << byte;
    }
    EXPECT_EQ(win1252ToChar(0x80), QChar(0x20AC));
    EXPECT_EQ(win1252ToChar(0x9F), QChar(0x0178));
    EXPECT_EQ(win1252ToChar(0x81), QChar(0x0081));
    EXPECT_EQ(win1252ToChar(0xE6), QChar(u'æ'));
    EXPECT_EQ(charToWin1252(QChar(0x0080)), -1); // the C1 control the euro sign displaced
    EXPECT_EQ(charToWin1252(QChar(0x03A9)), -1); // Greek omega
}
