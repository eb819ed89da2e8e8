#pragma once

// A data folder open in the data module with a few plants and pictures, a folder
// for backups, and what the tests need to look at both.
#include "data/dm.h"
#include "db/table.h"
#include "seeded_data_folder.h"
#include "test_home.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

namespace backup_testing {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder (hidden ones and links included) with a digest of its
// bytes: two equal maps are two folders with the same content.
inline QMap<QString, QByteArray> folderState(const QString& folder) {
    QMap<QString, QByteArray> state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        state[name] = it.fileInfo().isFile()
                          ? QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256)
                          : QByteArray("folder");
    }
    return state;
}

// One entry of a hand-made archive: a file, or a link to `target`.
struct ZipEntry {
    QString name;
    QByteArray bytes = {};
    QString linkTarget = {};
    bool directory = false;
};

// Writes a zip archive as another program might.
inline void writeZip(const QString& path, const std::vector<ZipEntry>& entries) {
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    ASSERT_EQ(archive_write_open_filename(zip, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const ZipEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, e.name.toUtf8().constData());
        if (e.directory) {
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
        } else if (!e.linkTarget.isEmpty()) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink_utf8(entry, e.linkTarget.toUtf8().constData());
            archive_entry_set_perm(entry, 0777);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, e.bytes.size());
        }
        archive_write_header(zip, entry);
        if (!e.bytes.isEmpty())
            archive_write_data(zip, e.bytes.constData(), size_t(e.bytes.size()));
        archive_entry_free(entry);
    }
    archive_write_close(zip);
    archive_write_free(zip);
}

// The entries of an archive with their bytes, as written.
inline std::vector<ZipEntry> readZip(const QString& path) {
    std::vector<ZipEntry> entries;
    archive* zip = archive_read_new();
    archive_read_support_format_zip(zip);
    if (archive_read_open_filename(zip, QFile::encodeName(path).constData(), 1 << 16) ==
        ARCHIVE_OK) {
        archive_entry* entry = nullptr;
        while (archive_read_next_header(zip, &entry) == ARCHIVE_OK) {
            ZipEntry e{QString::fromUtf8(archive_entry_pathname_utf8(entry))};
            char buffer[65536];
            la_ssize_t n = 0;
            while ((n = archive_read_data(zip, buffer, sizeof buffer)) > 0)
                e.bytes.append(buffer, n);
            entries.push_back(e);
        }
    }
    archive_read_free(zip);
    return entries;
}

// Unpacks the archive and swaps it into the folder in a child process, which dies
// as a kill would (no destructor, no clean-up) before its rename number `killAt`
// (never when -1). Returns whether the child was killed before it finished.
bool swapKilledAt(const QString& archive, const QString& folder, int killAt);

// The plants' names in key order, read from the table file as another tool would.
QStringList plantNames(const QString& dataFolder);

// A data folder with two posted plants, each with a picture, open in the data
// module under the alias "Zudev", and an empty folder for backups.
class BackupTest : public testing_support::SeededDataFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Posts a new plant with this name; returns its number.
    int postPlant(const QString& name);

    QString backups;
};

} // namespace backup_testing
