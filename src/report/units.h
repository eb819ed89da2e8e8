#pragma once

#include <QFont>

namespace report {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

// Text is measured and painted in a font sized in hundredths of a millimetre,
// without hinting, so that widths scale exactly with the device: the layout and
// every renderer see the same advance for every glyph.
constexpr double kUnitsPerMm = 100.0;

inline double pointsToMm(double points) {
    return points * kMmPerInch / kPointsPerInch;
}

// The font of a text run in layout units.
inline QFont unitFont(const QFont& font) {
    QFont sized(font);
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    sized.setPixelSize(qRound(pointsToMm(points) * kUnitsPerMm));
    sized.setHintingPreference(QFont::PreferNoHinting);
    return sized;
}

} // namespace report
