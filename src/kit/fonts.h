#pragma once

#include <QFont>
#include <QString>

namespace kit {

enum FontStyle { Regular = 0, Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };

// A font of the design: the family mapped onto one this desktop has ("MS Sans
// Serif" the desktop's sans-serif font, "Arial" and "Times New Roman" their
// metric twins Liberation Sans and Liberation Serif), the size in points.
QFont designFont(const QString& family, int pointSize, int styles = Regular);
// The family this desktop uses for a design family.
QString mappedFamily(const QString& family);
// A design text height in pixels (at 96 dpi) as whole points.
int pixelsToPoints(int pixels);

} // namespace kit
