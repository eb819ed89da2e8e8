#include "wildcard_match.h"

#include <algorithm>

namespace overview {
namespace {

bool startsWith(QStringView text, QStringView prefix) {
    return text.size() >= prefix.size() && text.first(prefix.size()) == prefix;
}

// First place of needle in text at or after from; an empty needle is found at from.
qsizetype find(QStringView text, QStringView needle, qsizetype from = 0) {
    if (needle.isEmpty())
        return from <= text.size() ? from : -1;
    if (text.size() - from < needle.size())
        return -1;
    return text.indexOf(needle, from);
}

// A pattern ending in a plain tail after a multi-character wildcard: the tail
// must reach the end of the text, or the end once trailing control characters
// are dropped. Once dropped they stay dropped for the later occurrences.
bool tailEndsText(QStringView text, QStringView tail) {
    qsizetype end = text.size();
    qsizetype at = find(text, tail);
    while (at >= 0) {
        if (at + tail.size() == end)
            return true;
        while (end > 0 && text[end - 1].unicode() < 32)
            --end;
        if (at + tail.size() == end)
            return true;
        if (end - at < 2)
            return false;
        at = find(text.first(end), tail, at + 1);
    }
    return false;
}

} // namespace

bool wildcardMatch(QStringView text, QStringView pattern, const Wildcards& wildcards) {
    const QStringView multi = wildcards.multi;
    const QChar single = wildcards.single;
    for (;;) {
        if (pattern == multi)
            return true;
        if (text.isEmpty())
            return pattern.isEmpty();

        if (!startsWith(pattern, multi)) {
            if (pattern.isEmpty())
                return false;
            if (pattern.front() == single) {
                qsizetype run = 1;
                while (run < pattern.size() && pattern[run] == single)
                    ++run;
                if (text.size() < run)
                    return false;
                text = text.sliced(run);
                pattern = pattern.sliced(run);
                continue;
            }
            if (pattern.front() != text.front())
                return false;
            const qsizetype limit = std::min(pattern.size(), text.size());
            qsizetype common = 1;
            while (common < limit && pattern[common] == text[common])
                ++common;
            text = text.sliced(common);
            pattern = pattern.sliced(common);
            continue;
        }

        const QStringView rest = pattern.sliced(multi.size());
        const qsizetype atMulti = find(rest, multi);
        const qsizetype atSingle = rest.indexOf(single);
        if (atMulti < 0 && atSingle < 0)
            return tailEndsText(text, rest);

        const qsizetype wildcardAt =
            atMulti < 0 ? atSingle : (atSingle < 0 ? atMulti : std::min(atMulti, atSingle));
        const QStringView literal = rest.first(wildcardAt);
        if (literal.isEmpty())
            return false;
        const qsizetype at = find(text, literal);
        if (at < 0)
            return false;
        text = text.sliced(at + literal.size());
        pattern = rest.sliced(wildcardAt);
    }
}

} // namespace overview
