#pragma once

#include "wildcard_match.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace overview {

// How a search compares a key with the values it meets.
struct MatchOptions {
    bool caseSensitive = false;
    bool allowWildcards = false; // the key is a pattern for the whole value
    QString multiCharPattern = QStringLiteral("%");
    QChar singleCharPattern = u'_';
};

// Tests one value after another against one key. The key is prepared once, and
// values are upper-cased into a buffer that is kept between calls, so testing a
// value allocates nothing.
class TextMatcher {
public:
    TextMatcher(QStringView key, MatchOptions options);

    // Without wildcards: the key occurs in the value (an empty key never does).
    // With wildcards: the value matches the key as a pattern.
    bool matches(QStringView value);

private:
    QString key_; // upper-cased unless the search heeds letter case
    MatchOptions options_;
    std::vector<char16_t> buffer_;
};

} // namespace overview
