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
// box clips it).
QString firstLineThatFits(const QString& text, double boxWidth, const QFont& font,
                          TextMeasure& measure);

} // namespace report
