#pragma once

#include "progress.h"

#include <QString>

struct archive;
struct archive_entry;

namespace backup {

struct LibArchive;

// Reads a zip archive entry by entry from its central directory, so a truncated or
// damaged archive is noticed. An archive is outside input: every entry is checked
// before its data is read, and anything but a plain file is refused.
class ZipReader {
public:
    // Failure (not an archive) when the file cannot be read as a zip archive.
    explicit ZipReader(const QString& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Moves to the next entry; false at the end. Failure when the entry is not a
    // plain file (a folder, a link, a device) or its name is not a relative name
    // of plain parts.
    bool next();
    const QString& name() const { return name_; }
    // The size the entry declares, or -1 when it declares none.
    qint64 declaredSize() const { return declaredSize_; }

    // The entry's data, refused (as not matching) beyond `limit` bytes.
    QByteArray readAll(qint64 limit);
    // Writes the entry's data to a new file, which must come to exactly `size` bytes;
    // each block written is reported to `progress`.
    void extractTo(const QString& path, qint64 size, Progress& progress = noProgress());

private:
    [[noreturn]] void failDamaged();
    // Reads the next block of data; false at its end.
    bool readBlock(const char*& data, qint64& length);

    const LibArchive& la_;
    QString path_;
    archive* archive_ = nullptr;
    archive_entry* entry_ = nullptr;
    QString name_;
    qint64 declaredSize_ = -1;
};

} // namespace backup
