#pragma once

#include <QChar>
#include <QStringView>

namespace overview {

// The wildcards of a search pattern.
struct Wildcards {
    QStringView multi = u"%"; // any run of characters, also none; 1 to 4 characters
    QChar single = u'_';      // exactly one character
};

// Whether the whole text matches the pattern. Characters are compared as they
// stand: a search that ignores letter case upper-cases both first.
//
// The match never backtracks: a literal part of the pattern that follows a
// multi-character wildcard is tied to its first occurrence in the text, unless it
// is the plain tail of the pattern, which must end the text (trailing control
// characters of the text, such as a final line break, are ignored for that).
bool wildcardMatch(QStringView text, QStringView pattern, const Wildcards& wildcards);

} // namespace overview
