#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace plants {

// Limits of a picture file the program will decode on its one thread. A record's
// picture is shown at its own size, so the decoded image must fit in memory
// comfortably, and no picture may keep the program busy for long: within these
// limits the slowest picture measured (random pixels at the highest quality,
// progressive, at the pixel limit) decodes in about a second of processor time;
// bench/pictures measures it. 32 million pixels take a 24-megapixel camera's
// pictures; 48 MB is more than any picture within that many pixels needs.
constexpr qint64 kMaxPictureBytes = 48LL * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 32LL * 1000 * 1000;
// A progressive JPEG is decoded once per scan over the whole picture. Cameras and
// editors write about ten; thousands of near-empty scans make a small file that
// takes minutes to decode.
constexpr int kMaxJpegScans = 100;

// The number of scans (start-of-scan markers) of a JPEG file's first picture,
// counted from its markers without decoding; counting stops once it passes
// `stopAfter`. Data that is not a JPEG stream counts as far as it can be read.
int jpegScanCount(QByteArrayView jpeg, int stopAfter = kMaxJpegScans);

// A picture file as read once: its bytes and the picture they decode to.
struct PictureFile {
    QByteArray bytes;
    QImage image;
};

// Reads a picture file as a JPEG picture, whatever its content: a file that is not
// a readable JPEG, is damaged, or is beyond the limits above is refused with
// kit::Error naming the file and the reason in the interface language. Never
// decodes beyond the limits.
PictureFile loadPictureFile(const QString& path);
// The same, for the picture only.
QImage readPicture(const QString& path);

} // namespace plants
