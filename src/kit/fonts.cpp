/*
 * Builds fonts for design names: the family is mapped first, ignoring letter case and passing
 * unlisted names through, then size and style bits are set.
 */
#include "fonts.h"

#include <QFontDatabase>

namespace kit {

QString mappedFamily(const QString& family) {
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return family;
}

QFont designFont(const QString& family, int pointSize, int styles) {
    QFont font(mappedFamily(family));
    font.setPointSize(pointSize);
    font.setBold(styles & Bold);
    font.setItalic(styles & Italic);
    font.setUnderline(styles & Underline);
    font.setStrikeOut(styles & StrikeOut);
    return font;
}

// Adding 48, half the divisor, rounds a positive height to the nearest point: 11 pixels give 840 /
// 96 = 8.
int pixelsToPoints(int pixels) {
    return (pixels * 72 + 48) / 96;
}

} // namespace kit
