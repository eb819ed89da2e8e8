#include "zip_reader.h"

#include "failure.h"
#include "libarchive_calls.h"
#include "texts.h"

#include <QFile>
#include <QStringList>

namespace backup {
namespace {

// A name of plain relative parts: no absolute path, no "." or "..", no empty part,
// no backslash or control character that another system could read as a separator.
bool isRelativePlainPath(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    for (const QString& part : name.split(u'/'))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

} // namespace

ZipReader::ZipReader(const QString& path)
    : la_(libArchive())
    , path_(path) {
    archive_ = la_.archive_read_new();
    // The seekable reader starts from the central directory at the end, so an
    // archive cut short is refused before anything is read.
    la_.archive_read_support_format_zip_seekable(archive_);
    if (la_.archive_read_open_filename(archive_, QFile::encodeName(path).constData(), 1 << 16) !=
        ARCHIVE_OK) {
        // A refused file: the destructor does not run for a constructor that throws.
        const QString words = QString::fromUtf8(la_.archive_error_string(archive_));
        la_.archive_read_free(archive_);
        archive_ = nullptr;
        if (!QFile::exists(path))
            failRead(path, words);
        failDamaged();
    }
}

ZipReader::~ZipReader() {
    la_.archive_read_free(archive_);
}

void ZipReader::failDamaged() {
    throw Failure(texts::kNotAnArchive);
}

bool ZipReader::next() {
    const int rc = la_.archive_read_next_header(archive_, &entry_);
    if (rc == ARCHIVE_EOF)
        return false;
    if (rc != ARCHIVE_OK)
        failDamaged();
    const char* utf8 = la_.archive_entry_pathname_utf8(entry_);
    name_ = utf8 ? QString::fromUtf8(utf8) : QString();
    if (!utf8 || !isRelativePlainPath(name_) || la_.archive_entry_filetype(entry_) != AE_IFREG ||
        la_.archive_entry_hardlink(entry_) || la_.archive_entry_symlink(entry_))
        throw Failure(texts::kUnsafeEntry, {name_.isEmpty() ? QStringLiteral("?") : name_});
    declaredSize_ = la_.archive_entry_size_is_set(entry_) ? la_.archive_entry_size(entry_) : -1;
    return true;
}

bool ZipReader::readBlock(const char*& data, qint64& length) {
    const void* buffer = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    const int rc = la_.archive_read_data_block(archive_, &buffer, &size, &offset);
    if (rc == ARCHIVE_EOF)
        return false;
    // A wrong checksum or cut data comes back as a warning or worse: never accepted.
    if (rc != ARCHIVE_OK)
        failDamaged();
    data = static_cast<const char*>(buffer);
    length = qint64(size);
    return true;
}

QByteArray ZipReader::readAll(qint64 limit) {
    QByteArray all;
    const char* data = nullptr;
    qint64 length = 0;
    while (readBlock(data, length)) {
        if (all.size() + length > limit)
            throw Failure(texts::kEntryMismatch, {name_});
        all.append(data, length);
    }
    return all;
}

void ZipReader::extractTo(const QString& path, qint64 size, Progress& progress) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        failWrite(path, out.errorString());
    qint64 total = 0;
    const char* data = nullptr;
    qint64 length = 0;
    while (readBlock(data, length)) {
        total += length;
        if (total > size)
            throw Failure(texts::kEntryMismatch, {name_});
        if (out.write(data, length) != length)
            failWrite(path, out.errorString());
        progress.advance(length);
    }
    if (total != size)
        throw Failure(texts::kEntryMismatch, {name_});
    if (!out.flush())
        failWrite(path, out.errorString());
}

} // namespace backup
