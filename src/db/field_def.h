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
};

// Money is held as a whole number of ten-thousandths.
constexpr qint64 kMoneyScale = 10000;

bool isTextType(FieldType type);
QString sqlTypeName(FieldType type);

} // namespace db
