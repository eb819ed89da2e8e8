#pragma once

#include "definition.h"

namespace report {

// The look the program's printed lists share: A4 portrait with 10 mm margins in
// "Arial" 8 pt; a title band with the title centred in 18 pt bold and a sub-title
// centred in 10 pt, both navy; column headings in 8 pt bold on a silver band.

// Sets up the page and font and adds the title band (16.7 mm: the title at 1.3 mm, the
// sub-title, empty until set, at 9.3 mm) and the heading band (6.1 mm), named as the
// program's report forms name them: QRBand1 with QRLabel1 and QRLabel3, and QRBand2.
void setUpList(Report& report, const QString& title, Band*& titleBand, Item*& titleLabel,
               Item*& subTitle, Band*& headingBand);

Band& addHeadingBand(Report& report, const QString& name, double height);
// A heading 0.8 mm from the top of its band.
Item* addHeading(Report& report, Band& band, const QString& name, double left, const QString& text);

} // namespace report
