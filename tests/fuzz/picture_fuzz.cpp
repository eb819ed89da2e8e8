// Picture files from outside, as "Hent billede" checks a fetched one: any bytes
// give a picture within the limits or a refusal that names the file, never a
// crash or hang; the picture kept is made of exactly the bytes read, and counting
// a file's scans stops where it is told to.
#include "fuzz_support.h"
#include "kit/handlers.h"
#include "plants/picture_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The JPEG reader is a plug-in of the picture side of Qt.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Plante1.jpg"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile out(path);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(out.write(bytes) == bytes.size());
    }

    const int all = plants::jpegScanCount(bytes, 1 << 30);
    check(all >= 0);
    for (const int stopAfter : {0, 1, 3, plants::kMaxJpegScans})
        check(plants::jpegScanCount(bytes, stopAfter) == std::min(all, stopAfter + 1));

    try {
        const plants::PictureFile picture = plants::loadPictureFile(path);
        check(picture.bytes == bytes);
        check(!picture.image.isNull());
        check(qint64(picture.image.width()) * picture.image.height() <= plants::kMaxPicturePixels);
        check(all <= plants::kMaxJpegScans);
    } catch (const kit::Error& e) {
        check(e.message().contains(QStringLiteral("Plante1.jpg")));
    }
    return 0;
}
