/*
 * Turns a number into text in three steps: the mask is parsed into digit counts, the value is
 * rounded to a whole count of its smallest printed unit, and the parts are trimmed, padded and
 * grouped. With "###,##0.00" and English separators, 1234.5 becomes 123450 units and prints as
 * 1,234.50.
 */
#include "mask_format.h"

#include <cmath>

namespace report {

namespace {

struct Mask {
    bool grouping = false;
    int minWholeDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

Mask parseMask(const QString& mask) {
    Mask m;
    const qsizetype point = mask.indexOf(u'.');
    const QString whole = point < 0 ? mask : mask.left(point);
    const QString fraction = point < 0 ? QString() : mask.mid(point + 1);
    m.grouping = whole.contains(u',');
    m.minWholeDigits = int(whole.count(u'0'));
    m.minDecimals = int(fraction.count(u'0'));
    m.maxDecimals = m.minDecimals + int(fraction.count(u'#'));
    return m;
}

QString groupDigits(const QString& digits, const QString& separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts from the right: in "1234" three digits remain at i = 1, so the separator goes
        // after the 1.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace

QString formatMasked(double value, const QString& mask, const QLocale& locale) {
    const Mask m = parseMask(mask);
    const double scale = std::pow(10.0, m.maxDecimals);
    // Beyond what a 64-bit count of the smallest printed unit holds, and for values
    // that are not numbers, the locale's own form is the best there is.
    if (!std::isfinite(value) || std::fabs(value) * scale >= 9.0e18)
        return locale.toString(value, 'f', m.maxDecimals);

    const qint64 units = std::llround(std::fabs(value) * scale);
    const qint64 factor = qint64(scale);
    QString whole = QString::number(units / factor);
    QString decimals = m.maxDecimals > 0
                           ? QString::number(units % factor).rightJustified(m.maxDecimals, u'0')
                           : QString();
    // With "0.0#", 2.5 gives "50" and is cut to "5"; the digits asked for by 0 stay.
    while (decimals.size() > m.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    // Without a 0 in the whole part, 0.5 under "#.00" prints as .50.
    if (whole == QLatin1String("0") && m.minWholeDigits == 0)
        whole.clear();
    // Padding comes before grouping so that the added zeros are grouped too: 5 under "0,000" gives
    // 0,005.
    whole = whole.rightJustified(m.minWholeDigits, u'0');
    if (m.grouping)
        whole = groupDigits(whole, locale.groupSeparator());

    QString text = whole;
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + decimals;
    // A value that rounds to zero prints without a sign.
    if (value < 0 && units != 0)
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace report
