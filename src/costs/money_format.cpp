#include "money_format.h"

#include "db/field_def.h"

#include <algorithm>
#include <limits>

namespace costs {

namespace {

using Unsigned = unsigned __int128;

QString digitsOf(Unsigned n) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(n % 10)));
        n /= 10;
    } while (n != 0);
    return digits;
}

// The whole units with the locale's thousands separators.
QString wholeUnits(Unsigned whole, const QLocale& locale) {
    if (whole <= Unsigned(std::numeric_limits<qlonglong>::max()))
        return locale.toString(qlonglong(whole));
    // Beyond what the locale formats itself: groups of three.
    const QString digits = digitsOf(whole);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace

QString formatMoney(Money tenThousandths, const QLocale& locale) {
    const Unsigned magnitude =
        tenThousandths < 0 ? Unsigned(-(tenThousandths + 1)) + 1 : Unsigned(tenThousandths);
    const Unsigned perCent = Unsigned(db::kMoneyScale / 100);
    const Unsigned cents = (magnitude + perCent / 2) / perCent;
    // Less than half a hundredth below nothing shows as nothing, without a sign.
    const bool negative = tenThousandths < 0 && cents != 0;
    QString number = wholeUnits(cents / 100, locale) + locale.decimalPoint();
    const int fraction = int(cents % 100);
    number += QChar(u'0' + fraction / 10);
    number += QChar(u'0' + fraction % 10);
    // The locale's own pattern (symbol before or after, its sign) around the number:
    // the pattern of one unit with its figure replaced.
    const QString one = locale.toString(1.0, 'f', 2);
    QString pattern = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 2);
    const qsizetype at = pattern.indexOf(one);
    if (at < 0)
        return (negative ? locale.negativeSign() : QString()) + number;
    return pattern.replace(at, one.size(), number);
}

double toDouble(Money tenThousandths) {
    return double(tenThousandths) / double(db::kMoneyScale);
}

} // namespace costs
