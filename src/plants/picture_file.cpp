#include "picture_file.h"

#include "kit/handlers.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace plants {
namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw kit::Error(
        QStringLiteral("Billedet \"%1\" kan ikke indlæses: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
}

} // namespace

QImage readPicture(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, QStringLiteral("filen findes ikke."));
    if (!info.isFile())
        refuse(path, QStringLiteral("det er ikke en fil."));
    if (info.size() > kMaxPictureBytes)
        refuse(path, QStringLiteral("filen er større end %1 MB.").arg(kMaxPictureBytes >> 20));

    // The ".jpg" name selects the JPEG reader; the content does not choose another.
    QImageReader reader(path, QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(int((kMaxPicturePixels * 4) >> 20) + 1);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        refuse(path, QStringLiteral("det er ikke et JPEG-billede."));
    if (qint64(size.width()) * size.height() > kMaxPicturePixels)
        refuse(path, QStringLiteral("billedet er %1 × %2 punkter, mere end %3 millioner.")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(kMaxPicturePixels / 1000000));
    const QImage image = reader.read();
    if (image.isNull())
        refuse(path, reader.errorString());
    return image;
}

} // namespace plants
