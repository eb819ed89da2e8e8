/*
 * Turns the text of a number into digits and then into a field's value, without the user's locale.
 * readFileNumber strips signs and currency, finds the decimal separator, checks the groups and
 * leaves plain digits in a FileNumber. canonicalOf converts those digits for a field type, and
 * accepts only the kind Number. An ambiguous result goes to readingsOf instead, which gives both
 * of its values in the user's form.
 */
#include "file_numbers.h"

#include "db/locale_forms.h"

#include <QLocale>
#include <QSet>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace exchange {

namespace {

// ASCII digits only. QChar::isDigit also accepts the digits of other scripts, which
// std::from_chars in canonicalOf cannot read.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The space, the no-break space and the narrow no-break space, which may also group thousands. A
// tab is trimmed at the ends but refused between digits.
bool isBlank(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isApostrophe(QChar c) {
    return c == u'\'' || c == QChar(0x2019);
}

bool isMinus(QChar c) {
    return c == u'-' || c == QChar(0x2212);
}

QStringView trimmed(QStringView text) {
    while (!text.isEmpty() && (text.front().isSpace() || isBlank(text.front())))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back().isSpace() || isBlank(text.back())))
        text.chop(1);
    return text;
}

// Every currency symbol and code a locale shows money with.
struct CurrencySigns {
    QSet<QString> signs;
    // Length of the longest sign, where takeCurrency starts its search.
    qsizetype longest = 0;

    // Signs that begin or end with a digit are left out, so that taking a sign off cannot take
    // digits next to it from the number.
    CurrencySigns() {
        const QList<QLocale> all = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : all)
            for (const QString& sign : {locale.currencySymbol(QLocale::CurrencySymbol),
                                        locale.currencySymbol(QLocale::CurrencyIsoCode)})
                if (!sign.isEmpty() && !isDigit(sign.front()) && !isDigit(sign.back())) {
                    signs.insert(sign);
                    longest = std::max(longest, sign.size());
                }
    }

    // Built on the first call and kept, since going through all locales is too much work for each
    // cell.
    static const CurrencySigns& all() {
        static const CurrencySigns signs;
        return signs;
    }
};

// Takes a currency sign off the front or the back of the text.
void takeCurrency(QStringView& text) {
    if (text.isEmpty())
        return;
    const CurrencySigns& currency = CurrencySigns::all();
    if (!isDigit(text.front()) && !isMinus(text.front()) && text.front() != u'+') {
        // Longest first: where both "kr." and "kr" are signs, "kr. 100" must lose all of "kr.", or
        // the point would stay and be read as a mark of the number.
        for (qsizetype n = std::min(currency.longest, text.size()); n > 0; --n)
            if (currency.signs.contains(text.first(n).toString())) {
                text = trimmed(text.sliced(n));
                return;
            }
    }
    if (!isDigit(text.back())) {
        for (qsizetype n = std::min(currency.longest, text.size()); n > 0; --n)
            if (currency.signs.contains(text.last(n).toString())) {
                text = trimmed(text.chopped(n));
                return;
            }
    }
}

// Sets negative only when a sign is found. The text is trimmed again after it, so "- 5" reads like
// "-5".
bool takeSign(QStringView& text, bool& negative) {
    if (text.isEmpty())
        return false;
    if (isMinus(text.front()) || text.front() == u'+') {
        negative = isMinus(text.front());
        text = trimmed(text.sliced(1));
        return true;
    }
    return false;
}

// Digits grouped by thousands: a first group of one to three digits, then groups
// of three, each after one separator.
bool groupsOfThousands(QStringView whole, QString& digits) {
    // Any character that is not a digit counts as a separator, so the caller must have refused
    // other characters before. An empty text passes with no digits, which lets ".5" through.
    qsizetype run = 0;
    bool separated = false;
    for (QChar c : whole) {
        if (isDigit(c)) {
            digits += c;
            ++run;
            continue;
        }
        // Before the first separator one to three digits may stand, later exactly three.
        // "1.234.567" has runs of 1, 3 and 3 and passes; "1234.567" fails at its first mark, and a
        // leading or doubled separator fails with a run of 0.
        if (run == 0 || (separated ? run != 3 : run > 3))
            return false;
        separated = true;
        run = 0;
    }
    return !separated || run == 3;
}

} // namespace

QChar decimalSeparatorOf(QChar separator) {
    if (separator == u';')
        return u',';
    if (separator == u',')
        return u'.';
    return {};
}

// The result starts as NotANumber and is filled in only at the end, so every early return refuses
// the text.
FileNumber readFileNumber(QStringView input, QChar decimal, bool money) {
    FileNumber number;
    QStringView text = trimmed(input);
    bool negative = false;
    bool hasSign = false;
    // Parentheses count as the sign, so "(-5)" is refused for having two.
    if (money && text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
        negative = hasSign = true;
        text = trimmed(text.sliced(1, text.size() - 2));
    }
    // Run before and after the currency is taken, so "-$5" and "$-5" both read as minus five.
    // False means a second sign, as in "-$-5".
    auto sign = [&] {
        bool minus = false;
        if (takeSign(text, minus)) {
            if (hasSign)
                return false;
            hasSign = true;
            negative = minus;
        }
        return true;
    };
    if (!sign())
        return number;
    if (money) {
        takeCurrency(text);
        if (!sign())
            return number;
    }
    if (text.isEmpty() || !(isDigit(text.front()) || text.front() == u'.' || text.front() == u','))
        return number;

    // Where each mark is, and whether anything else is there.
    qsizetype lastPoint = -1, lastComma = -1;
    int points = 0, commas = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            ++points;
            lastPoint = i;
        } else if (c == u',') {
            ++commas;
            lastComma = i;
        } else if (!isDigit(c) && !isBlank(c) && !isApostrophe(c)) {
            return number;
        }
    }

    // The decimal separator: the later of two marks, a mark that is there once (a
    // mark that is there more than once groups thousands), or none.
    qsizetype at = -1;
    // In "1.234,56" the comma comes later and is the decimal separator. In "1.234.567" no case
    // applies, at stays -1 and the whole text is checked as groups.
    if (points > 0 && commas > 0)
        at = std::max(lastPoint, lastComma);
    else if (points == 1)
        at = lastPoint;
    else if (commas == 1)
        at = lastComma;
    // With both marks present the later one must be there once: "1.234,5,6" is refused.
    if (at >= 0 && (text[at] == u'.' ? points : commas) > 1)
        return number;

    const QStringView wholePart = at < 0 ? text : text.first(at);
    const QStringView fractionPart = at < 0 ? QStringView() : text.sliced(at + 1);
    for (QChar c : fractionPart)
        if (!isDigit(c))
            return number;
    QString whole;
    if (!groupsOfThousands(wholePart, whole))
        return number;
    // A mark with no digits on either side is no number, while "5," and ",5" both are.
    if (whole.isEmpty() && fractionPart.isEmpty())
        return number;

    // A lone mark before three digits ("1.234", "12,500") also groups thousands.
    // The file's decimal separator decides it; where the file does not tell, or
    // says the mark is not its decimal separator, the number reads two ways.
    const bool lone = at >= 0 && (points == 0 || commas == 0);
    QString asGroups;
    // The whole text, mark included, must pass as groups. "0.500" starts with zero and "1234.567"
    // with four digits, so neither can be grouped and both are plain numbers.
    const bool couldGroup =
        lone && !whole.isEmpty() && whole.front() != u'0' && groupsOfThousands(text, asGroups);
    number.negative = negative;
    number.whole = whole;
    number.fraction = fractionPart.toString();
    // "12,500" is 12.5 when decimal is a comma, and ambiguous when it is a point or null.
    number.kind = couldGroup && text[at] != decimal ? FileNumber::Ambiguous : FileNumber::Number;
    return number;
}

bool canonicalOf(const FileNumber& number, db::FieldType type, QVariant& out) {
    out = QVariant();
    if (number.kind != FileNumber::Number)
        return false;
    QStringView whole(number.whole);
    // Leading zeros go, so that the length checks below measure the size of the value; one digit
    // is kept for zero itself.
    while (whole.size() > 1 && whole.front() == u'0')
        whole = whole.sliced(1);
    switch (type) {
    case db::FieldType::Integer: {
        // Any decimals refuse the number, even zeros: "3,0" does not fit an integer field.
        if (!number.fraction.isEmpty())
            return false;
        // Ten digits are enough for the 32-bit range, and the limit keeps toLongLong from
        // overflowing. The exact range is checked after the sign is applied, so -2147483648
        // passes.
        if (whole.size() > 10)
            return false;
        const qint64 v = whole.isEmpty() ? 0 : whole.toLongLong();
        const qint64 signedValue = number.negative ? -v : v;
        if (signedValue < std::numeric_limits<qint32>::min() ||
            signedValue > std::numeric_limits<qint32>::max())
            return false;
        out = int(signedValue);
        return true;
    }
    case db::FieldType::Float: {
        // from_chars ignores the locale and wants a point, so the text is rebuilt: ",5" becomes
        // "0.5". A value out of range comes back as an error and is refused.
        std::string plain = whole.isEmpty() ? std::string("0") : whole.toString().toStdString();
        if (!number.fraction.isEmpty())
            plain += '.' + number.fraction.toStdString();
        double value = 0;
        const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
        if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
            return false;
        out = number.negative ? -value : value;
        return true;
    }
    case db::FieldType::Currency: {
        // Ten-thousandths, rounded half away from zero at the fifth decimal, as typed money is.
        if (whole.size() > 12)
            return false;
        // Padded to five decimals, four to keep and one to round by. "12,34565" gives 123456
        // units, and the last 5 raises them to 123457. The sign is applied afterwards, so negative
        // amounts round away from zero too.
        const QString fraction = (number.fraction + QStringLiteral("00000")).left(5);
        qint64 units = (whole.isEmpty() ? 0 : whole.toLongLong()) * db::kMoneyScale +
                       QStringView(fraction).first(4).toLongLong();
        if (fraction[4] >= u'5')
            ++units;
        if (units >= db::kMoneyInputLimit)
            return false;
        out = number.negative ? -units : units;
        return true;
    }
    case db::FieldType::String:
    case db::FieldType::Date:
    case db::FieldType::Memo:
        break;
    }
    return false;
}

// Expects an Ambiguous number, whose fraction is exactly three digits: whole "1" and fraction
// "234" give 1.234 and, run together, 1234. Both are parsed with the C locale, because the point
// put in here is not the user's separator.
std::pair<QString, QString> readingsOf(const FileNumber& ambiguous) {
    const QString sign = ambiguous.negative ? QStringLiteral("-") : QString();
    double asDecimal = 0, asGroups = 0;
    db::forms::parseNumber(QString(sign + ambiguous.whole + u'.' + ambiguous.fraction), asDecimal,
                           QLocale::c());
    db::forms::parseNumber(QString(sign + ambiguous.whole + ambiguous.fraction), asGroups,
                           QLocale::c());
    return {db::forms::formatNumber(asDecimal), db::forms::formatNumber(asGroups)};
}

} // namespace exchange
