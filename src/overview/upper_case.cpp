/*
 * Upper-cases text one UTF-16 unit at a time through a table, so lengths never change. upperAscii
 * works without the table and touches only a to z.
 */
#include "upper_case.h"

#include <QChar>
#include <array>
#include <memory>

namespace overview {
namespace {

using UpperTable = std::array<char16_t, 0x10000>;

// One entry per UTF-16 code unit; surrogates map to themselves.
const char16_t* upperTable() {
    // Built on the first call and kept until the program ends; C++ makes this initialization
    // thread-safe.
    static const std::unique_ptr<UpperTable> table = [] {
        auto t = std::make_unique<UpperTable>();
        // The counter is wider than 16 bits because a char16_t would wrap to 0 and never reach
        // 0x10000.
        for (char32_t c = 0; c < 0x10000; ++c) {
            const char32_t upper = QChar::toUpper(c);
            (*t)[c] = char16_t(upper < 0x10000 ? upper : c);
        }
        return t;
    }();
    return table->data();
}

} // namespace

const char16_t* upperCaseTable() {
    return upperTable();
}

char16_t upperChar(char16_t c) {
    return upperTable()[c];
}

void upperInto(QStringView text, char16_t* out) {
    const char16_t* table = upperTable();
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = table[in[i]];
}

QString upperText(QStringView text) {
    // May stay uninitialized, since upperInto writes every unit.
    QString out(text.size(), Qt::Uninitialized);
    upperInto(text, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QString upperAscii(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return out;
}

} // namespace overview
