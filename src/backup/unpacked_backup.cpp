/*
 * Turns a backup archive into a checked set of files and then exchanges them for the data folder's
 * own. The constructor runs unpack() and then checkTables(), so an object exists only if both
 * passed; if either throws, the temporary folder is removed with the member that owns it. The list
 * of contents read first decides which entries may follow and how large they are. swapInto() works
 * by renames alone, which is why both temporary folders lie inside the data folder.
 */
#include "unpacked_backup.h"

#include "data/schema.h"
#include "db/engine_error.h"
#include "db/table_file.h"
#include "failure.h"
#include "table_copy.h"
#include "texts.h"
#include "zip_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace backup {
namespace {

// Renames without Qt's copy fallback: within one disk, or not at all.
bool renamePath(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Makes the folder's renames durable.
void syncFolder(const QString& folder) {
    // A rename lives in the folder's entries, not in the file, so it is the folder that must be
    // flushed.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The SQLite files that belong to a table file besides itself.
const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

} // namespace

UnpackedBackup::UnpackedBackup(const QString& archive, const QString& dataFolder) {
    if (!QFileInfo(dataFolder).isDir())
        throw Failure(texts::kDataFolderMissing, {QDir::toNativeSeparators(dataFolder)});
    folder_ = std::make_unique<QTemporaryDir>(
        QDir(dataFolder).filePath(QStringLiteral(".gendannelse-XXXXXX")));
    if (!folder_->isValid())
        failWrite(dataFolder, folder_->errorString());
    unpack(archive);
    checkTables();
}

UnpackedBackup::~UnpackedBackup() = default;

void UnpackedBackup::unpack(const QString& archive) {
    ZipReader reader(archive);
    // The list must come first, because each later entry is judged against it as it arrives.
    if (!reader.next() || reader.name() != QLatin1String(kManifestName))
        throw Failure(texts::kForeign);
    manifest_ = parseManifest(reader.readAll(kMaxManifestBytes));

    // Entries still awaited, by name. Each is erased once extracted, so with A and B listed, a
    // second A is refused as unknown, and an archive holding only A leaves B behind for the check
    // at the end.
    QHash<QString, qint64> expected;
    qint64 total = 0;
    for (const ManifestEntry& entry : manifest_.files) {
        expected.insert(entry.name, entry.size);
        total += entry.size;
    }
    for (const QString& table : tableFileNames())
        if (!expected.contains(table))
            throw Failure(texts::kTableMissing, {table});
    // Room for the unpacked files, so a full disk is told before anything is written.
    const QStorageInfo disk(folder_->path());
    // Asks for 1 MiB beyond the files: 10,000,000 bytes of content need 11,048,576 available. If
    // the disk cannot be queried, the check is skipped.
    if (disk.isValid() && disk.bytesAvailable() < total + (1 << 20))
        throw Failure(texts::kNoRoom, {QDir::toNativeSeparators(archive)});

    const QDir into(folder_->path());
    while (reader.next()) {
        const QString name = reader.name();
        const auto size = expected.constFind(name);
        if (size == expected.cend())
            throw Failure(texts::kUnsafeEntry, {name});
        // Catches a wrong size before anything is written. An entry that declares none passes
        // here, and extractTo() counts its bytes instead.
        if (reader.declaredSize() >= 0 && reader.declaredSize() != *size)
            throw Failure(texts::kEntryMismatch, {name});
        if (name.contains(u'/') && !into.mkpath(QFileInfo(name).path()))
            failWrite(into.filePath(QFileInfo(name).path()),
                      QString::fromLocal8Bit(strerror(errno)));
        // The size is read through the iterator, so the erase has to come afterwards.
        reader.extractTo(into.filePath(name), *size);
        expected.erase(size);
    }
    if (!expected.isEmpty())
        throw Failure(texts::kEntryMismatch, {expected.begin().key()});
}

void UnpackedBackup::checkTables() const {
    const QDir from(folder_->path());
    for (const data::TableSchema& schema : data::schemas()) {
        const QString path = from.filePath(schema.fileName);
        if (!tableFileSound(path))
            throw Failure(texts::kTableDamaged, {schema.fileName});
        // It must be the table the program expects, with its fields; read as
        // immutable, so no journal is made beside it.
        std::vector<db::FieldDef> stored;
        // Calculated fields are not stored, so they must not be expected in the file.
        for (const db::FieldDef& field : schema.fields)
            if (!field.calculated)
                stored.push_back(field);
        try {
            db::TableFile table(path, stored, db::ReadOnlyCause::FileNotWritable);
            table.readAll();
        } catch (const db::EngineError&) {
            throw Failure(texts::kTableDamaged, {schema.fileName});
        }
    }
}

void UnpackedBackup::swapInto(const QString& dataFolder) {
    const QDir data(dataFolder);
    const QDir unpacked(folder_->path());
    // Holds the replaced files until this method returns, when its destructor deletes them;
    // whoever wants to keep them must have saved them beforehand.
    QTemporaryDir aside(data.filePath(QStringLiteral(".erstattet-XXXXXX")));
    if (!aside.isValid())
        failWrite(dataFolder, aside.errorString());

    // Each rename done, so a failure can undo them in reverse.
    std::vector<std::pair<QString, QString>> done;
    const auto move = [&done](const QString& from, const QString& to) {
        if (!renamePath(from, to)) {
            // Taken before the undo, whose own renames could overwrite errno.
            const QString words = QString::fromLocal8Bit(strerror(errno));
            // Reverse order matters: the new table must leave its name before the old one returns
            // to it, or the old one would replace the new.
            for (auto undo = done.rbegin(); undo != done.rend(); ++undo)
                renamePath(undo->second, undo->first);
            failWrite(to, words);
        }
        done.emplace_back(from, to);
    };

    QStringList names = tableFileNames();
    names << QLatin1String(kPicturesFolder);
    // The current files go aside first (with any journal a table left), then the
    // unpacked ones take their names.
    for (const QString& name : names) {
        // A journal left behind would sit beside the new table under the name SQLite looks for.
        QStringList current{name};
        for (const char* side : kSideFiles)
            current << name + QLatin1String(side);
        // exists() follows links and is false for a dangling one, which would still occupy the
        // name.
        for (const QString& file : current)
            if (QFileInfo(data.filePath(file)).exists() ||
                QFileInfo(data.filePath(file)).isSymLink())
                move(data.filePath(file), QDir(aside.path()).filePath(file));
    }
    // A backup without pictures has no such folder; the current pictures have gone aside all the
    // same.
    for (const QString& name : names)
        if (QFileInfo::exists(unpacked.filePath(name)))
            move(unpacked.filePath(name), data.filePath(name));
    syncFolder(dataFolder);
}

} // namespace backup
