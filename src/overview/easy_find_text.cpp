#include "easy_find_text.h"

namespace overview {

// Names are ASCII with the odd two-byte letter (æ, ø, å, ü ...), decoded here; the
// decoder takes over at anything longer or malformed.
QStringView StoredTextDecoder::decode(QByteArrayView utf8) {
    if (buffer_.size() < size_t(utf8.size()))
        buffer_.resize(utf8.size());
    QChar* out = buffer_.data();
    const qsizetype n = utf8.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar b = uchar(utf8[i]);
        if (b < 0x80) {
            *out++ = QChar(b);
            ++i;
        } else if (b >= 0xC2 && b < 0xE0 && i + 1 < n && (uchar(utf8[i + 1]) & 0xC0) == 0x80) {
            *out++ = QChar(char16_t(((b & 0x1F) << 6) | (uchar(utf8[i + 1]) & 0x3F)));
            i += 2;
        } else {
            out = decoder_.appendToBuffer(out, utf8.sliced(i));
            break;
        }
    }
    return QStringView(buffer_.data(), out - buffer_.data());
}

} // namespace overview
