// Typed numbers, money and dates in the six locales: any text is read or refused
// without a crash or hang, and what is read is written back in a form that reads
// as the same value.
#include "db/locale_forms.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QLocale locale = localeForInput(data[0]);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    using db::forms::DateReading;

    const DateReading reading = db::forms::readDate(text, locale);
    check((reading.kind == DateReading::Complete) == reading.date.isValid());
    if (reading.kind == DateReading::Complete) {
        const QString shown = db::forms::formatDate(reading.date, locale);
        const DateReading again = db::forms::readDate(shown, locale);
        check(again.kind == DateReading::Complete && again.date == reading.date);
    }

    qint64 whole = 0;
    double number = 0;
    const bool isWhole = db::forms::parseWhole(text, whole, locale);
    const bool isNumber = db::forms::parseNumber(text, number, locale);
    if (isWhole)
        check(isNumber && number == double(whole));
    if (isNumber) {
        check(std::isfinite(number));
        double again = 0;
        check(db::forms::parseNumber(db::forms::formatNumber(number, locale), again, locale));
        check(std::fabs(again - number) <= 1e-10);
    }

    qint64 units = 0;
    const bool isMoney = db::forms::parseMoney(text, units, locale);
    // Money is the number to four decimals (compared as doubles, so within their
    // spacing at that size too).
    if (isNumber && std::fabs(number) < 1e14)
        check(isMoney &&
              std::fabs(double(units) / 1e4 - number) <= 0.5e-4 + std::fabs(number) * 1e-15);
    if (isMoney) {
        qint64 again = 0;
        check(db::forms::parseMoney(db::forms::formatMoneyEdit(units, locale), again, locale));
        check(again == units);
        double amount = 0;
        check(db::forms::parseAmount(text, amount, locale));
    }
    return 0;
}
