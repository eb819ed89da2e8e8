// Pictures and fonts prepared on worker threads while the program starts.
#include "kit/fonts_ahead.h"
#include "kit/pictures_ahead.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A picture file of a size and colour, with or without transparency.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour) {
    QImage image(size, colour.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

// What is handed over is what QPixmap(path) shows: the same pixels, size and
// transparency, and a missing or damaged file gives a null picture.
TEST(PicturesAhead, HandsOverWhatThePixmapOfTheFileWouldShow) {
    QTemporaryDir dir;
    const QString opaque = writePicture(dir, "sky.jpg", {40, 30}, QColor(120, 180, 230));
    const QString clear = writePicture(dir, "leaf.png", {16, 24}, QColor(0, 128, 0, 100));
    const QString missing = dir.filePath("none.png");
    const QString damaged = dir.filePath("damaged.png");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG not really");
    file.close();

    kit::PicturesAhead pictures({opaque, clear, missing, damaged});
    // Taken in another order than read: each waits for its own picture only.
    const QPixmap leaf = pictures.take(clear);
    const QPixmap sky = pictures.take(opaque);
    for (const auto& [taken, path] : {std::pair{sky, opaque}, std::pair{leaf, clear}}) {
        const QPixmap direct(path);
        EXPECT_EQ(taken.size(), direct.size()) << path.toStdString();
        EXPECT_EQ(taken.hasAlphaChannel(), direct.hasAlphaChannel()) << path.toStdString();
        EXPECT_EQ(taken.toImage().convertToFormat(QImage::Format_ARGB32),
                  direct.toImage().convertToFormat(QImage::Format_ARGB32))
            << path.toStdString();
    }
    EXPECT_TRUE(pictures.take(missing).isNull());
    EXPECT_TRUE(pictures.take(damaged).isNull());
    // Each picture is handed over once; a path never asked for is a mistake.
    EXPECT_THROW(pictures.take(clear), std::logic_error);
    EXPECT_THROW(pictures.take(dir.filePath("other.png")), std::logic_error);
}

// A dense screen gets the "@2x" drawing beside a picture, as Qt's own loading does,
// and a screen of normal density the picture itself.
TEST(PicturesAhead, DenseScreensGetTheDrawingAtTheirDensity) {
    QTemporaryDir dir;
    const QString normal = writePicture(dir, "knap.png", {32, 32}, Qt::red);
    writePicture(dir, "knap@2x.png", {64, 64}, Qt::blue);
    const QString alone = writePicture(dir, "alene.png", {10, 10}, Qt::green);

    const QImage dense = kit::readPictureForScreen(normal, 2.0);
    EXPECT_EQ(dense.size(), QSize(64, 64));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(kit::readPictureForScreen(normal, 1.0).size(), QSize(32, 32));
    EXPECT_EQ(kit::readPictureForScreen(normal, 1.5).size(), QSize(64, 64));
    const QImage single = kit::readPictureForScreen(alone, 2.0);
    EXPECT_EQ(single.size(), QSize(10, 10));
    EXPECT_EQ(single.devicePixelRatio(), 1.0);
}

// The worker never keeps the program from ending: not when the application object
// is never announced (the program ends before it makes one), and not when it is
// waited for more than once.
TEST(FontsAhead, EndsWhetherOrNotTheApplicationWasAnnounced) {
    { kit::FontsAhead unannounced; }
    kit::FontsAhead fonts;
    fonts.applicationReady();
    fonts.wait();
    fonts.wait();
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
}

} // namespace
