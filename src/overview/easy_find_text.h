#pragma once

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>
#include <vector>

namespace overview {

// Decodes a text field's stored UTF-8 into a buffer kept between calls, so a scan
// over many values allocates nothing. Malformed bytes decode as the replacement
// character, as everywhere else the program reads stored text.
class StoredTextDecoder {
public:
    // Valid until the next call.
    QStringView decode(QByteArrayView utf8);

private:
    QStringDecoder decoder_{QStringDecoder::Utf8, QStringConverter::Flag::Stateless};
    std::vector<QChar> buffer_;
};

} // namespace overview
