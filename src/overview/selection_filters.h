#pragma once

#include <QDate>
#include <QString>

// The filter expressions with which the overview selects plants. Every value is
// written as a quoted literal with its own quotes doubled, so no text a user typed
// (a family's name, say) can change what an expression means.
namespace overview {

// Plants whose 'Familie' equals the family exactly.
QString familyFilter(const QString& family);
// Plants whose 'Plantetype' equals the type exactly.
QString typeFilter(const QString& type);
// Plants whose 'Plantet' lies from `from` to `to`, both days included; a plant
// without a planting date is never selected. An invalid date counts as the null
// date, 30 December 1899. The dates are written in the form the date edits show.
QString periodFilter(const QDate& from, const QDate& to);

// The date an empty or incomplete date edit stands for.
QDate nullDate();

} // namespace overview
