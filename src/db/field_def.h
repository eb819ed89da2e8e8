#pragma once

#include <QString>

namespace db {

enum class FieldType {
    Integer,  // whole number, 32-bit signed
    Float,    // number with decimals
    Currency, // money, kept exactly to four decimals
    String,   // single-line text, `size` is its declared width (0: free)
    Date,     // calendar date without time
    Memo,     // text of any length, several lines
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;
    bool calculated = false; // computed by the table's calc handler, never stored
    bool operator==(const FieldDef&) const = default;
};

// Money is held exactly, as a whole number of ten-thousandths, and stored as a
// decimal number so other tools read it as written. Amounts of 100,000,000,000 or
// more in magnitude are refused on input: beyond that the stored number (a double)
// no longer holds four exact decimals.
constexpr qint64 kMoneyScale = 10000;
constexpr qint64 kMoneyInputLimit = 100'000'000'000LL * kMoneyScale; // in ten-thousandths

bool isTextType(FieldType type);
QString sqlTypeName(FieldType type);

} // namespace db
