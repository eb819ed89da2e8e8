#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <vector>

namespace report {

// Measures texts in millimetres for the fonts of a report, keeping one set of
// metrics per font and the widths of the texts met so far (lists repeat their
// families, places and dates on many lines).
class TextMeasure {
public:
    double width(const QFont& font, const QString& text);
    double ascent(const QFont& font);
    double lineHeight(const QFont& font);

private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths;
    };
    Entry& entry(const QFont& font);

    std::vector<Entry> entries_;
};

// What of a text is printed in a box of one line: its first line as far as it fits,
// wrapped at word boundaries. A first word wider than the box is kept whole (the
// box cuts it, see wholeCharactersBetween).
QString firstLineThatFits(const QString& text, double boxWidth, const QFont& font,
                          TextMeasure& measure);

// The part of a text, drawn with its left end at x, whose characters lie whole
// between left and right: what a box with those edges shows of it. A character
// the edge would cut is left out altogether, so that the page shows no half
// letters and a PDF's text holds exactly what the page shows.
struct VisiblePart {
    QString text;
    double left = 0;  // where the part starts
    double width = 0; // its measured width
};
VisiblePart wholeCharactersBetween(const QString& text, double x, double left, double right,
                                   const QFont& font, TextMeasure& measure);

} // namespace report
