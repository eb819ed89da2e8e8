// Pictures decoded while building and compiled in beside the pictures themselves.
#include "kit/decoded_picture.h"
#include "kit/pictures_ahead.h"

#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The picture as decoding its file gives it, in the form a screen draws.
QImage decodedFromFile(const QString& path) {
    const QImage image = QImageReader(path).read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// A compiled-in picture with a decoded form reads as decoding the picture would
// give it, pixel for pixel, straight from the program's own memory; at twice the
// density the decoded "@2x" drawing is read.
TEST(DecodedPicture, ReadsAsTheDecodedPictureWithoutACopy) {
    for (const char* name : {"baggrund.jpg", "knap-afslut.png"}) {
        const QString picture = QStringLiteral(":/test-pictures/") + QLatin1String(name);
        const QImage read = kit::readDecodedPicture(picture);
        ASSERT_FALSE(read.isNull()) << name;
        EXPECT_EQ(read, decodedFromFile(picture)) << name;
        const QResource decoded(kit::decodedPictureName(picture));
        ASSERT_EQ(decoded.compressionAlgorithm(), QResource::NoCompression) << name;
        EXPECT_EQ(reinterpret_cast<const char*>(read.constBits()),
                  reinterpret_cast<const char*>(decoded.data()) + 24)
            << name;
        EXPECT_EQ(kit::readPictureForScreen(picture, 1.0), read) << name;
    }
    const QImage dense =
        kit::readPictureForScreen(QStringLiteral(":/test-pictures/knap-afslut.png"), 2.0);
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense, decodedFromFile(QStringLiteral(":/test-pictures/knap-afslut@2x.png")));
    // A picture without a decoded form, or outside the resources, has none.
    EXPECT_TRUE(kit::readDecodedPicture(QStringLiteral(":/test-pictures/none.png")).isNull());
    EXPECT_TRUE(kit::readDecodedPicture(QStringLiteral("/tmp/baggrund.jpg")).isNull());
}

// Only a whole decoded picture is read; anything else gives a null image.
TEST(DecodedPicture, RefusesBytesThatAreNotAWholeDecodedPicture) {
    QImage clear(3, 2, QImage::Format_ARGB32);
    clear.fill(QColor(0, 128, 0, 100));
    const QByteArray good = kit::encodeDecodedPicture(clear);
    EXPECT_EQ(kit::decodeDecodedPicture(good),
              clear.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    const auto withNumber = [&good](int index, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + 8 + 4 * index);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"another tag", QByteArray("VPIXELS2") + good.mid(8)},
        {"a row short", good.chopped(12)},
        {"a byte over", good + QByteArray(1, '\0')},
        {"no width", withNumber(0, 0)},
        {"rows of another width", withNumber(2, 16)},
        {"a format a screen does not draw", withNumber(3, QImage::Format_Indexed8)},
        {"a height beyond its rows", withNumber(1, 0x40000000)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(kit::decodeDecodedPicture(c.bytes).isNull()) << c.what;
}

} // namespace
