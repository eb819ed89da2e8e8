/*
 * Joins field names, operators and quoted literals into filter text; both dates of a period pass
 * through dateLiteral.
 */
#include "selection_filters.h"

#include "kit/date_edit.h"

namespace overview {

namespace {

// Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
// Hunter's becomes 'Hunter''s'.
QString quoted(QString value) {
    value.replace(u'\'', QStringLiteral("''"));
    return u'\'' + value + u'\'';
}

QString dateLiteral(const QDate& date) {
    return quoted((date.isValid() ? date : nullDate()).toString(kit::DateEdit::dateFormat()));
}

} // namespace

QDate nullDate() {
    return {1899, 12, 30};
}

QString familyFilter(const QString& family) {
    return QStringLiteral("Familie = ") + quoted(family);
}

QString typeFilter(const QString& type) {
    return QStringLiteral("Plantetype = ") + quoted(type);
}

QString periodFilter(const QDate& from, const QDate& to) {
    return QStringLiteral("Plantet >= ") + dateLiteral(from) + QStringLiteral(" and Plantet <= ") +
           dateLiteral(to);
}

} // namespace overview
