#include "text_fit.h"

#include "units.h"

namespace report {

namespace {

// Rounding of the measured widths must not drop a word that fits to the letter.
constexpr double kToleranceMm = 1e-6;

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

const QFontMetricsF& TextMeasure::metrics(const QFont& font) {
    for (const Entry& e : entries_) {
        if (e.font == font)
            return e.metrics;
    }
    entries_.push_back({font, QFontMetricsF(unitFont(font))});
    return entries_.back().metrics;
}

double TextMeasure::width(const QFont& font, const QString& text) {
    return metrics(font).horizontalAdvance(text) / kUnitsPerMm;
}

double TextMeasure::ascent(const QFont& font) {
    return metrics(font).ascent() / kUnitsPerMm;
}

double TextMeasure::lineHeight(const QFont& font) {
    return metrics(font).height() / kUnitsPerMm;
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
