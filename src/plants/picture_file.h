#pragma once

#include <QImage>
#include <QString>

namespace plants {

// Limits of a picture file the program will decode. A record's picture is shown at
// its own size, so the decoded image must fit in memory comfortably: 64 million
// pixels (a 256 MB image) and files up to 128 MB.
constexpr qint64 kMaxPictureBytes = 128LL * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 64LL * 1000 * 1000;

// Reads a picture file as a JPEG picture, whatever its content: a file that is not
// a readable JPEG, is corrupt, or is larger than the limits above is refused with
// kit::Error naming the file and the reason. Never decodes more than the limits.
QImage readPicture(const QString& path);

} // namespace plants
