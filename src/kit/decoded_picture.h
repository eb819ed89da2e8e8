#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kit {

// A picture decoded when the program is built and compiled in beside the picture it
// was decoded from ("name.png.pixels" beside "name.png"), so that showing it costs a
// copy of its rows instead of decoding the file and loading Qt's decoder for it.
//
// Its bytes: the tag "VPIXELS1", then the width, the height, the bytes per row and
// the QImage format as 32-bit little-endian numbers, then the rows. The image is kept
// in the form a screen draws (see inScreenForm).

// An image in the form a screen draws: RGB32, or premultiplied ARGB32 when it has
// transparency.
QImage inScreenForm(const QImage& image);

// The name of the decoded form of a picture.
QString decodedPictureName(const QString& picture);

// The decoded form of an image, converted to the form a screen draws.
QByteArray encodeDecodedPicture(const QImage& image);

// The image the bytes hold; null unless they are a whole decoded picture.
QImage decodeDecodedPicture(const QByteArray& bytes);

// The decoded form compiled in beside a picture of the program's resources
// (":/..."), or a null image when there is none.
QImage readDecodedPicture(const QString& picture);

} // namespace kit
