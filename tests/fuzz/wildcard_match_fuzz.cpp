// Feeds arbitrary patterns and texts to the search matcher. Besides crashes and
// hangs it checks the meanings that the search relies on.
#include "fuzz_support.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <overview/text_match.h>
#include <overview/wildcard_match.h>
#include <string>

namespace {

// Cuts each input into settings, wildcards, pattern and text, and holds the answers of
// wildcardMatch and TextMatcher against plain QString operations. A property is checked only under
// the conditions where it is exact, so an input that meets none of them still runs both matchers
// for crashes and hangs. Both get the same pattern, text and wildcards, which lets the last check
// compare their answers directly.
bool holdsWildcard(QStringView text, const overview::Wildcards& w) {
    return text.contains(w.single) || (!w.multi.isEmpty() && text.contains(w.multi));
}

bool holdsAnyOf(QStringView text, QStringView chars) {
    for (QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

bool holdsControl(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() < 32)
            return true;
    }
    return false;
}

} // namespace

// Input: one byte of settings (multi-character wildcard length 0 to 4, case,
// wildcards on), the wildcards, then pattern and text separated by the first
// zero code unit, all as UTF-16.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const int settings = data[0];
    const qsizetype multiLength = settings % 5;
    // The division drops an odd last byte: a size of 8 leaves 7 bytes and gives 3 units. Copying
    // avoids reading 16-bit units from an address that may not be aligned for them.
    std::u16string units((size - 1) / 2, u'\0');
    std::memcpy(units.data(), data + 1, units.size() * sizeof(char16_t));
    const QString all = QString::fromStdU16String(units);
    if (all.size() < multiLength + 1)
        return 0;
    const QString multi = all.left(multiLength);
    const QChar single = all.at(multiLength);
    const QString rest = all.mid(multiLength + 1);
    const qsizetype split = rest.indexOf(QChar(0));
    const QString pattern = split < 0 ? rest : rest.left(split);
    const QString text = split < 0 ? QString() : rest.mid(split + 1);

    const overview::Wildcards wildcards{multi, single};
    const bool matched = overview::wildcardMatch(text, pattern, wildcards);

    if (!holdsWildcard(pattern, wildcards) && !multi.isEmpty())
        check(matched == (pattern == text));
    if (!multi.isEmpty() && pattern == multi)
        check(matched);
    // A literal free of wildcard characters, between or before wildcards.
    if (!multi.isEmpty() && !pattern.isEmpty() && !pattern.contains(single) &&
        !holdsAnyOf(pattern, multi)) {
        // The pattern shares no character with the wildcards, so the joined form reads in one way:
        // "*" and "ab" give "*ab*", which must equal a contains test.
        const QString containing = multi + pattern + multi;
        check(overview::wildcardMatch(text, containing, wildcards) == text.contains(pattern));
        if (!holdsControl(pattern)) {
            QStringView trimmed(text);
            // Control characters at the end of the text do not count here: "*ab" must match
            // "ab\r\n".
            while (!trimmed.isEmpty() && trimmed.back().unicode() < 32)
                trimmed.chop(1);
            const QString ending = multi + pattern;
            check(overview::wildcardMatch(text, ending, wildcards) == trimmed.endsWith(pattern));
        }
        if (!holdsAnyOf(text, multi)) {
            const QString beginning = pattern + multi;
            check(overview::wildcardMatch(text, beginning, wildcards) == text.startsWith(pattern));
        }
    }

    overview::MatchOptions options;
    // These bits overlap the number that gave the wildcard length: 24 turns both options on and
    // also makes the length 24 % 5 = 4.
    options.caseSensitive = (settings & 0x08) != 0;
    options.allowWildcards = (settings & 0x10) != 0;
    options.multiCharPattern = multi;
    options.singleCharPattern = single;
    overview::TextMatcher matcher(pattern, options);
    const bool found = matcher.matches(text);
    if (options.caseSensitive && !options.allowWildcards)
        check(found == (!pattern.isEmpty() && text.contains(pattern)));
    if (options.caseSensitive && options.allowWildcards)
        check(found == matched);
    return 0;
}
