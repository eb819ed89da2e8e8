/*
 * Converts between Windows-1252 bytes and UTF-16 characters, one for one in both directions. Both
 * directions use the same table for 0x80 to 0x9F and pass other byte values through unchanged.
 */
#include "win1252.h"

namespace localize {

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QChar win1252ToChar(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

int charToWin1252(QChar ch) {
    const char16_t code = ch.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return code;
    // The position in the table gives the byte: U+20AC is at 0, hence 0x80. U+0080 itself is not
    // in the table and ends at -1.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == code)
            return 0x80 + i;
    }
    return -1;
}

QString decodeWin1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = win1252ToChar(static_cast<unsigned char>(bytes[i]));
    return text;
}

// Works in a local buffer and moves it out only at the end, which keeps out untouched on failure.
// A character stored as a surrogate pair fails at its first half.
bool encodeWin1252(QStringView text, QByteArray& out) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = charToWin1252(text[i]);
        if (byte < 0)
            return false;
        bytes[i] = static_cast<char>(byte);
    }
    out = std::move(bytes);
    return true;
}

} // namespace localize
