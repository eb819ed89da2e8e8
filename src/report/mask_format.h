#pragma once

#include <QLocale>
#include <QString>

namespace report {

// A number through a display mask of the form "###,##0.00": a comma anywhere in the
// whole part asks for thousands separators, each 0 is a digit always printed, each #
// after the point a decimal printed only when it is not a trailing zero. The
// separators are the locale's.
QString formatMasked(double value, const QString& mask, const QLocale& locale = QLocale());

} // namespace report
