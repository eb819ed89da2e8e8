/*
 * Writes images as a small header followed by raw pixel rows, and reads them back. Encoding first
 * converts to one of two four-byte pixel formats; reading goes through rowsOf, which accepts the
 * bytes only if the header and the total size agree. The rows are then either copied into an image
 * of their own or, for uncompressed resources, shown where they lie.
 */
#include "decoded_picture.h"

#include <QResource>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace kit {

namespace {

constexpr char kTag[] = "VPIXELS1";
// Without the closing zero of the literal, so 8 bytes; the header is then 8 + 16 = 24.
constexpr qsizetype kTagSize = sizeof kTag - 1;
constexpr qsizetype kHeaderSize = kTagSize + 4 * 4;

void appendNumber(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// The numbers follow the tag: index 2 starts at byte 8 + 8 = 16.
quint32 numberAt(const char* data, qsizetype index) {
    return qFromLittleEndian<quint32>(data + kTagSize + 4 * index);
}

// Both formats take four bytes per pixel, which the row size checks and the encoder rely on.
bool isScreenFormat(quint32 format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Where the rows of a decoded picture are, and how they lie.
struct Rows {
    int width;
    int height;
    int bytesPerRow;
    QImage::Format format;
    const char* first;
};

std::optional<Rows> rowsOf(const char* data, qsizetype size) {
    // The size is tested first, so that the tag and the four numbers can be read within the data.
    if (size < kHeaderSize || std::memcmp(data, kTag, kTagSize) != 0)
        return std::nullopt;
    const quint32 width = numberAt(data, 0);
    const quint32 height = numberAt(data, 1);
    const quint32 bytesPerRow = numberAt(data, 2);
    const quint32 format = numberAt(data, 3);
    // The limit of 32768 keeps width * 4 from overflowing. The size must match exactly: 2 by 3
    // pixels need 24 + 8 * 3 = 48 bytes.
    if (!isScreenFormat(format) || width == 0 || height == 0 || width > 32768 || height > 32768 ||
        bytesPerRow != width * 4 || size != kHeaderSize + qsizetype(bytesPerRow) * height)
        return std::nullopt;
    return Rows{int(width), int(height), int(bytesPerRow), QImage::Format(format),
                data + kHeaderSize};
}

// The picture the rows hold, in memory of its own.
QImage copyOf(const Rows& rows) {
    QImage image(rows.width, rows.height, rows.format);
    // Qt gives a null image when the memory cannot be had.
    if (image.isNull())
        return {};
    for (int y = 0; y < rows.height; ++y)
        std::memcpy(image.scanLine(y), rows.first + qsizetype(y) * rows.bytesPerRow,
                    rows.bytesPerRow);
    return image;
}

} // namespace

QImage inScreenForm(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QString decodedPictureName(const QString& picture) {
    return picture + QStringLiteral(".pixels");
}

QByteArray encodeDecodedPicture(const QImage& image) {
    const QImage screen = inScreenForm(image);
    const qsizetype rowBytes = qsizetype(screen.width()) * 4;
    QByteArray bytes(kTag, kTagSize);
    appendNumber(bytes, quint32(screen.width()));
    appendNumber(bytes, quint32(screen.height()));
    appendNumber(bytes, quint32(rowBytes));
    appendNumber(bytes, quint32(screen.format()));
    for (int y = 0; y < screen.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(screen.constScanLine(y)), rowBytes);
    return bytes;
}

QImage decodeDecodedPicture(const QByteArray& bytes) {
    const std::optional<Rows> rows = rowsOf(bytes.constData(), bytes.size());
    return rows ? copyOf(*rows) : QImage();
}

QImage readDecodedPicture(const QString& picture) {
    if (!picture.startsWith(QLatin1Char(':')))
        return {};
    const QResource resource(decodedPictureName(picture));
    if (!resource.isValid())
        return {};
    // Unpacked data is a temporary, so its rows have to be copied.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return decodeDecodedPicture(resource.uncompressedData());
    // Compiled in uncompressed, its rows stay where they are for the whole program:
    // the image shows them without a copy, when they lie as an image needs them.
    const auto* data = reinterpret_cast<const char*>(resource.data());
    const std::optional<Rows> rows = rowsOf(data, resource.size());
    if (!rows)
        return {};
    // QImage wants rows in foreign memory to start on a 32-bit boundary; others are copied.
    if (reinterpret_cast<quintptr>(rows->first) % 4 != 0)
        return copyOf(*rows);
    // Built on const data, the image copies itself before anything writes to it.
    return QImage(reinterpret_cast<const uchar*>(rows->first), rows->width, rows->height,
                  rows->bytesPerRow, rows->format);
}

} // namespace kit
