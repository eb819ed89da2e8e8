/*
 * Turns typed text into dates, numbers and money amounts and writes them back in the locale's
 * form. Date reading derives a layout (order and separators) from the locale's short format, cuts
 * the text into digit groups against it and judges those groups; two fixed dash layouts go through
 * the same steps. Number reading strips sign and currency, leaves two digit strings in a Decimal
 * and only then converts them to an integer count or a double, so the parsers share one grammar. A
 * parser that returns false leaves its output argument untouched.
 */
#include "locale_forms.h"

#include "field_def.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace db::forms {

namespace {

// Only 0 to 9 count, not the digits of other scripts that QChar::isDigit accepts; toCount relies
// on this when it subtracts u'0'.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QStringView trimmed(QStringView text) {
    return text.trimmed(); // QChar::isSpace: blanks, tabs, no-break spaces
}

// ---- dates

enum class Part { Day, Month, Year };

// The order of day, month and year in a date form and the separators between them.
struct Layout {
    Part parts[3];
    QString separators[2]; // trimmed; empty means blanks separate
    QString trailing = {}; // after the last part ("." in Hungary), trimmed; may be left out
};

// Walks a QLocale date format: a run of d, M or y is a field, and what lies between two runs is
// the separator. "yyyy. MM. dd." gives Year, Month, Day with "." twice and "." as trailing. Run
// lengths are dropped, so the short form and the edit form give the same layout.
Layout layoutOf(const QString& format) {
    Layout layout{{Part::Day, Part::Month, Part::Year}, {}};
    int found = 0;
    QString literal;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quoted stretches are literal text, so a d, M or y inside them is not taken for a field.
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        const bool field = !quoted && (c == u'd' || c == u'M' || c == u'y');
        if (!field) {
            literal += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == c)
            ++i;
        // Text before the first field belongs to no separator; it is dropped when the literal is
        // cleared below.
        if (found > 0 && found < 3)
            layout.separators[found - 1] = literal.trimmed();
        if (found < 3)
            layout.parts[found] = c == u'd' ? Part::Day : c == u'M' ? Part::Month : Part::Year;
        ++found;
        literal.clear();
    }
    if (found == 3)
        layout.trailing = literal.trimmed();
    return layout;
}

// What a text holds in one layout: the digit groups up to where it stops fitting.
struct Shape {
    // Views into the text given to shapeOf, which must outlive the Shape. A group may be empty, as
    // the second one is for "14-".
    QStringView groups[3];
    int present = 0;     // groups reached (separators seen + 1)
    bool fits = false;   // the whole text was read
    bool digits = false; // some digit was seen
};

// Reads up to three digit groups and stops at the first thing the layout does not allow. With "-"
// as separator, "14-03" gives groups 14 and 03, present 2 and fits true; "14-03x" gives the same
// groups but fits false. Group lengths and values are left to the callers.
Shape shapeOf(QStringView text, const Layout& layout) {
    Shape shape;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (pos < n && text[pos].isSpace())
            ++pos;
    };
    for (int i = 0; i < 3; ++i) {
        skipBlanks();
        const qsizetype start = pos;
        while (pos < n && isAsciiDigit(text[pos]))
            ++pos;
        shape.groups[i] = text.sliced(start, pos - start);
        shape.digits = shape.digits || pos > start;
        shape.present = i + 1;
        // Remembered so that a layout separated by blanks can tell whether any blank followed the
        // digits.
        const qsizetype afterDigits = pos;
        skipBlanks();
        // Running out of text is no misfit: the groups read so far may be the start of a date.
        if (i == 2 || pos == n)
            break;
        const QString& separator = layout.separators[i];
        if (separator.isEmpty() ? pos == afterDigits : !text.sliced(pos).startsWith(separator))
            break;
        pos += separator.size();
    }
    if (shape.present == 3 && !layout.trailing.isEmpty() &&
        text.sliced(pos).startsWith(layout.trailing)) {
        pos += layout.trailing.size();
        skipBlanks();
    }
    shape.fits = pos == n;
    return shape;
}

int widest(Part part) {
    return part == Part::Year ? 4 : 2;
}

// Whether every group has at most the digits the edit form gives its part.
bool withinEditForm(const Shape& shape, const Layout& layout) {
    for (int i = 0; i < shape.present; ++i)
        if (shape.groups[i].size() > widest(layout.parts[i]))
            return false;
    return true;
}

// Whether a day or month has one digit where the edit form gives it two: a date
// still being typed, or with a digit taken out.
bool shortOfEditForm(const Shape& shape, const Layout& layout) {
    for (int i = 0; i < shape.present; ++i)
        if (layout.parts[i] != Part::Year && shape.groups[i].size() < 2)
            return true;
    return false;
}

// NoSuchDay means the groups have the right form but the calendar has no such date, as with 31
// February. It is kept apart from No because readDate may still see a date being typed there.
enum class Match { No, Date, NoSuchDay };

// A complete date in the layout: three groups, day and month of one or two digits,
// a year of four digits or, where allowed, two.
Match completeDate(const Shape& shape, const Layout& layout, bool twoDigitYears, QDate& out) {
    if (!shape.fits || shape.present < 3)
        return Match::No;
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QStringView group = shape.groups[i];
        // The value is used only after the size checks below; an empty or overlong group is turned
        // down whatever toInt made of it.
        const int value = group.toInt();
        switch (layout.parts[i]) {
        case Part::Day:
        case Part::Month:
            if (group.isEmpty() || group.size() > 2)
                return Match::No;
            (layout.parts[i] == Part::Day ? day : month) = value;
            break;
        case Part::Year:
            if (group.size() == 4)
                year = value;
            else if (group.size() == 2 && twoDigitYears)
                year = fullYear(value);
            else
                return Match::No;
            break;
        }
    }
    // Month lengths and leap years are left to QDate, and `out` is written only for a day that
    // exists.
    const QDate date(year, month, day);
    if (!date.isValid())
        return Match::NoSuchDay;
    out = date;
    return Match::Date;
}

const Layout& dashDayMonthYear() {
    static const Layout layout{{Part::Day, Part::Month, Part::Year},
                               {QStringLiteral("-"), QStringLiteral("-")}};
    return layout;
}

const Layout& dashYearMonthDay() {
    static const Layout layout{{Part::Year, Part::Month, Part::Day},
                               {QStringLiteral("-"), QStringLiteral("-")}};
    return layout;
}

// ---- numbers

bool isSpaceLike(QChar c) {
    // Blank, no-break space and narrow no-break space, the blanks that can stand between groups of
    // thousands.
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// A decimal number taken apart: sign, the digits before and after the point.
struct Decimal {
    bool negative = false;
    bool point = false;
    QString whole;
    QString fraction;
};

// Where the locale groups with one kind of blank, each of the others is accepted too, since a user
// types an ordinary space where the locale has a no-break one.
bool isGroupSeparator(QChar c, QChar group) {
    return c == group || (isSpaceLike(group) && isSpaceLike(c));
}

// Digits with the locale's group separators (each group of three after the first
// of one to three) and its decimal separator.
bool readLocaleDigits(QStringView text, const QLocale& locale, Decimal& out) {
    const QChar point = locale.decimalPoint().front();
    const QChar group = locale.groupSeparator().front();
    qsizetype pos = 0;
    const qsizetype n = text.size();
    int groupLength = 0;
    bool grouped = false;
    QString whole;
    // The decimal separator is tested before the group separator and ends the whole part, so
    // grouping is allowed only in front of it.
    while (pos < n && text[pos] != point) {
        const QChar c = text[pos++];
        if (isAsciiDigit(c)) {
            whole += c;
            ++groupLength;
        } else if (isGroupSeparator(c, group)) {
            // The first group has one to three digits and later ones exactly three. In Denmark
            // "1.234" passes as 1234, while "1234.567" fails here with four digits before the
            // separator and is left to readPlainDigits.
            if (groupLength == 0 || (grouped ? groupLength != 3 : groupLength > 3))
                return false;
            grouped = true;
            groupLength = 0;
        } else {
            return false;
        }
    }
    // The last group must be full as well: "12.5" in Denmark ends with a group of one digit, is
    // refused here and then reads as the plain 12.5.
    if (grouped && groupLength != 3)
        return false;
    QString fraction;
    const bool hasPoint = pos < n;
    // Steps over the decimal separator first. Without one, pos is already at the end and the loop
    // does not run.
    for (++pos; pos < n; ++pos) {
        if (!isAsciiDigit(text[pos]))
            return false;
        fraction += text[pos];
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    out.point = hasPoint;
    out.whole = whole;
    out.fraction = fraction;
    return true;
}

// Digits with an optional point and nothing else.
bool readPlainDigits(QStringView text, Decimal& out) {
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    auto allDigits = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return isAsciiDigit(c); });
    };
    // A digit on one side of the point is enough: ".5" and "5." pass, a lone "." does not.
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return false;
    out.point = point >= 0;
    out.whole = whole.toString();
    out.fraction = fraction.toString();
    return true;
}

// Takes a sign off the front of the text.
bool takeSign(QStringView& text, const QLocale& locale) {
    const QString negative = locale.negativeSign();
    // Besides the hyphen and the typographic minus, the locale's own sign is tried; it can be
    // longer than one character, so its full length is cut off.
    for (QStringView minus : {QStringView(u"-"), QStringView(u"\u2212"), QStringView(negative)}) {
        if (!minus.isEmpty() && text.startsWith(minus)) {
            text = text.sliced(minus.size());
            return true;
        }
    }
    // A plus is removed but reported like no sign at all. Only one sign is taken, so "+-5" leaves
    // "-5", which the digit readers refuse.
    const QString positive = locale.positiveSign();
    if (text.startsWith(u'+'))
        text = text.sliced(1);
    else if (!positive.isEmpty() && text.startsWith(positive))
        text = text.sliced(positive.size());
    return false;
}

// Takes the currency symbol (or the currency's code) off either end of the text.
void takeCurrency(QStringView& text, const QLocale& locale) {
    // The symbol and the code are each taken off once, from the front if found there, otherwise
    // from the end.
    for (const QString& symbol : {locale.currencySymbol(QLocale::CurrencySymbol),
                                  locale.currencySymbol(QLocale::CurrencyIsoCode)}) {
        if (symbol.isEmpty())
            continue;
        if (text.startsWith(symbol))
            text = trimmed(text.sliced(symbol.size()));
        else if (text.endsWith(symbol))
            text = trimmed(text.chopped(symbol.size()));
    }
}

// The grammar shared by the number and money parsers: parentheses, currency, sign, currency again,
// digits. The locale's reading of the digits comes before the plain one, which settles texts that
// fit both, such as "1.234" in Denmark.
bool readDecimal(QStringView text, const QLocale& locale, bool money, Decimal& out) {
    text = trimmed(text);
    bool negative = false;
    if (money && text.startsWith(u'(') && text.endsWith(u')') && text.size() >= 2) {
        negative = true;
        text = trimmed(text.sliced(1, text.size() - 2));
    }
    if (money)
        takeCurrency(text, locale);
    // Parentheses already make the amount negative, so a minus inside them, as in "(-5)", is
    // refused, not cancelled out.
    if (takeSign(text, locale)) {
        if (negative)
            return false;
        negative = true;
    }
    // The second pass finds a symbol that stood behind the sign: "-$5" shows its "$" only once the
    // minus is gone, while "$-5" lost it in the first pass.
    if (money)
        takeCurrency(text, locale);
    if (!readLocaleDigits(text, locale, out) && !readPlainDigits(text, out))
        return false;
    out.negative = negative;
    return true;
}

// Keeps the last digit, so "000" becomes "0"; an empty text stays empty. The result is a view into
// `digits`, which must outlive it.
QStringView withoutLeadingZeros(const QString& digits) {
    QStringView view(digits);
    while (view.size() > 1 && view.front() == u'0')
        view = view.sliced(1);
    return view;
}

// A count of up to 18 digits.
bool toCount(QStringView digits, quint64& out) {
    // Eighteen digits stay below the qint64 limit of about 9.2e18, so callers can apply a minus
    // without overflow. Leading zeros would use up the allowance, hence the callers strip them.
    if (digits.size() > 18)
        return false;
    // No digits count as 0, which is what an amount such as ".5" needs for its whole part.
    quint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + quint64(c.unicode() - u'0');
    out = value;
    return true;
}

// Rebuilds the digits with a "." and uses from_chars, which ignores the process locale. A number
// too large for a double is refused.
bool toDouble(const Decimal& decimal, double& out) {
    std::string plain = decimal.whole.isEmpty() ? std::string("0") : decimal.whole.toStdString();
    if (!decimal.fraction.isEmpty())
        plain += '.' + decimal.fraction.toStdString();
    double value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A fraction too small for a double is out of range to the reader, yet it is a
    // number: the nearest double, zero.
    const QStringView whole = withoutLeadingZeros(decimal.whole);
    if (error == std::errc::result_out_of_range && (whole.isEmpty() || whole == u"0")) {
        value = 0;
        error = std::errc();
    }
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return false;
    out = decimal.negative ? -value : value;
    return true;
}

// Works on a copy, so the caller's locale keeps its group separators.
QLocale withoutGroups(const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain;
}

} // namespace

// ---- dates

QString dateEditFormat(const QLocale& locale) {
    // Only the field widths change; order and separators stay the locale's: "d/M/yy" becomes
    // "dd/MM/yyyy".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression days(QStringLiteral("d+"));
    static const QRegularExpression months(QStringLiteral("M+"));
    static const QRegularExpression years(QStringLiteral("y+"));
    format.replace(days, QStringLiteral("dd"));
    format.replace(months, QStringLiteral("MM"));
    format.replace(years, QStringLiteral("yyyy"));
    return format;
}

QString formatDate(const QDate& date, const QLocale& locale) {
    return date.isValid() ? date.toString(dateEditFormat(locale)) : QString();
}

// 49 gives 2049 and 50 gives 1950.
int fullYear(int twoDigitYear) {
    return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

DateReading readDate(QStringView input, const QLocale& locale) {
    const QStringView text = trimmed(input);
    // This layout is used twice: to read a complete date, and below to judge whether an unfinished
    // one is on its way.
    const Layout own = layoutOf(locale.dateFormat(QLocale::ShortFormat));
    const Shape ownShape = shapeOf(text, own);

    DateReading reading;
    bool noSuchDay = false;
    // The locale's form comes first and alone may have a two-digit year. The dash forms need four
    // digits there, so no text fits both: "01-02-2024" has its year last and "2024-02-01" first.
    const std::pair<const Layout*, bool> forms[] = {
        {&own, true}, {&dashDayMonthYear(), false}, {&dashYearMonthDay(), false}};
    for (const auto& [layout, twoDigitYears] : forms) {
        const Shape shape = layout == &own ? ownShape : shapeOf(text, *layout);
        switch (completeDate(shape, *layout, twoDigitYears, reading.date)) {
        case Match::Date:
            reading.kind = DateReading::Complete;
            return reading;
        // The other forms are still tried after a day that does not exist; the flag only matters
        // when none gives a date.
        case Match::NoSuchDay:
            noSuchDay = true;
            break;
        case Match::No:
            break;
        }
    }
    reading.date = QDate();
    // "2010-04-0" on its way to "2010-04-05" is still being typed.
    const bool beingTyped = ownShape.fits && withinEditForm(ownShape, own) &&
                            (!noSuchDay || shortOfEditForm(ownShape, own));
    // Checked in this order: no digits and only separators or blanks is Empty, a fitting start is
    // Incomplete, the rest is Invalid. In Sweden "2010-04-0" has a one-digit day and is
    // Incomplete, while "2010-04-31" has full groups and is Invalid. A missing or three-digit year
    // is no NoSuchDay, so it counts as unfinished.
    if (!ownShape.digits && std::all_of(text.begin(), text.end(), [&](QChar c) {
            return c.isSpace() || c == u'-' || own.separators[0].contains(c) ||
                   own.separators[1].contains(c);
        }))
        reading.kind = DateReading::Empty;
    else if (beingTyped)
        reading.kind = DateReading::Incomplete;
    else
        reading.kind = DateReading::Invalid;
    return reading;
}

// ---- numbers and money

bool parseWhole(QStringView text, qint64& out, const QLocale& locale) {
    // Any decimal separator disqualifies the text, even with nothing behind it: "12," is no whole
    // number in Denmark.
    Decimal decimal;
    quint64 count = 0;
    if (!readDecimal(text, locale, false, decimal) || decimal.point ||
        !toCount(withoutLeadingZeros(decimal.whole), count))
        return false;
    out = decimal.negative ? -qint64(count) : qint64(count);
    return true;
}

bool parseNumber(QStringView text, double& out, const QLocale& locale) {
    Decimal decimal;
    return readDecimal(text, locale, false, decimal) && toDouble(decimal, out);
}

// Same reading as parseMoney but kept as a double, so digits beyond the fourth decimal still count
// in a comparison.
bool parseAmount(QStringView text, double& out, const QLocale& locale) {
    Decimal decimal;
    return readDecimal(text, locale, true, decimal) && toDouble(decimal, out);
}

bool parseMoney(QStringView text, qint64& tenThousandths, const QLocale& locale) {
    Decimal decimal;
    quint64 whole = 0;
    if (!readDecimal(text, locale, true, decimal) ||
        !toCount(withoutLeadingZeros(decimal.whole), whole))
        return false;
    const QString fraction = (decimal.fraction + QStringLiteral("0000")).left(5);
    quint64 units = 0;
    // A whole part of 18 digits times the scale can pass 64 bits, so both steps are checked.
    // "12.34565" gives 12 * 10000 + 3456 = 123456 here.
    if (__builtin_mul_overflow(whole, quint64(kMoneyScale), &units) ||
        __builtin_add_overflow(units, quint64(fraction.first(4).toUInt()), &units))
        return false;
    if (fraction[4] >= u'5')
        ++units;
    // Rounding worked on the magnitude and the sign comes last, so halves move away from zero on
    // both sides.
    if (units > quint64(std::numeric_limits<qint64>::max()))
        return false;
    tenThousandths = decimal.negative ? -qint64(units) : qint64(units);
    return true;
}

QString formatNumber(double value, const QLocale& locale) {
    QString text = withoutGroups(locale).toString(value, 'f', 10);
    const QString point = locale.decimalPoint();
    // Zeros go only from behind a decimal separator, which also stops the loop: "100,0000000000"
    // becomes "100," and then "100". A text without one, such as infinity, stays as it is.
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

int currencyDecimals(const QLocale& locale) {
    // QLocale keeps the currency's digits to itself; its form of 1 shows them.
    const QString one = locale.toCurrencyString(1.0);
    const qsizetype point = one.lastIndexOf(locale.decimalPoint());
    if (point < 0)
        return 0;
    // Counts digits up to the first other character, so a symbol behind the number does not
    // matter: "1,00 kr." gives 2.
    int digits = 0;
    for (qsizetype i = point + locale.decimalPoint().size(); i < one.size() && isAsciiDigit(one[i]);
         ++i)
        ++digits;
    return digits;
}

// Drops one decimal for each trailing zero: 125000 (12.5) passes through 12500 and 1250 to 125 and
// gives 1. Zero gives 0, and negative amounts work because only a remainder of 0 is tested.
int decimalsOf(qint64 tenThousandths) {
    int decimals = 4;
    for (qint64 units = tenThousandths; decimals > 0 && units % 10 == 0; units /= 10)
        --decimals;
    return decimals;
}

// Counts digits as typed, trailing zeros included: "12,50" gives 2 in Denmark, and "1.234" gives 0
// because its point groups thousands.
int typedDecimals(QStringView text, const QLocale& locale) {
    Decimal decimal;
    if (!readDecimal(text, locale, true, decimal))
        return -1;
    return int(decimal.fraction.size());
}

// Stays in integers throughout, so no digit is lost to a double. In Denmark -125000 has 2 decimals
// by currency and 1 by need: 12 and "5000" cut to "50" give "-12,50".
QString formatMoneyEdit(qint64 tenThousandths, const QLocale& locale) {
    // Negating as unsigned also covers the lowest qint64, whose magnitude has no qint64.
    const quint64 magnitude =
        tenThousandths < 0 ? 0 - quint64(tenThousandths) : quint64(tenThousandths);
    const quint64 scale = quint64(kMoneyScale);
    const int decimals = std::max(currencyDecimals(locale), decimalsOf(tenThousandths));
    QString text = withoutGroups(locale).toString(magnitude / scale);
    if (decimals > 0) {
        // Padding keeps the leading zeros of the fraction: 5 ten-thousandths is "0005". The cut
        // removes only zeros, as `decimals` is at least what the amount needs.
        QString fraction = QString::number(magnitude % scale).rightJustified(4, u'0');
        fraction.truncate(decimals);
        text += locale.decimalPoint() + fraction;
    }
    return tenThousandths < 0 ? locale.negativeSign() + text : text;
}

// Chooses the decimals as formatMoneyEdit does, but passes the amount through a double because
// toCurrencyString takes one.
QString formatMoneyDisplay(qint64 tenThousandths, const QLocale& locale) {
    const int decimals = std::max(currencyDecimals(locale), decimalsOf(tenThousandths));
    return locale.toCurrencyString(double(tenThousandths) / double(kMoneyScale),
                                   locale.currencySymbol(), decimals);
}

} // namespace db::forms
