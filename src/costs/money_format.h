#pragma once

#include "cost_sums.h"

#include <QLocale>
#include <QString>

namespace costs {

// An amount in the locale's currency form with two decimals ("1.234,50 kr."), rounded
// to whole hundredths (halves away from zero) without ever passing through a
// floating-point number, however large the amount.
QString formatMoney(Money tenThousandths, const QLocale& locale = QLocale());

// The amount as a number of currency units, for a chart's bar (its height needs no
// exactness).
double toDouble(Money tenThousandths);

} // namespace costs
