/*
 * Streams entries through libarchive into a QSaveFile, which gives the archive its final name only
 * at commit. Each entry is a header with its declared size followed by its data; libarchive hands
 * the finished blocks back through a callback that writes them to the save file. Entries are added
 * one after another and commit() comes last. Errors and a stop by the user leave as exceptions,
 * and the destructor then drops what was written.
 */
#include "zip_writer.h"

#include "failure.h"
#include "libarchive_calls.h"
#include "texts.h"

#include <QDateTime>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>

namespace backup {
namespace {

constexpr qint64 kChunk = 1 << 20;

} // namespace

ZipWriter::ZipWriter(const QString& path, Progress& progress)
    : la_(libArchive())
    , progress_(progress)
    , file_(path) {
    if (!file_.open(QIODevice::WriteOnly))
        failWrite(path, file_.errorString());
    archive_ = la_.archive_write_new();
    la_.archive_write_set_format_zip(archive_);
    // Tables compress well and quickly at the fastest level; the backup must not
    // keep the user waiting.
    la_.archive_write_set_options(archive_, "zip:compression-level=1");
    la_.archive_write_set_bytes_per_block(archive_, int(kChunk));
    // The last block is written at its real length instead of being padded to a full one.
    la_.archive_write_set_bytes_in_last_block(archive_, 1);
    if (la_.archive_write_open2(archive_, this, nullptr, &ZipWriter::writeBlock, nullptr,
                                nullptr) != ARCHIVE_OK)
        failArchive();
}

ZipWriter::~ZipWriter() {
    // Null after commit() has freed the archive, so it is not freed twice.
    if (archive_)
        la_.archive_write_free(archive_);
    // An uncommitted save file is discarded: the final name is never touched.
}

la_ssize_t ZipWriter::writeBlock(archive*, void* self, const void* buffer, size_t length) {
    auto* writer = static_cast<ZipWriter*>(self);
    // A failed write returns -1, which libarchive takes as an error; its caller then ends in
    // failArchive().
    return writer->file_.write(static_cast<const char*>(buffer), qint64(length));
}

void ZipWriter::failArchive() {
    // The file's own error comes first, as it names the cause, such as a full disk.
    const QString words = file_.error() != QFileDevice::NoError
                              ? file_.errorString()
                              : QString::fromUtf8(la_.archive_error_string(archive_));
    failWrite(file_.fileName(), words);
}

void ZipWriter::beginEntry(const QString& name, qint64 size, bool compress) {
    // The method set here applies to entries whose header comes later, so it must precede the
    // header.
    if (compress)
        la_.archive_write_zip_set_compression_deflate(archive_);
    else
        la_.archive_write_zip_set_compression_store(archive_);
    std::unique_ptr<archive_entry, decltype(LibArchive::archive_entry_free)> entry(
        la_.archive_entry_new(), la_.archive_entry_free);
    la_.archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
    la_.archive_entry_set_filetype(entry.get(), AE_IFREG);
    la_.archive_entry_set_perm(entry.get(), 0644);
    la_.archive_entry_set_size(entry.get(), size);
    la_.archive_entry_set_mtime(entry.get(), QDateTime::currentSecsSinceEpoch(), 0);
    if (la_.archive_write_header(archive_, entry.get()) != ARCHIVE_OK)
        failArchive();
}

void ZipWriter::writeData(const char* data, qint64 length) {
    while (length > 0) {
        const la_ssize_t written = la_.archive_write_data(archive_, data, size_t(length));
        // Zero counts as failure too: the loop would otherwise never get further.
        if (written <= 0)
            failArchive();
        data += written;
        length -= written;
    }
}

void ZipWriter::addBytes(const QString& name, const QByteArray& bytes, bool compress) {
    beginEntry(name, bytes.size(), compress);
    writeData(bytes.constData(), bytes.size());
}

void ZipWriter::addFile(const QString& name, const QString& path, qint64 size, bool compress) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        failRead(path, in.errorString());
    beginEntry(name, size, compress);
    // At least one byte even for an empty file, since a read into an empty buffer would look like
    // the end and hide growth. A size of 300 gives 300 bytes, 5 MiB gives 1 MiB.
    QByteArray chunk(int(qMin(kChunk, qMax<qint64>(size, 1))), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0)
            failRead(path, in.errorString());
        if (got == 0)
            break;
        total += got;
        // A file that grew since the list of contents was written.
        if (total > size)
            throw Failure(texts::kEntryMismatch, {name});
        writeData(chunk.constData(), got);
        progress_.advance(got);
    }
    // Catches a file that has shrunk; growth was caught in the loop.
    if (total != size)
        throw Failure(texts::kEntryMismatch, {name});
}

void ZipWriter::syncToDisk() {
    // On a slow disk (a USB stick) the sync of a large archive takes long: it runs on
    // a thread of its own, which touches nothing else, while the windows keep
    // painting and the user may still stop. The commit's own sync then finds
    // nothing left to write.
    const int handle = file_.handle();
    std::atomic<bool> finished = false;
    int result = 0;
    int error = 0;
    // The plain result and error are read only after join(), which makes the thread's writes
    // visible here.
    std::thread syncer([&] {
        result = ::fdatasync(handle);
        error = errno;
        finished = true;
    });
    try {
        do {
            // Nothing is added to the progress; the call only gives it the chance to throw when
            // the user stops.
            progress_.advance(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (!finished);
    } catch (...) {
        // The thread uses this function's locals, and destroying an unjoined std::thread ends the
        // program, so even a stop waits for the sync.
        syncer.join();
        throw;
    }
    syncer.join();
    if (result != 0)
        failWrite(file_.fileName(), QString::fromLocal8Bit(strerror(error)));
}

void ZipWriter::commit() {
    // Closing writes the central directory through writeBlock(), so it must come before the flush,
    // and the flush before the sync, which sees only what has left Qt's buffer.
    if (la_.archive_write_close(archive_) != ARCHIVE_OK)
        failArchive();
    la_.archive_write_free(archive_);
    archive_ = nullptr;
    if (!file_.flush())
        failWrite(file_.fileName(), file_.errorString());
    syncToDisk();
    if (!file_.commit())
        failWrite(file_.fileName(), file_.errorString());
}

} // namespace backup
