// Amounts in the locale's currency form, rounded to hundredths exactly.
#include "costs/money_format.h"

#include <gtest/gtest.h>

namespace {

constexpr costs::Money kUnit = 10000; // one currency unit in ten-thousandths

TEST(FormatMoney, InTheLocalesFormRoundedExactly) {
    const QLocale danish(QLocale::Danish, QLocale::Denmark);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        QLocale locale;
        costs::Money amount;
        const char* shown;
    } cases[] = {
        {danish, 0, "0,00\u00a0kr."},
        {danish, 1234 * kUnit + 5000, "1.234,50\u00a0kr."},
        {danish, 50, "0,01\u00a0kr."},  // half a hundredth rounds up
        {danish, 49, "0,00\u00a0kr."},  // less than half rounds down
        {danish, -49, "0,00\u00a0kr."}, // and shows no sign
        {danish, -50, "-0,01\u00a0kr."},
        {danish, -(19 * kUnit + 9900), "-19,99\u00a0kr."},
        {us, 1234567 * kUnit + 100, "$1,234,567.01"},
        {us, -5 * kUnit, "($5.00)"},
        {german, 9007199254740993LL * kUnit, "9.007.199.254.740.993,00\u00a0€"},
        // Beyond what a 64-bit whole number holds.
        {danish, costs::Money(1000000000000000000LL) * 100 * kUnit,
         "100.000.000.000.000.000.000,00\u00a0kr."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(costs::formatMoney(c.amount, c.locale).toStdString(), c.shown)
            << qint64(c.amount / 100);
}

} // namespace
