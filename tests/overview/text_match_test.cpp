// The matching of one value against a search key, with and without wildcards.
#include <gtest/gtest.h>
#include <ostream>
#include <overview/text_match.h>
#include <overview/upper_case.h>
#include <overview/wildcard_match.h>

namespace {

using overview::MatchOptions;
using overview::TextMatcher;

// Plain pointers and characters instead of Qt strings let the settings be constexpr and sit in the
// static case table; the test turns them into MatchOptions. The multi-character wildcard is a
// string because it may be longer than one character, while the single one is exactly one.
struct Settings {
    bool caseSensitive = false;
    bool wildcards = false;
    const char16_t* multi = u"%";
    char16_t single = u'_';
};

constexpr Settings kPlain{};
constexpr Settings kPlainCase{true, false};
constexpr Settings kWild{false, true};
constexpr Settings kWildCase{true, true};
constexpr Settings kStarQuery{false, true, u"*", u'?'};
// A wildcard of three characters counts only as a whole: "<*" and "*" are ordinary text under
// these settings.
constexpr Settings kLongMulti{false, true, u"<*>", u'?'};

// The strings are zero-terminated and must not be null, since both the test and the printing
// convert them with fromUtf16.
struct MatchCase {
    const char16_t* key;
    Settings settings;
    const char16_t* value;
    bool expected;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to describe the row of a
// failing case, so it has to stay in the namespace of MatchCase. The text goes out as UTF-8
// because the stream takes narrow characters.
std::ostream& operator<<(std::ostream& out, const MatchCase& c) {
    return out << "key \"" << QString::fromUtf16(c.key).toStdString() << "\" value \""
               << QString::fromUtf16(c.value).toStdString() << "\" case "
               << c.settings.caseSensitive << " wildcards " << c.settings.wildcards << " multi \""
               << QString::fromUtf16(c.settings.multi).toStdString() << "\"";
}

// Some rows follow from searching left to right without going back. For "%a_c" on "aXbaYc" the
// first "a" is at index 0, "_" takes "X", and "c" then meets "b"; the later "aYc" is not tried. On
// "xaYc" the first "a" already leads to a match. Line breaks at the end of a value are passed over
// when a literal after a leading wildcard ends the pattern, so "%ros" accepts "Primros\r\n", but
// plain "ros" does not accept "ros\n".
const MatchCase kCases[] = {
    // containment, letter case ignored
    {u"ros", kPlain, u"Primrose", true},
    {u"ros", kPlain, u"ROSA", true},
    {u"ros", kPlain, u"Rhododendron", false},
    {u"rose", kPlain, u"ros", false},
    {u"%", kPlain, u"Primrose", false},
    {u"r_s", kPlain, u"ros", false},
    {u"r_s", kPlain, u"ar_sx", true},
    // the empty key never matches
    {u"", kPlain, u"", false},
    {u"", kPlain, u"Primrose", false},
    // Danish and German letters pair with their capitals
    {u"ø", kPlain, u"BØG", true},
    {u"Ø", kPlain, u"bøg", true},
    {u"æble", kPlain, u"ÆBLETRÆ", true},
    {u"gå", kPlain, u"GÅSEURT", true},
    {u"Ä", kPlain, u"kräuter", true},
    {u"ö", kPlain, u"KÖNIGSKERZE", true},
    {u"ü", kPlain, u"MÜNZE", true},
    {u"ÿ", kPlain, u"Ÿ", true},
    // a letter without a single capital stays as it is
    {u"ß", kPlain, u"Straße", true},
    {u"ss", kPlain, u"Straße", false},
    // letter case heeded
    {u"ros", kPlainCase, u"ROSA", false},
    {u"Ros", kPlainCase, u"Rosa", true},
    {u"ø", kPlainCase, u"BØG", false},
    // with wildcards the pattern must match the whole value
    {u"ros", kWild, u"Primrose", false},
    {u"ros", kWild, u"ros", true},
    {u"ros", kWild, u"ROS", true},
    {u"ros", kWild, u"rose", false},
    {u"ros", kWild, u"ros\n", false},
    {u"rose", kWild, u"ros", false},
    {u"%ros%", kWild, u"Primrose", true},
    {u"%ros%", kWild, u"Prim", false},
    {u"ros%", kWild, u"Rosa", true},
    {u"ros%", kWild, u"ros", true},
    {u"ros%", kWild, u"ro", false},
    {u"%se", kWild, u"Primrose", true},
    {u"%ros", kWild, u"Primrose", false},
    {u"%ros", kWild, u"rosros", true},
    {u"%ros", kWild, u"rosa", false},
    {u"%ros", kWild, u"Primros\r\n", true},
    {u"%ros", kWild, u"Primros\n\n", true},
    {u"%ros", kWild, u"Primros\nx", false},
    {u"%ros%", kWild, u"ros\n", true},
    {u"r_s", kWild, u"ros", true},
    {u"r_s", kWild, u"rs", false},
    {u"r_s", kWild, u"roos", false},
    {u"__", kWild, u"ab", true},
    {u"__", kWild, u"a", false},
    {u"_", kWild, u"", false},
    {u"ro_%", kWild, u"rose", true},
    {u"ro_%", kWild, u"ro", false},
    // only the first occurrence of a literal is tried before a later wildcard
    {u"%a_c", kWild, u"aXbaYc", false},
    {u"%a_c", kWild, u"xaYc", true},
    {u"%a%c", kWild, u"xabbc", true},
    {u"%a%b%", kWild, u"xxbaxb", true},
    // a wildcard right after the multi-character wildcard matches nothing
    {u"%_x", kWild, u"ax", false},
    {u"%_x", kWild, u"abx", false},
    {u"%%", kWild, u"abc", false},
    {u"%%", kWild, u"", false},
    // the multi-character wildcard alone matches every value
    {u"%", kWild, u"Primrose", true},
    {u"%", kWild, u"", true},
    {u"%", kWild, u"\n", true},
    // an empty pattern matches only the empty value
    {u"", kWild, u"", true},
    {u"", kWild, u"a", false},
    {u"%ø%", kWild, u"BØG", true},
    {u"%ø%", kWildCase, u"BØG", false},
    {u"b%", kWildCase, u"Bøg", false},
    // other wildcard characters
    {u"*ros*", kStarQuery, u"Primrose", true},
    {u"r?s", kStarQuery, u"ros", true},
    {u"*ros", kStarQuery, u"Primros\n", true},
    {u"%ros%", kStarQuery, u"Primrose", false},
    {u"%ros%", kStarQuery, u"%ROS%", true},
    {u"r_s", kStarQuery, u"ros", false},
    {u"<*>ros", kLongMulti, u"Primros", true},
    {u"<*>", kLongMulti, u"", true},
    {u"<*", kLongMulti, u"<*", true},
    {u"<*>r?s<*>", kLongMulti, u"Prose", true},
    {u"<*>r?s<*>", kLongMulti, u"Primrose", false},
    {u"*ros", kLongMulti, u"Primros", false},
};

// The fixture holds nothing of its own; it only ties the row type to the parameterized test.
class TextMatchCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TextMatchCases, MatchesAsDescribed) {
    const MatchCase& c = GetParam();
    // The options are filled in completely first, because the constructor is the only place where
    // they are handed to the matcher.
    MatchOptions options;
    options.caseSensitive = c.settings.caseSensitive;
    options.allowWildcards = c.settings.wildcards;
    options.multiCharPattern = QString::fromUtf16(c.settings.multi);
    options.singleCharPattern = QChar(c.settings.single);
    TextMatcher matcher(QString::fromUtf16(c.key), options);
    EXPECT_EQ(matcher.matches(QString::fromUtf16(c.value)), c.expected);
}

// Each row becomes a test of its own, named by its index from zero, so a row inserted in the
// middle renumbers those after it. Without this line the cases would not run.
INSTANTIATE_TEST_SUITE_P(EdgeCases, TextMatchCases, ::testing::ValuesIn(kCases));

TEST(TextMatcher, KeepsNoStateBetweenValues) {
    TextMatcher matcher(u"ros", MatchOptions{});
    // The value is 303 characters long with the match at its very end. Were its upper-case text
    // left behind in a reused buffer, the short values that follow could still find "ROS" there.
    const QString longValue = QString(300, u'x') + QStringLiteral("ROS");
    EXPECT_TRUE(matcher.matches(longValue));
    EXPECT_FALSE(matcher.matches(u"x"));
    EXPECT_FALSE(matcher.matches(u""));
    // A hit after two misses shows that a failed match does not stick either.
    EXPECT_TRUE(matcher.matches(u"ros"));
}

TEST(UpperCase, KeepsLengthAndPairsLetters) {
    // Full Unicode upper-casing would turn "ß" into "SS" and lengthen the text, so it has to stay.
    // "µ" does have a capital of one unit, the Greek letter U+039C.
    EXPECT_EQ(overview::upperText(u"æøå äöü ß µ"), QStringLiteral("ÆØÅ ÄÖÜ ß \u039C"));
    // The ASCII variant changes a to z only, so "æ" keeps its small form.
    EXPECT_EQ(overview::upperAscii(u"rose æble"), QStringLiteral("ROSE æBLE"));
    // The first character lies outside the basic plane and takes two UTF-16 units, so the text has
    // size 3. Handling units one by one must neither drop nor add any.
    const QString astral = QString::fromUcs4(U"\U0001F339a");
    EXPECT_EQ(overview::upperText(astral).size(), astral.size());
}

} // namespace
