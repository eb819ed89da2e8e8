#include "text_fit.h"

#include "units.h"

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

} // namespace report
