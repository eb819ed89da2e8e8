#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

// The forms in which a user types and reads numbers, money and dates: those of the
// locale (its group and decimal separators, its short date form), plus the few
// fixed forms the program itself writes. Every function takes the locale, the
// user's own by default.
namespace db::forms {

// ---- dates

// The form the date edits show and the engine writes dates in: the locale's short
// date form with two-digit day and month and a four-digit year ("dd.MM.yyyy" in
// Denmark, "MM/dd/yyyy" in the US, "yyyy-MM-dd" in Sweden).
QString dateEditFormat(const QLocale& locale = QLocale());
QString formatDate(const QDate& date, const QLocale& locale = QLocale());

struct DateReading {
    enum Kind {
        Empty,      // nothing but blanks and separators: no date
        Incomplete, // the start of a date in the edit form, some digits still missing
        Complete,   // a date; `date` holds it
        Invalid,    // not a date (a day that does not exist, letters, too many digits)
    };
    Kind kind = Empty;
    QDate date;
};

// Reads a typed date. Accepted are the locale's order and separator with a year of
// two or four digits (which covers the locale's short form and the edit form),
// day-month-year with "-" and a four-digit year ("14-03-1944", in every locale)
// and year-month-day with "-" ("1944-03-14"). Day and month take one or two
// digits. A two-digit year means 1950 to 2049.
DateReading readDate(QStringView text, const QLocale& locale = QLocale());

// The year a two-digit year stands for.
int fullYear(int twoDigitYear);

// ---- numbers and money

// A whole number in the locale's form, group separators allowed where they belong
// ("1.234" in Denmark, "1 234" in Sweden, "1,234" in the US), or plain digits.
bool parseWhole(QStringView text, qint64& out, const QLocale& locale = QLocale());

// A number in the locale's form ("-1.234,5" in Denmark) or in the plain form with a
// point that any user may type ("12.5"); no exponents. In Denmark and Germany, where
// the point groups thousands, "1.234" is the locale's 1234 and "12.5" the plain 12.5.
bool parseNumber(QStringView text, double& out, const QLocale& locale = QLocale());

// An amount of money as parseNumber reads it, and also as the locale shows money:
// with its currency symbol before or after, a negative amount possibly in
// parentheses. The result is exact, in ten-thousandths, rounded half away from zero
// at the fifth decimal; false when it does not fit a 64-bit count.
bool parseMoney(QStringView text, qint64& tenThousandths, const QLocale& locale = QLocale());

// An amount in any form parseMoney reads, not rounded: for comparing with one.
bool parseAmount(QStringView text, double& out, const QLocale& locale = QLocale());

// A number for editing: up to ten decimals without trailing zeros, no group
// separators, never in exponent form.
QString formatNumber(double value, const QLocale& locale = QLocale());
// The decimals of the locale's currency (2 for kroner and euros, 0 for yen): money
// is typed and shown with these.
int currencyDecimals(const QLocale& locale = QLocale());
// The decimals an amount needs to be written exactly (0 to 4).
int decimalsOf(qint64 tenThousandths);
// The decimals of an amount as typed (digits after the decimal separator), or -1
// when the text is no amount parseMoney reads.
int typedDecimals(QStringView text, const QLocale& locale = QLocale());
// Money for editing: the currency's decimals, or all of them when the amount has
// more (stored by another program).
QString formatMoneyEdit(qint64 tenThousandths, const QLocale& locale = QLocale());
// Money as shown: the locale's currency form, with all the decimals of an amount
// that has more than the currency's.
QString formatMoneyDisplay(qint64 tenThousandths, const QLocale& locale = QLocale());

} // namespace db::forms
