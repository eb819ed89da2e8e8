// decode_picture <picture> <decoded picture>: writes the decoded form of a picture,
// which the program compiles in beside the picture itself. Run while building.
#include "kit/decoded_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: decode_picture <picture> <decoded picture>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "decode_picture: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(kit::encodeDecodedPicture(image)) < 0 ||
        !out.flush()) {
        std::fprintf(stderr, "decode_picture: cannot write %s: %s\n", argv[2],
                     qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
