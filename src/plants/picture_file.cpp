/*
 * Loads a picture file as JPEG in stages, from the cheapest check to the full decode, and throws
 * kit::Error at the first that fails. loadPictureFile checks the path and size on disk, reads the
 * bytes, has jpegScanCount walk their markers, asks the image reader for the dimensions and
 * decodes last, so the decoder never starts on data beyond the limits. No state is kept between
 * calls.
 */
#include "picture_file.h"

#include "kit/handlers.h"
#include "kit/language.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstring>

namespace plants {
namespace {

// %1 the file, %2 the reason.
const kit::LanguageTexts kCannotLoad{
    "Billedet \"%1\" kan ikke indlæses: %2",       "The picture \"%1\" cannot be loaded: %2",
    "Bildet «%1» kan ikke lastes inn: %2",         "Bilden \"%1\" kan inte läsas in: %2",
    "Das Bild „%1“ kann nicht geladen werden: %2",
};

// This and the other reason texts fill %2 of kCannotLoad, so they start in lower case and bring
// their own full stop.
const kit::LanguageTexts kNoSuchFile{
    "filen findes ikke.", "the file does not exist.",   "filen finnes ikke.",
    "filen finns inte.",  "die Datei existiert nicht.",
};

const kit::LanguageTexts kNotAFile{
    "det er ikke en fil.", "it is not a file.",   "det er ikke en fil.",
    "det är ingen fil.",   "es ist keine Datei.",
};

const kit::LanguageTexts kUnreadable{
    "filen kan ikke læses.",
    "the file cannot be read.",
    "filen kan ikke leses.",
    "filen kan inte läsas.",
    "die Datei kann nicht gelesen werden.",
};

// %1 the limit in MB.
const kit::LanguageTexts kTooManyBytes{
    "filen er større end %1 MB.", "the file is larger than %1 MB.",  "filen er større enn %1 MB.",
    "filen är större än %1 MB.",  "die Datei ist größer als %1 MB.",
};

const kit::LanguageTexts kNotJpeg{
    "det er ikke et JPEG-billede.", "it is not a JPEG picture.", "det er ikke et JPEG-bilde.",
    "det är ingen JPEG-bild.",      "es ist kein JPEG-Bild.",
};

// %1 x %2 the picture's size, %3 the limit in millions of pixels.
const kit::LanguageTexts kTooManyPixels{
    "billedet er %1 × %2 punkter, mere end %3 millioner.",
    "the picture is %1 × %2 pixels, more than %3 million.",
    "bildet er %1 × %2 piksler, mer enn %3 millioner.",
    "bilden är %1 × %2 pixlar, mer än %3 miljoner.",
    "das Bild hat %1 × %2 Pixel, mehr als %3 Millionen.",
};

// %1 the limit.
const kit::LanguageTexts kTooManyScans{
    "billedet er gemt i mere end %1 gennemløb og ville tage for lang tid at vise.",
    "the picture is stored in more than %1 scans and would take too long to show.",
    "bildet er lagret i mer enn %1 gjennomløp og ville ta for lang tid å vise.",
    "bilden är sparad i mer än %1 svep och skulle ta för lång tid att visa.",
    "das Bild ist in mehr als %1 Durchgängen gespeichert und bräuchte zu lange zum Anzeigen.",
};

const kit::LanguageTexts kDamaged{
    "filen er beskadiget eller ufuldstændig.",      "the file is damaged or incomplete.",
    "filen er skadet eller ufullstendig.",          "filen är skadad eller ofullständig.",
    "die Datei ist beschädigt oder unvollständig.",
};

QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

// Path and reason go into one arg call, which fills both in a single pass: a file name containing
// "%2" keeps it instead of taking in the reason.
[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw kit::Error(
        text(kCannotLoad)
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
}

// Markers without a length field; reading a length after one of them would skip real data.
bool isStandalone(uchar marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

} // namespace

// Steps from marker to marker by the length each segment states; only a scan's coded data, which
// has no length, is searched for the next 0xFF. Whatever ends the walk early, the scans found so
// far are returned, and data without the opening 0xFF 0xD8 gives 0.
int jpegScanCount(QByteArrayView jpeg, int stopAfter) {
    const auto* data = reinterpret_cast<const uchar*>(jpeg.data());
    const qsizetype size = jpeg.size();
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return 0;
    int scans = 0;
    qsizetype at = 2;
    while (at + 1 < size) {
        if (data[at] != 0xFF)
            return scans; // not at a marker: the stream is damaged
        while (at + 1 < size && data[at + 1] == 0xFF)
            ++at; // fill bytes before a marker
        if (at + 1 >= size)
            return scans;
        const uchar marker = data[at + 1];
        at += 2;
        if (marker == 0xD9)
            return scans; // end of the picture
        if (isStandalone(marker))
            continue;
        if (at + 2 > size)
            return scans;
        // The length is big-endian and counts its own two bytes: 0x00 0x11 is 17, so the next
        // marker starts 17 bytes on from here. The sum may pass the end of the data; both loops
        // then stop on their bounds.
        const qsizetype length = (qsizetype(data[at]) << 8) | data[at + 1];
        if (length < 2)
            return scans;
        at += length;
        if (marker != 0xDA)
            continue;
        // One past the limit is enough for the caller's comparison: with 100 allowed, the 101st
        // scan ends the walk however many follow.
        if (++scans > stopAfter)
            return scans;
        // The scan's coded data runs to the next marker that is not a stuffed
        // 0xFF 0x00 or a restart marker.
        while (at < size) {
            const void* ff = std::memchr(data + at, 0xFF, size_t(size - at));
            if (!ff)
                return scans;
            at = static_cast<const uchar*>(ff) - data;
            if (at + 1 >= size)
                return scans;
            const uchar next = data[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
                continue;
            }
            // The first of two 0xFF bytes is fill; moving one byte on lets the second be tested as
            // a marker's start.
            if (next == 0xFF) {
                ++at;
                continue;
            }
            break;
        }
    }
    return scans;
}

PictureFile loadPictureFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, text(kNoSuchFile));
    if (!info.isFile())
        refuse(path, text(kNotAFile));
    if (info.size() > kMaxPictureBytes)
        refuse(path, text(kTooManyBytes).arg(kMaxPictureBytes >> 20));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, text(kUnreadable));
    // Read whole (not mapped: a file cut short by another program while it is
    // mapped would end this one), then counted and decoded from memory.
    QByteArray bytes = file.read(kMaxPictureBytes + 1);
    // A failed read can return an empty array just as an empty file does; error() tells them
    // apart. An empty file goes on and is refused as not JPEG.
    if (file.error() != QFileDevice::NoError)
        refuse(path, text(kUnreadable));
    // One byte more than the limit was asked for, so a file that grew after the size check shows
    // up here.
    if (bytes.size() > kMaxPictureBytes)
        refuse(path, text(kTooManyBytes).arg(kMaxPictureBytes >> 20));
    if (jpegScanCount(bytes, kMaxJpegScans) > kMaxJpegScans)
        refuse(path, text(kTooManyScans).arg(kMaxJpegScans));

    // The ".jpg" name selects the JPEG reader; the content does not choose another.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    // The limit is in MB: 32,000,000 pixels at 4 bytes are 128,000,000 bytes, which the shift
    // turns into 122; the added 1 makes up for rounding down, giving 123.
    reader.setAllocationLimit(int((kMaxPicturePixels * 4) >> 20) + 1);
    const QSize pictureSize = reader.size();
    if (!pictureSize.isValid() || pictureSize.isEmpty())
        refuse(path, text(kNotJpeg));
    if (qint64(pictureSize.width()) * pictureSize.height() > kMaxPicturePixels)
        refuse(path, text(kTooManyPixels)
                         .arg(pictureSize.width())
                         .arg(pictureSize.height())
                         .arg(kMaxPicturePixels / 1000000));
    QImage image = reader.read();
    if (image.isNull())
        refuse(path, text(kDamaged));
    return {std::move(bytes), std::move(image)};
}

QImage readPicture(const QString& path) {
    return loadPictureFile(path).image;
}

} // namespace plants
