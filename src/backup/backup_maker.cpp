/*
 * Builds a backup archive from a data folder on disk or from a garden on a server. Both ways place
 * table copies in a temporary folder inside the backup folder, list them and the pictures as
 * items, and end in writeArchive(), which puts the manifest before the files. The items only point
 * at files on disk, so that temporary folder must live until the archive is written. A failure
 * leaves as an exception, and the QTemporaryDir removes the copies on the way out.
 */
#include "backup_maker.h"

#include "archives.h"
#include "contents.h"
#include "db/postgres/server_files.h"
#include "failure.h"
#include "leftovers.h"
#include "server_garden.h"
#include "table_copy.h"
#include "texts.h"
#include "zip_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace backup {
namespace {

struct Item {
    QString name;   // in the archive
    QString source; // on disk
    // Goes into the manifest and to the zip writer alike, so both are told the same length.
    qint64 size;
    bool compress;
};

// A name for the archive that no file has yet.
QString freeArchivePath(const QDir& folder, const QDateTime& made) {
    // With sequences 1 and 2 taken for this time, the name with sequence 3 is returned.
    for (int sequence = 1;; ++sequence) {
        const QString path = folder.filePath(archiveName(made, sequence));
        if (!QFileInfo::exists(path))
            return path;
    }
}

// The pictures a backup carries: plain files with plain names, no links.
std::vector<Item> pictures(const QString& dataFolder) {
    std::vector<Item> items;
    const QDir folder(QDir(dataFolder).filePath(QLatin1String(kPicturesFolder)));
    // A missing pictures folder gives an empty list, so the backup then holds tables only.
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    // A name that breaks the rule is left out here, because parseManifest() would refuse the whole
    // archive over it.
    for (const QFileInfo& file : files)
        if (isPlainFileName(file.fileName()))
            items.push_back({QLatin1String(kPicturesFolder) + u'/' + file.fileName(),
                             file.absoluteFilePath(), file.size(), false});
    return items;
}

// The archive of the items, with its list of contents first.
QString writeArchive(const std::vector<Item>& items, const QString& backupFolder,
                     const QDateTime& made, Progress& progress) {
    Manifest manifest{made.toUTC(), {}};
    qint64 total = 0;
    // The manifest is the first entry, so every size must be known before any file is written.
    // Items of 3000, 500 and 20000 bytes give a total of 23500; the manifest's own bytes are not
    // counted.
    for (const Item& item : items) {
        manifest.files.push_back({item.name, item.size});
        total += item.size;
    }

    const QString path = freeArchivePath(QDir(backupFolder), made);
    progress.stage(texts::kWritingArchive, total, true);
    ZipWriter zip(path, progress);
    zip.addBytes(QLatin1String(kManifestName), manifestText(manifest), true);
    for (const Item& item : items)
        zip.addFile(item.name, item.source, item.size, item.compress);
    zip.commit();
    return path;
}

} // namespace

QString makeBackup(const QString& dataFolder, const QString& backupFolder, const QDateTime& made,
                   Progress& progress) {
    // Tested apart from the next check, so that an unset folder gets its own message instead of
    // one with an empty path in it.
    if (dataFolder.isEmpty())
        throw Failure(texts::kNoDataFolder);
    if (!QFileInfo(dataFolder).isDir())
        throw Failure(texts::kDataFolderMissing, {QDir::toNativeSeparators(dataFolder)});
    if (!QDir().mkpath(backupFolder))
        failWrite(backupFolder, QString::fromLocal8Bit(strerror(errno)));

    // The table copies wait beside the archive, on the disk it goes to.
    QTemporaryDir copies(QDir(backupFolder).filePath(QStringLiteral(".Verdalo-XXXXXX")));
    if (!copies.isValid())
        failWrite(backupFolder, copies.errorString());
    // Declared after `copies`, so it is destroyed before the temporary folder is removed.
    const FolderClaim claim(copies.path());
    std::vector<Item> items;
    QStringList tables = tableFileNames();
    // Only the journal tables may be absent; the other table files are copied without asking
    // whether they exist.
    for (const QString& table : journalTableFileNames())
        if (QFileInfo::exists(QDir(dataFolder).filePath(table)))
            tables << table;
    progress.stage(texts::kCopyingTables, tables.size(), true);
    for (const QString& table : tables) {
        const QString copy = copies.filePath(table);
        copyTableFile(QDir(dataFolder).filePath(table), copy);
        // The size is that of the finished copy, since the live table may still grow while the
        // program has it open.
        items.push_back({table, copy, QFileInfo(copy).size(), true});
        progress.advance(1);
    }
    // Pictures are not copied first: their items point into the data folder and are read while the
    // archive is written.
    for (Item& picture : pictures(dataFolder))
        items.push_back(std::move(picture));

    return writeArchive(items, backupFolder, made, progress);
}

QString makeServerBackup(const QString& alias, const QString& backupFolder, const QDateTime& made,
                         Progress& progress) {
    if (!QDir().mkpath(backupFolder))
        failWrite(backupFolder, QString::fromLocal8Bit(strerror(errno)));
    QTemporaryDir copies(QDir(backupFolder).filePath(QStringLiteral(".Verdalo-XXXXXX")));
    if (!copies.isValid())
        failWrite(backupFolder, copies.errorString());
    const FolderClaim claim(copies.path());
    std::vector<Item> items;
    for (const QString& table : copyServerTables(alias, copies.path(), progress)) {
        const QString copy = copies.filePath(table);
        items.push_back({table, copy, QFileInfo(copy).size(), true});
    }
    // The pictures wait beside the tables, one read at a time.
    const QString pictures = copies.filePath(QLatin1String(kPicturesFolder));
    if (!QDir().mkpath(pictures))
        failWrite(pictures, QString::fromLocal8Bit(strerror(errno)));
    for (const QString& name : serverPictureNames(alias)) {
        const std::optional<QByteArray> bytes = db::postgres::readServerFile(alias, name);
        // Skipped before an item is made, so the manifest never lists a picture that could not be
        // read.
        if (!bytes)
            continue; // removed meanwhile
        const QString copy = QDir(pictures).filePath(name);
        QFile out(copy);
        // write() may only fill QFile's buffer, so flush() is needed to bring out an error such as
        // a full disk here, before the copy is listed.
        if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.flush())
            failWrite(copy, out.errorString());
        items.push_back(
            {QLatin1String(kPicturesFolder) + u'/' + name, copy, qint64(bytes->size()), false});
    }
    return writeArchive(items, backupFolder, made, progress);
}

} // namespace backup
