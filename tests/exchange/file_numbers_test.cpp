// Numbers read from a file in the form the file writes them, whatever the user's
// locale: never a value a thousand times too large or too small.
#include "exchange/file_numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

using exchange::FileNumber;

TEST(FileNumbers, TheFileAndTheNumberTellTheDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct {
        const char* text;
        char separator; // the file's field separator
        bool money;
        FileNumber::Kind kind;
        double value;
    } cases[] = {
        // The decimal comma of a file separated by ";", the point of one by ",".
        {"12,5", ';', false, FileNumber::Number, 12.5},
        {"2,125", ';', false, FileNumber::Number, 2.125},
        {"1.234", ',', false, FileNumber::Number, 1.234},
        {"-0,75", ';', false, FileNumber::Number, -0.75},
        // A mark that cannot group thousands is the decimal separator anywhere.
        {"12.5", ';', false, FileNumber::Number, 12.5},
        {"1234,5", '\t', false, FileNumber::Number, 1234.5},
        {"0,125", '\t', false, FileNumber::Number, 0.125},
        // Both marks, or one mark more than once: the number says it.
        {"1.234,5", '\t', false, FileNumber::Number, 1234.5},
        {"1,234.5", ';', false, FileNumber::Number, 1234.5},
        {"1.234.567", ';', false, FileNumber::Number, 1234567},
        {"1\u00A0234,5", ';', false, FileNumber::Number, 1234.5},
        // A lone mark before three digits reads two ways unless it is the file's own.
        {"1,234", '\t', false, FileNumber::Ambiguous, 0},
        {"1.234", ';', false, FileNumber::Ambiguous, 0},
        {"12,500", ',', false, FileNumber::Ambiguous, 0},
        // Money as an earlier export wrote it in the writer's locale.
        {"1.234,50\u00A0kr.", ';', true, FileNumber::Number, 1234.5},
        {"kr 1\u00A0234,50", ';', true, FileNumber::Number, 1234.5},
        {"-\u20AC1,234.50", ',', true, FileNumber::Number, -1234.5},
        {"(\u00A31,234.50)", ',', true, FileNumber::Number, -1234.5},
        // Not numbers.
        {"x", ';', false, FileNumber::NotANumber, 0},
        {"1,2,3", ';', false, FileNumber::NotANumber, 0},
        {"12 5", ';', false, FileNumber::NotANumber, 0},
        {"1.23.4", ',', false, FileNumber::NotANumber, 0},
        {"12 apples", ';', true, FileNumber::NotANumber, 0},
        {"kr.", ';', true, FileNumber::NotANumber, 0},
        {"1e5", ',', false, FileNumber::NotANumber, 0},
        {"12,5 kr.", ';', false, FileNumber::NotANumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FileNumber number = exchange::readFileNumber(
            QString::fromUtf8(c.text), exchange::decimalSeparatorOf(QChar(c.separator)), c.money);
        EXPECT_EQ(number.kind, c.kind);
        if (c.kind != FileNumber::Number)
            continue;
        QVariant value;
        ASSERT_TRUE(exchange::canonicalOf(number, db::FieldType::Float, value));
        EXPECT_DOUBLE_EQ(value.toDouble(), c.value);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(FileNumbers, MoneyIsExactAndWithinTheFieldsRange) {
    const struct {
        const char* text;
        bool fits;
        qint64 tenThousandths;
    } cases[] = {
        {"0,1", true, 1000},
        {"1234,56785", true, 12345679},
        {"-1234,56785", true, -12345679},
        {"99999999999,9999", true, db::kMoneyInputLimit - 1},
        {"100000000000", false, 0},
        {"123456789012345678901234", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QVariant value;
        EXPECT_EQ(
            exchange::canonicalOf(exchange::readFileNumber(QString::fromLatin1(c.text), u',', true),
                                  db::FieldType::Currency, value),
            c.fits);
        if (c.fits) {
            EXPECT_EQ(value.toLongLong(), c.tenThousandths);
        }
    }
}
