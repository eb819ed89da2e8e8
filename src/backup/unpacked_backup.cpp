#include "unpacked_backup.h"

#include "data/schema.h"
#include "db/engine_error.h"
#include "db/sqlite/table_file.h"
#include "failure.h"
#include "restore_journal.h"
#include "table_copy.h"
#include "texts.h"
#include "zip_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace backup {
namespace {

// Renames without Qt's copy fallback: within one disk, or not at all.
bool renamePath(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The SQLite files that belong to a table file besides itself.
const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

} // namespace

UnpackedBackup::UnpackedBackup(const QString& archive, const QString& dataFolder,
                               Progress& progress) {
    if (!QFileInfo(dataFolder).isDir())
        throw Failure(texts::kDataFolderMissing, {QDir::toNativeSeparators(dataFolder)});
    folder_ = std::make_unique<QTemporaryDir>(
        QDir(dataFolder).filePath(QStringLiteral(".gendannelse-XXXXXX")));
    if (!folder_->isValid())
        failWrite(dataFolder, folder_->errorString());
    claim_ = std::make_unique<FolderClaim>(folder_->path());
    unpack(archive, progress);
    checkTables(progress);
}

UnpackedBackup::~UnpackedBackup() = default;

bool UnpackedBackup::holds(const QString& name) const {
    for (const ManifestEntry& entry : manifest_.files)
        if (entry.name == name)
            return true;
    return false;
}

bool UnpackedBackup::holdsJournal() const {
    for (const QString& table : journalTableFileNames())
        if (!holds(table))
            return false;
    return true;
}

void UnpackedBackup::unpack(const QString& archive, Progress& progress) {
    // The archive's own entries first: its list of contents must name exactly these,
    // each with the size the archive gives it, before anything is written.
    QHash<QString, qint64> expected;
    qint64 total = 0;
    {
        ZipReader reader(archive);
        if (!reader.next() || reader.name() != QLatin1String(kManifestName))
            throw Failure(texts::kForeign);
        manifest_ = parseManifest(reader.readAll(kMaxManifestBytes));
        for (const ManifestEntry& entry : manifest_.files)
            expected.insert(entry.name, entry.size);
        for (const QString& table : tableFileNames())
            if (!expected.contains(table))
                throw Failure(texts::kTableMissing, {table});
        QSet<QString> seen;
        while (reader.next()) {
            const QString name = reader.name();
            const auto size = expected.constFind(name);
            if (size == expected.cend())
                throw Failure(texts::kUnsafeEntry, {name});
            if (seen.contains(name) || reader.declaredSize() != *size)
                throw Failure(texts::kEntryMismatch, {name});
            seen.insert(name);
            if (__builtin_add_overflow(total, *size, &total))
                throw Failure(texts::kEntryMismatch, {name});
        }
        for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry)
            if (!seen.contains(entry.key()))
                throw Failure(texts::kEntryMismatch, {entry.key()});
    }
    // Room for the unpacked files, so a full disk is told before anything is written.
    constexpr qint64 kMargin = 1 << 20;
    const QStorageInfo disk(folder_->path());
    if (disk.isValid() && (total > disk.bytesAvailable() - kMargin))
        throw Failure(texts::kNoRoom, {QDir::toNativeSeparators(disk.rootPath())});

    progress.stage(texts::kUnpacking, total, true);
    ZipReader reader(archive);
    reader.next(); // the list of contents, read above
    const QDir into(folder_->path());
    while (reader.next()) {
        const QString name = reader.name();
        const auto size = expected.constFind(name);
        // The same archive read again: any change since is refused as well.
        if (size == expected.cend() || reader.declaredSize() != *size)
            throw Failure(texts::kEntryMismatch, {name});
        if (name.contains(u'/') && !into.mkpath(QFileInfo(name).path()))
            failWrite(into.filePath(QFileInfo(name).path()),
                      QString::fromLocal8Bit(strerror(errno)));
        reader.extractTo(into.filePath(name), *size, progress);
        expected.erase(size);
    }
    if (!expected.isEmpty())
        throw Failure(texts::kEntryMismatch, {expected.begin().key()});
}

void UnpackedBackup::checkTables(Progress& progress) const {
    const QDir from(folder_->path());
    std::vector<data::TableSchema> tables = data::schemas();
    for (const data::TableSchema& schema : data::journalSchemas())
        if (holds(schema.fileName))
            tables.push_back(schema);
    progress.stage(texts::kCheckingTables, qint64(tables.size()), true);
    for (const data::TableSchema& schema : tables) {
        const QString path = from.filePath(schema.fileName);
        if (!tableFileSound(path))
            throw Failure(texts::kTableDamaged, {schema.fileName});
        // It must be the table the program expects, with its fields; read as
        // immutable, so no journal is made beside it.
        std::vector<db::FieldDef> stored;
        for (const db::FieldDef& field : schema.fields)
            if (!field.calculated)
                stored.push_back(field);
        std::vector<int> key;
        for (const QString& name : schema.primaryKey)
            for (size_t i = 0; i < stored.size(); ++i)
                if (stored[i].name == name)
                    key.push_back(int(i));
        try {
            db::TableFile table(path, stored, key, db::ReadOnlyCause::FileNotWritable);
            table.readAll();
        } catch (const db::EngineError& e) {
            // A table with more in it than ours is named with what it holds.
            if (e.kind() == db::ErrorKind::SchemaNotOurs)
                throw Failure(texts::kTableNotOurs, {schema.fileName, e.values().value});
            throw Failure(texts::kTableDamaged, {schema.fileName});
        }
        progress.advance(1);
    }
}

void UnpackedBackup::swapInto(const QString& dataFolder, const QString& savedBackup,
                              const Rename& rename, Progress& progress) {
    const Rename& renameOne = rename ? rename : Rename(renamePath);
    const QDir data(dataFolder);
    QTemporaryDir aside(data.filePath(QStringLiteral(".erstattet-XXXXXX")));
    if (!aside.isValid())
        failWrite(dataFolder, aside.errorString());
    const FolderClaim claim(aside.path());

    SwapPlan plan{
        QFileInfo(folder_->path()).fileName(), QFileInfo(aside.path()).fileName(), savedBackup, {}};
    // The journal's tables of a backup that has none stay as they are.
    QStringList names = tableFileNames();
    for (const QString& table : journalTableFileNames())
        if (holds(table))
            names << table;
    names << QLatin1String(kPicturesFolder);
    // The current files go aside first (with any journal a table left), then the
    // unpacked ones take their names.
    for (const QString& name : names) {
        QStringList current{name};
        for (const char* side : kSideFiles)
            current << name + QLatin1String(side);
        for (const QString& file : current)
            if (QFileInfo(data.filePath(file)).exists() ||
                QFileInfo(data.filePath(file)).isSymLink())
                plan.moves.emplace_back(file, plan.replacedFolder + u'/' + file);
    }
    for (const QString& name : names)
        if (QFileInfo::exists(folder_->filePath(name)))
            plan.moves.emplace_back(plan.restoredFolder + u'/' + name, name);

    progress.stage(texts::kPuttingInPlace, qint64(plan.moves.size()), false);
    writeJournal(dataFolder, plan);
    // From here on the journal says what the two folders hold: only this swap or the
    // next start removes them.
    folder_->setAutoRemove(false);
    aside.setAutoRemove(false);
    const auto syncAll = [&] {
        syncFolder(folder_->path());
        syncFolder(aside.path());
        syncFolder(dataFolder);
    };
    for (size_t done = 0; done < plan.moves.size(); ++done) {
        const auto& [from, to] = plan.moves[done];
        if (renameOne(data.filePath(from), data.filePath(to))) {
            progress.advance(1);
            continue;
        }
        const QString words = QString::fromLocal8Bit(strerror(errno));
        // Every file moved so far is put back; should that fail too, the journal
        // stays for the next start to finish.
        bool undone = true;
        for (size_t i = done; undone && i-- > 0;)
            undone =
                renamePath(data.filePath(plan.moves[i].second), data.filePath(plan.moves[i].first));
        syncAll();
        if (undone) {
            removeJournal(dataFolder);
            aside.remove();
            folder_->setAutoRemove(true);
        }
        failWrite(data.filePath(to), words);
    }
    syncAll();
    // The replaced files are in the saved backup; the journal goes last, so a swap
    // cut short before is still finished at the next start.
    aside.remove();
    folder_->remove();
    removeJournal(dataFolder);
}

} // namespace backup
