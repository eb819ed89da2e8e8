#pragma once

#include "progress.h"

#include <QSaveFile>
#include <QString>
#include <archive.h>

namespace backup {

struct LibArchive;

// Writes a zip archive beside its final name and puts it in place only when
// commit() has written all of it, so no half-written archive ever carries the name.
// Each block of data written is reported to `progress`, where the user may stop: the
// writer then goes without leaving anything behind.
class ZipWriter {
public:
    explicit ZipWriter(const QString& path, Progress& progress = noProgress());
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void addBytes(const QString& name, const QByteArray& bytes, bool compress);
    // Adds a file that must hold exactly `size` bytes (as the manifest says); pictures
    // are stored as they are, tables compressed.
    void addFile(const QString& name, const QString& path, qint64 size, bool compress);
    void commit();

private:
    static la_ssize_t writeBlock(archive*, void* self, const void* buffer, size_t length);
    void beginEntry(const QString& name, qint64 size, bool compress);
    void writeData(const char* data, qint64 length);
    void syncToDisk();
    [[noreturn]] void failArchive();

    const LibArchive& la_;
    Progress& progress_;
    QSaveFile file_;
    archive* archive_ = nullptr;
};

} // namespace backup
