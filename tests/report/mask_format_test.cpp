// Display masks in the locale's separators.
#include "report/mask_format.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of values through report::formatMasked and compares the text with the one expected
// for the mask and locale. Masks are written with comma and point; the locale decides which
// separators are printed.
TEST(MaskFormat, PrintsDigitsAndSeparatorsAsTheMaskAsks) {
    const QLocale danish(QLocale::Danish, QLocale::Denmark);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double value;
        const char* mask;
        QLocale locale;
        QString expected;
    };
    // A 0 in the mask keeps its place and a # drops an empty one, so 0.5 in "#.##" is ",5". The
    // exact half 0.125 goes up to 0,13, not to the even 0,12.
    const Case cases[] = {
        {1234.5, "###,##0.00", danish, "1.234,50"},
        {1234.5, "###,##0.00", english, "1,234.50"},
        {0.0, "###,##0.00", danish, "0,00"},
        {-1234567.891, "###,##0.00", danish, "-1.234.567,89"},
        {0.125, "###,##0.00", danish, "0,13"},
        // A value that rounds to zero has no sign.
        {-0.001, "###,##0.00", danish, "0,00"},
        {999.999, "###,##0.00", danish, "1.000,00"},
        {1234.5, "0.##", danish, "1234,5"},
        {0.5, "#.##", danish, ",5"},
        {7.0, "000", danish, "007"},
        {12345678901.0, "###,##0", danish, "12.345.678.901"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::formatMasked(c.value, c.mask, c.locale), c.expected)
            << c.value << " " << c.mask;
}

} // namespace
