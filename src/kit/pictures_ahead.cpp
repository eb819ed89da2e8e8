#include "pictures_ahead.h"

#include "decoded_picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>
#include <stdexcept>

namespace kit {

namespace {

// The file a dense screen shows for a picture: "name@2x.png" beside "name.png" when
// the screen has twice the density, and so on down to the picture itself.
std::pair<QString, int> fileAtDensity(const QString& path, qreal devicePixelRatio) {
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    for (int n = int(std::ceil(devicePixelRatio)); n > 1; --n) {
        const QString candidate =
            QStringLiteral("%1@%2x%3")
                .arg(base, QString::number(n),
                     suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        if (QFileInfo::exists(candidate))
            return {candidate, n};
    }
    return {path, 1};
}

} // namespace

QImage readPictureForScreen(const QString& path, qreal devicePixelRatio) {
    const auto [file, density] = fileAtDensity(path, devicePixelRatio);
    if (QImage decoded = readDecodedPicture(file); !decoded.isNull()) {
        decoded.setDevicePixelRatio(density);
        return decoded;
    }
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(density);
    return inScreenForm(image);
}

PicturesAhead::PicturesAhead(const QStringList& paths)
    : pictures_(paths.size()) {
    for (qsizetype i = 0; i < paths.size(); ++i) {
        pictures_[i].path = paths[i];
        pictures_[i].image = pictures_[i].promise.get_future();
    }
    const qreal density = qApp->devicePixelRatio();
    worker_ = std::jthread([this, density] {
        for (Picture& picture : pictures_)
            picture.promise.set_value(readPictureForScreen(picture.path, density));
        // Qt loads its image plugins the first time it asks what a picture file holds,
        // as a menu bar does for its own pictures when it is made: loaded here, they
        // are ready when the window's thread asks.
        QImageReader::supportedImageFormats();
    });
}

QPixmap PicturesAhead::take(const QString& path) {
    for (Picture& picture : pictures_) {
        if (picture.path == path && picture.image.valid())
            return QPixmap::fromImage(picture.image.get(), Qt::NoFormatConversion);
    }
    throw std::logic_error("PicturesAhead: no picture " + path.toStdString() + " to hand over");
}

} // namespace kit
