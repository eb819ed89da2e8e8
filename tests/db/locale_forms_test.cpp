#include "db/locale_forms.h"
#include "locale_guard.h"

#include <gtest/gtest.h>

using db::forms::DateReading;

namespace {

struct DateCase {
    const char* locale;
    const char* text;
    DateReading::Kind kind;
    // Stays the null date in the cases that give none, which is also what the reading must hold
    // then.
    QDate date = {};
};

TEST(LocaleForms, DatesInEveryAcceptedForm) {
    // Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950. Incomplete means that more
    // typing could still make a date, as in "05.04.201"; "05.04.20100" is Invalid because nothing
    // added can mend it. The Swedish "14-03-44" fails both ways: as year-month-day it has a day
    // 44, and the fixed day-month-year form wants a full year.
    const DateCase cases[] = {
        // The edit form, the locale's own short form with a two-digit year, the
        // program's fixed day-month-year with "-", and year-month-day.
        {"da_DK", "05.04.2010", DateReading::Complete, {2010, 4, 5}},
        {"da_DK", "5.4.10", DateReading::Complete, {2010, 4, 5}},
        {"da_DK", " 05.04.49 ", DateReading::Complete, {2049, 4, 5}},
        {"da_DK", "05.04.50", DateReading::Complete, {1950, 4, 5}},
        {"da_DK", "14-03-1944", DateReading::Complete, {1944, 3, 14}},
        {"da_DK", "1944-03-14", DateReading::Complete, {1944, 3, 14}},
        {"de_DE", "05.04.10", DateReading::Complete, {2010, 4, 5}}, // not 1910
        {"de_DE", "05.04.2010", DateReading::Complete, {2010, 4, 5}},
        {"de_DE", "14-03-1944", DateReading::Complete, {1944, 3, 14}},
        {"sv_SE", "2010-04-05", DateReading::Complete, {2010, 4, 5}},
        {"sv_SE", "10-04-05", DateReading::Complete, {2010, 4, 5}},
        {"sv_SE", "05-04-2010", DateReading::Complete, {2010, 4, 5}},
        {"nb_NO", "05.04.2010", DateReading::Complete, {2010, 4, 5}},
        {"nb_NO", "05.04.10", DateReading::Complete, {2010, 4, 5}},
        {"en_US", "04/05/2010", DateReading::Complete, {2010, 4, 5}}, // month first
        {"en_US", "4/5/10", DateReading::Complete, {2010, 4, 5}},
        {"en_US", "14-03-1944", DateReading::Complete, {1944, 3, 14}},
        {"en_GB", "05/04/2010", DateReading::Complete, {2010, 4, 5}},
        {"en_GB", "05/04/99", DateReading::Complete, {1999, 4, 5}},
        // A form that ends in a separator of its own, which may be left out.
        {"hu_HU", "2010. 04. 05.", DateReading::Complete, {2010, 4, 5}},
        {"hu_HU", "2010. 04. 05", DateReading::Complete, {2010, 4, 5}},
        {"ko_KR", "10. 4. 5.", DateReading::Complete, {2010, 4, 5}},
        {"hu_HU", "2010. 04. 0", DateReading::Incomplete},
        {"hu_HU", "2010. 04. 05.x", DateReading::Invalid},
        // What an empty or half-typed date edit holds.
        {"da_DK", "", DateReading::Empty},
        {"da_DK", "..", DateReading::Empty},
        {"da_DK", "  -  -    ", DateReading::Empty},
        {"en_US", "//", DateReading::Empty},
        {"da_DK", "05.04.", DateReading::Incomplete},
        {"da_DK", "05.04.201", DateReading::Incomplete},
        {"da_DK", "05..2010", DateReading::Incomplete},
        {"sv_SE", "2010-04-", DateReading::Incomplete},
        {"sv_SE", "2010-04-0", DateReading::Incomplete},
        {"da_DK", "05.0.2010", DateReading::Incomplete},
        {"en_US", "04/0", DateReading::Incomplete},
        // Not dates: days that do not exist, other orders, stray characters.
        {"da_DK", "32.01.2024", DateReading::Invalid},
        {"da_DK", "29.02.2023", DateReading::Invalid},
        {"da_DK", "31-02-2020", DateReading::Invalid},
        {"da_DK", "05/04/2010", DateReading::Invalid},
        {"da_DK", "05.04.2010x", DateReading::Invalid},
        {"da_DK", "123.04.2010", DateReading::Invalid},
        {"da_DK", "05.04.20100", DateReading::Invalid},
        {"da_DK", "00.00.0000", DateReading::Invalid},
        {"en_US", "13/05/2010", DateReading::Invalid}, // no guessing at day-month
        {"en_US", "05.04.2010", DateReading::Invalid},
        {"sv_SE", "14-03-44", DateReading::Invalid},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " '" + c.text + "'");
        const DateReading reading =
            db::forms::readDate(QString::fromUtf8(c.text), QLocale(c.locale));
        EXPECT_EQ(reading.kind, c.kind);
        // Compared for every kind, so a text that is empty, incomplete or invalid must not leave a
        // half-read date behind.
        EXPECT_EQ(reading.date, c.date);
    }
}

TEST(LocaleForms, TheLocalesOwnShortFormAndTheEditFormReadBack) {
    // Two of the six write a two-digit year in their short form; the others a full one.
    EXPECT_EQ(QLocale("de_DE").dateFormat(QLocale::ShortFormat).count(u'y'), 2);
    EXPECT_EQ(QLocale("en_US").dateFormat(QLocale::ShortFormat).count(u'y'), 2);
    const std::pair<const char*, const char*> editForms[] = {
        {"da_DK", "dd.MM.yyyy"}, {"de_DE", "dd.MM.yyyy"}, {"sv_SE", "yyyy-MM-dd"},
        {"nb_NO", "dd.MM.yyyy"}, {"en_US", "MM/dd/yyyy"}, {"en_GB", "dd/MM/yyyy"}};
    for (const auto& [name, form] : editForms) {
        SCOPED_TRACE(name);
        const QLocale locale(name);
        EXPECT_EQ(db::forms::dateEditFormat(locale), form);
        // All four dates lie from 1950 to 2049. A two-digit year carries no century, so a date
        // outside that range could not come back from such a short form.
        for (const QDate& date :
             {QDate(1950, 1, 1), QDate(1999, 12, 31), QDate(2010, 4, 5), QDate(2049, 12, 31)}) {
            const QString shortForm = locale.toString(date, QLocale::ShortFormat);
            EXPECT_EQ(db::forms::readDate(shortForm, locale).date, date) << shortForm.toStdString();
        }
        // The edit form has a full year, so it must carry dates of any century, down to year 1.
        for (const QDate& date : {QDate(1, 1, 1), QDate(99, 3, 4), QDate(1899, 12, 30),
                                  QDate(1944, 3, 14), QDate(2100, 2, 28), QDate(9999, 12, 31)}) {
            const QString shown = db::forms::formatDate(date, locale);
            // Two digits each for day and month, four for the year and two separators make 10.
            // Year 1 must therefore be padded, as in "01.01.0001", or it would be too short.
            EXPECT_EQ(shown.size(), 10);
            EXPECT_EQ(db::forms::readDate(shown, locale).date, date) << shown.toStdString();
        }
    }
}

struct NumberCase {
    const char* locale;
    const char* text;
    bool accepted;
    // Compared only when the text is accepted, so refused cases leave it out.
    double value = 0;
};

TEST(LocaleForms, NumbersInTheLocalesFormAndThePlainForm) {
    // Beyond what a double holds: too small is the nearest, zero; too large is refused.
    const std::string tiny = "0." + std::string(330, '0') + "1";
    const std::string tinyDanish = "-," + std::string(400, '0') + "5";
    const std::string huge = "1" + std::string(400, '0');
    const NumberCase cases[] = {
        {"en_GB", tiny.c_str(), true, 0},
        {"da_DK", tinyDanish.c_str(), true, 0},
        {"en_GB", huge.c_str(), false},
        {"da_DK", "1.234,5", true, 1234.5},
        {"da_DK", "-1.234.567,25", true, -1234567.25},
        {"da_DK", "1234,5", true, 1234.5},
        {"da_DK", ",5", true, 0.5},
        {"da_DK", "12.5", true, 12.5}, // the plain form
        {"da_DK", "1.234", true, 1234},
        {"da_DK", "1.23,4", false},
        {"da_DK", "1.2345", true, 1.2345}, // no grouping: the plain form
        {"da_DK", "1 234,5", false},
        {"da_DK", "1,2,3", false},
        {"de_DE", "1.234,5", true, 1234.5},
        {"de_DE", "+7", true, 7},
        {"sv_SE", "1\u00a0234,5", true, 1234.5},
        {"sv_SE", "1 234,5", true, 1234.5},
        {"sv_SE", "\u221212,5", true, -12.5},
        {"sv_SE", "-12,5", true, -12.5},
        {"sv_SE", "12.5", true, 12.5},
        {"nb_NO", "1\u202f234\u00a0567,5", true, 1234567.5},
        {"en_US", "1,234.5", true, 1234.5},
        {"en_US", "1,5", false},
        {"en_US", "1,23,4.5", false},
        {"en_GB", "-0.25", true, -0.25},
        {"en_GB", "1e5", false},
        {"en_GB", "--1", false},
        {"en_GB", "", false},
        {"en_GB", "-", false},
        {"en_GB", ".", false},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " '" + c.text + "'");
        double value = -99;
        EXPECT_EQ(db::forms::parseNumber(QString::fromUtf8(c.text), value, QLocale(c.locale)),
                  c.accepted);
        if (c.accepted) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(LocaleForms, WholeNumbersTakeNoDecimals) {
    // A decimal part is refused even when it is zero, as in the Danish "12,0"; the same "1,234" is
    // a whole number in en_US and a fraction in da_DK. Eighteen nines fit a qint64 but would
    // become 10^18 in a double, so they show that no double is used on the way. Nineteen nines
    // exceed the qint64 range and must be refused, not wrapped.
    const std::tuple<const char*, const char*, bool, qint64> cases[] = {
        {"da_DK", "1.234", true, 1234},
        {"da_DK", "1,234", false, 0},
        {"da_DK", "12,0", false, 0},
        {"en_US", "1,234", true, 1234},
        {"sv_SE", "\u22121 000", true, -1000},
        {"en_US", "999999999999999999", true, 999999999999999999},
        {"en_US", "9999999999999999999", false, 0},
    };
    for (const auto& [locale, text, accepted, expected] : cases) {
        SCOPED_TRACE(std::string(locale) + " '" + text + "'");
        qint64 value = -99;
        EXPECT_EQ(db::forms::parseWhole(QString::fromUtf8(text), value, QLocale(locale)), accepted);
        if (accepted) {
            EXPECT_EQ(value, expected);
        }
    }
}

TEST(LocaleForms, MoneyIsExactAndReadsAsTheLocaleShowsIt) {
    // Amounts are counted in ten-thousandths: "1.234,5678" gives 12345678. "0,00005" is half a
    // unit and goes up to 1, its negative down to -1. Parentheses mean a negative amount, so
    // "(-5)" with a second sign is refused, and so is a currency text without digits. The last two
    // cases sit on the edge of the range: ",5807" gives the highest qint64, and one unit more is
    // refused.
    const std::tuple<const char*, const char*, bool, qint64> cases[] = {
        {"da_DK", "1.234,5678", true, 12345678},
        {"da_DK", "0,00005", true, 1}, // half away from zero
        {"da_DK", "0,00004", true, 0},
        {"da_DK", "-0,00005", true, -1},
        {"da_DK", "0.1", true, 1000},
        {"en_US", "($1,234.50)", true, -12345000},
        {"en_US", "-$5", true, -50000},
        {"nb_NO", "(kr 1 234,50)", true, -12345000},
        {"da_DK", "(-5)", false, 0},
        {"da_DK", "kr.", false, 0},
        {"da_DK", "99999999999999999999", false, 0},
        {"da_DK", "922337203685477,5808", false, 0},
        {"da_DK", "922337203685477,5807", true, std::numeric_limits<qint64>::max()},
    };
    for (const auto& [locale, text, accepted, expected] : cases) {
        SCOPED_TRACE(std::string(locale) + " '" + text + "'");
        // Differs from every expected amount, so an accepted text that sets nothing is noticed.
        qint64 units = -99;
        EXPECT_EQ(db::forms::parseMoney(QString::fromUtf8(text), units, QLocale(locale)), accepted);
        if (accepted) {
            EXPECT_EQ(units, expected);
        }
    }
    for (const char* name : kTestedLocales) {
        SCOPED_TRACE(name);
        const QLocale locale(name);
        // These are 0, plus and minus 1234.50, 1234567890123.45 and -0.0005. The last has no whole
        // cents, so only its edit text is read back.
        for (qint64 units : {qint64(0), qint64(12345000), qint64(-12345000),
                             qint64(12345678901234500), qint64(-5)}) {
            qint64 read = 0;
            const QString shown = db::forms::formatMoneyDisplay(units, locale);
            if (units % 100 == 0) { // the display rounds to cents
                EXPECT_TRUE(db::forms::parseMoney(shown, read, locale)) << shown.toStdString();
                EXPECT_EQ(read, units) << shown.toStdString();
            }
            // The edit text must keep all four decimals, since the user's saved amount would
            // otherwise change just by being shown for editing.
            const QString edited = db::forms::formatMoneyEdit(units, locale);
            EXPECT_TRUE(db::forms::parseMoney(edited, read, locale)) << edited.toStdString();
            EXPECT_EQ(read, units) << edited.toStdString();
        }
        // Equality is exact, so the text must hold enough digits to give the same double again. It
        // can't fall back on an exponent for 1e-10 either: "1e5" is among the refused texts above.
        for (double number : {0.0, -1234567.125, 0.1, 1e-10, 123456789.5}) {
            double read = 0;
            const QString edited = db::forms::formatNumber(number, locale);
            EXPECT_TRUE(db::forms::parseNumber(edited, read, locale)) << edited.toStdString();
            EXPECT_EQ(read, number) << edited.toStdString();
        }
    }
}

} // namespace

// Money is shown and edited with the currency's decimals, and with all of them when
// an amount has more, so what is shown is what counts.
TEST(LocaleForms, MoneyShowsTheCurrencysDecimalsOrAllOfAnAmountsOwn) {
    struct Case {
        const char* locale;
        int decimals;
        qint64 units;
        const char* edited;
    };
    const Case cases[] = {
        {"da_DK", 2, 12500, "1,25"},   {"da_DK", 2, 12345, "1,2345"}, {"da_DK", 2, 12340, "1,234"},
        {"en_US", 2, 12345, "1.2345"}, {"de_DE", 2, 10000, "1,00"},   {"ja_JP", 0, 20000, "2"},
        {"ja_JP", 0, 25000, "2.5"},    {"sv_SE", 2, -5, "−0,0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.units));
        const QLocale locale(c.locale);
        EXPECT_EQ(db::forms::currencyDecimals(locale), c.decimals);
        const QString edited = db::forms::formatMoneyEdit(c.units, locale);
        EXPECT_EQ(edited, QString::fromUtf8(c.edited));
        const QString shown = db::forms::formatMoneyDisplay(c.units, locale);
        qint64 read = 0;
        EXPECT_TRUE(db::forms::parseMoney(shown, read, locale)) << shown.toStdString();
        EXPECT_EQ(read, c.units) << shown.toStdString();
        EXPECT_EQ(db::forms::typedDecimals(edited, locale),
                  std::max(c.decimals, db::forms::decimalsOf(c.units)));
    }
}
