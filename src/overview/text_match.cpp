/*
 * Prepares the key once and folds each value the same way before comparing, so both sides follow
 * one rule.
 */
#include "text_match.h"

#include "upper_case.h"

namespace overview {

// key_ is declared before options_, so caseSensitive is read before options is moved from.
TextMatcher::TextMatcher(QStringView key, MatchOptions options)
    : key_(options.caseSensitive ? key.toString() : upperText(key))
    , options_(std::move(options)) {
    buffer_.resize(256);
}

bool TextMatcher::matches(QStringView value) {
    if (!options_.caseSensitive) {
        // The buffer grows but never shrinks.
        if (qsizetype(buffer_.size()) < value.size())
            buffer_.resize(value.size());
        upperInto(value, buffer_.data());
        value = QStringView(buffer_.data(), value.size());
    }
    if (!options_.allowWildcards)
        return !key_.isEmpty() && value.indexOf(key_) >= 0;
    return wildcardMatch(value, key_,
                         Wildcards{options_.multiCharPattern, options_.singleCharPattern});
}

} // namespace overview
