// The filter that narrows the overview to the plants a search finds: the same
// matching as the search, over the stored names.
#include "db/filter.h"
#include "db/record.h"
#include "overview/name_filter.h"
#include "overview/text_match.h"

#include <gtest/gtest.h>

namespace {

bool passes(const QString& key, const QVariant& value) {
    const auto filter = db::Filter::compile(overview::nameFilter("Plantenavn", key),
                                            {{"Plantenavn", db::FieldType::String, 0}});
    return filter->matches(db::record::encode({db::FieldType::String}, {value}));
}

TEST(NameFilter, LetsThroughWhatTheSearchFinds) {
    const QString longName = QString(255, u'x') + "ros";
    const struct {
        const char* key;
        QVariant value;
        bool expected;
    } cases[] = {
        {"ros", "Primrose", true},
        {"ros", "ROSA", true},
        {"ROs", "hunderose", true},
        {"æble", "ÆBLEROSE", true},
        {"ø", "Blå Ø", true},
        {"ü", "Müller", true},
        {"ros", "Lilje", false},
        {"r%s", "rosa", false}, // no wildcards
        {"", "Rosa", false},    // an empty key finds nothing
        {"ros", QVariant(), false},
        {"Ole's", "Ole's rose", true}, // a quote in the key stays a quote
        {"'", "Rosa", false},
        {"x'x", "Rosa", false},
        {"ros", longName, false}, // beyond the first 255 characters
        {"xros", QString(254, u'a') + "xros", false},
        {"x", longName, true},
        {"ROS", QString(250, u'a') + "rosé", true}, // the ASCII part of a longer name
        {"rosé", QString(252, u'a') + "rosé", false},
        {"aé", QString(253, u'a') + "é", true},
        {"ae", "Æble", false},
        {"æ", "aeble", false},
        {"s", QString::fromUtf8("ſ"), true}, // long s upper-cases to S
        {"ſ", "Rose", true},
        {"[", "a[b", true},
        {"{", "a[b", false}, // only a to z have a case of their own in ASCII
        {"@", "a`b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.value.toString().left(40).toStdString());
        EXPECT_EQ(passes(QString::fromUtf8(c.key), c.value), c.expected);
        // As the search compares the first 255 characters.
        overview::TextMatcher matcher(QString::fromUtf8(c.key), {});
        EXPECT_EQ(matcher.matches(c.value.toString().left(255)), c.expected);
    }
}

} // namespace
