#include "text_fit.h"

#include "units.h"

#include <QTextBoundaryFinder>

namespace report {

namespace {

// Rounding of the measured widths must not drop a word that fits to the letter.
constexpr double kToleranceMm = 1e-6;
constexpr qsizetype kMaxRememberedWidths = 20000;

bool isBreak(QChar c) {
    return c == u' ' || c == u'\t';
}

// The positions where a word ends (before a run of blanks, and the end of the text).
std::vector<qsizetype> wordEnds(const QString& line) {
    std::vector<qsizetype> ends;
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (isBreak(line[i]) && !isBreak(line[i - 1]))
            ends.push_back(i);
    }
    if (!line.isEmpty() && !isBreak(line.back()))
        ends.push_back(line.size());
    return ends;
}

} // namespace

TextMeasure::Entry& TextMeasure::entry(const QFont& font) {
    for (Entry& e : entries_) {
        if (e.font == font)
            return e;
    }
    entries_.push_back({font, QFontMetricsF(unitFont(font)), {}});
    return entries_.back();
}

double TextMeasure::width(const QFont& font, const QString& text) {
    Entry& e = entry(font);
    if (const auto known = e.widths.constFind(text); known != e.widths.cend())
        return *known;
    // Keeps the memory bounded on a list of texts that never repeat.
    if (e.widths.size() >= kMaxRememberedWidths)
        e.widths.clear();
    const double width = e.metrics.horizontalAdvance(text) / kUnitsPerMm;
    e.widths.insert(text, width);
    return width;
}

double TextMeasure::ascent(const QFont& font) {
    return entry(font).metrics.ascent() / kUnitsPerMm;
}

double TextMeasure::lineHeight(const QFont& font) {
    return entry(font).metrics.height() / kUnitsPerMm;
}

QString firstLineThatFits(const QString& text, double boxWidth, const QFont& font,
                          TextMeasure& measure) {
    qsizetype lineEnd = 0;
    while (lineEnd < text.size() && text[lineEnd] != u'\n' && text[lineEnd] != u'\r')
        ++lineEnd;
    const QString line = text.left(lineEnd);
    if (measure.width(font, line) <= boxWidth + kToleranceMm)
        return line;

    const std::vector<qsizetype> ends = wordEnds(line);
    if (ends.empty())
        return {};
    // The widths of the prefixes grow with their length: find the longest that fits.
    qsizetype low = 0;
    qsizetype high = qsizetype(ends.size()) - 1;
    qsizetype best = -1;
    while (low <= high) {
        const qsizetype mid = (low + high) / 2;
        if (measure.width(font, line.left(ends[mid])) <= boxWidth + kToleranceMm) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return line.left(ends[best < 0 ? 0 : best]);
}

VisiblePart wholeCharactersBetween(const QString& text, double x, double left, double right,
                                   const QFont& font, TextMeasure& measure) {
    // The places between characters as a reader counts them (a letter with its
    // accents is one).
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        places.push_back(at);
    if (places.empty() || places.back() != text.size())
        places.push_back(text.size());

    const auto edgeAt = [&](std::size_t place) {
        return x + measure.width(font, text.left(places[place]));
    };
    // The edges grow from place to place: the first place at or right of the left
    // edge, and the last at or left of the right edge.
    std::size_t low = 0;
    std::size_t high = places.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (edgeAt(mid) >= left - kToleranceMm)
            high = mid;
        else
            low = mid + 1;
    }
    const std::size_t first = low;
    low = first;
    high = places.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (mid < places.size() && edgeAt(mid) <= right + kToleranceMm)
            low = mid;
        else
            high = mid - 1;
    }
    const std::size_t last = low;
    if (first >= places.size() || last <= first)
        return {QString(), x, 0};
    const QString part = text.mid(places[first], places[last] - places[first]);
    return {part, edgeAt(first), measure.width(font, part)};
}

} // namespace report
