#include "restore_journal.h"

#include "contents.h"
#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {
namespace {

const QByteArray kFormatLine = "Verdalo gendannelse 1";
const QByteArray kRestoredKey = "gendannet=";
const QByteArray kReplacedKey = "erstattet=";
const QByteArray kSavedKey = "kopi=";
const QByteArray kMoveKey = "flyt=";
const QByteArray kEndLine = "slut";

QString systemWords() {
    return QString::fromLocal8Bit(strerror(errno));
}

bool renamePath(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Whether anything (a link too) stands at the path.
bool present(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A name the swap moves: a table file (with its journals) or the pictures' folder.
bool isSwappedName(const QString& name) {
    if (name == QLatin1String(kPicturesFolder))
        return true;
    for (const QString& table : tableFileNames() + journalTableFileNames())
        for (const char* side : {"", "-wal", "-shm", "-journal"})
            if (name == table + QLatin1String(side))
                return true;
    return false;
}

bool isOwnFolderName(const QString& name, const char* prefix) {
    return name.startsWith(QLatin1String(prefix)) && !name.contains(u'/') &&
           name.size() > int(qstrlen(prefix));
}

// A move's name: a swapped name in the data folder, or in one of the swap's folders.
bool isPlannedName(const QString& name, const SwapPlan& plan) {
    const QStringList parts = name.split(u'/');
    if (parts.size() == 1)
        return isSwappedName(parts[0]);
    return parts.size() == 2 &&
           (parts[0] == plan.restoredFolder || parts[0] == plan.replacedFolder) &&
           isSwappedName(parts[1]);
}

} // namespace

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString journalPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral(".gendannelse.journal"));
}

void writeJournal(const QString& dataFolder, const SwapPlan& plan) {
    QByteArray text = kFormatLine + '\n';
    text += kRestoredKey + plan.restoredFolder.toUtf8() + '\n';
    text += kReplacedKey + plan.replacedFolder.toUtf8() + '\n';
    text += kSavedKey + plan.savedBackup.toUtf8() + '\n';
    for (const auto& [from, to] : plan.moves)
        text += kMoveKey + from.toUtf8() + '\t' + to.toUtf8() + '\n';
    text += kEndLine + '\n';

    // Written beside its name and renamed into place, so a journal is whole or absent.
    const QString path = journalPath(dataFolder);
    const QString next = path + QStringLiteral(".ny");
    const QByteArray nextName = QFile::encodeName(next);
    const int fd = ::open(nextName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        failWrite(next, systemWords());
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const QString words = systemWords();
    ::close(fd);
    if (!written) {
        ::unlink(nextName.constData());
        failWrite(next, words);
    }
    if (!renamePath(next, path)) {
        const QString renameWords = systemWords();
        ::unlink(nextName.constData());
        failWrite(path, renameWords);
    }
    syncFolder(dataFolder);
}

void removeJournal(const QString& dataFolder) {
    QFile::remove(journalPath(dataFolder));
    syncFolder(dataFolder);
}

std::optional<SwapPlan> readJournal(const QString& dataFolder) {
    QFile file(journalPath(dataFolder));
    if (!file.exists())
        return std::nullopt;
    SwapPlan plan;
    if (!file.open(QIODevice::ReadOnly))
        return plan;
    const QList<QByteArray> lines = file.read(1 << 20).split('\n');
    // The format line, the three names, the moves, the end line and the last line feed.
    if (lines.size() < 6 || lines.front() != kFormatLine || lines[lines.size() - 2] != kEndLine ||
        !lines.back().isEmpty() || !lines[1].startsWith(kRestoredKey) ||
        !lines[2].startsWith(kReplacedKey) || !lines[3].startsWith(kSavedKey))
        return plan;
    SwapPlan read;
    read.restoredFolder = QString::fromUtf8(lines[1].mid(kRestoredKey.size()));
    read.replacedFolder = QString::fromUtf8(lines[2].mid(kReplacedKey.size()));
    read.savedBackup = QString::fromUtf8(lines[3].mid(kSavedKey.size()));
    if (!isOwnFolderName(read.restoredFolder, ".gendannelse-") ||
        !isOwnFolderName(read.replacedFolder, ".erstattet-"))
        return plan;
    for (qsizetype i = 4; i < lines.size() - 2; ++i) {
        const QByteArray& line = lines[i];
        const qsizetype tab = line.indexOf('\t');
        if (!line.startsWith(kMoveKey) || tab < 0)
            return plan;
        const QString from = QString::fromUtf8(line.mid(kMoveKey.size(), tab - kMoveKey.size()));
        const QString to = QString::fromUtf8(line.mid(tab + 1));
        // Each move goes into or out of one of the swap's folders.
        if (!isPlannedName(from, read) || !isPlannedName(to, read) ||
            from.contains(u'/') == to.contains(u'/'))
            return plan;
        read.moves.emplace_back(from, to);
    }
    return read;
}

SwapRecovery finishInterruptedSwap(const QString& dataFolder) {
    const std::optional<SwapPlan> plan = readJournal(dataFolder);
    if (!plan)
        return {};
    SwapRecovery recovery{SwapRecovery::Outcome::Stuck, plan->savedBackup, {}};
    if (plan->moves.empty()) {
        recovery.why = QDir::toNativeSeparators(journalPath(dataFolder));
        return recovery;
    }
    const QDir data(dataFolder);
    const auto at = [&data](const QString& name) { return data.filePath(name); };
    const auto syncAll = [&] {
        syncFolder(at(plan->restoredFolder));
        syncFolder(at(plan->replacedFolder));
        syncFolder(dataFolder);
    };
    const auto removeFolders = [&] {
        QDir(at(plan->replacedFolder)).removeRecursively();
        QDir(at(plan->restoredFolder)).removeRecursively();
    };

    // Each rename is whole or not made, in the planned order: the first moves are
    // done, the rest not yet. Whether one is done shows on its side in one of the
    // swap's folders, since a name in the data folder is taken again later.
    const auto& moves = plan->moves;
    const auto isDone = [&](const std::pair<QString, QString>& move) {
        return move.second.contains(u'/') ? present(at(move.second)) : !present(at(move.first));
    };
    size_t done = 0;
    while (done < moves.size() && isDone(moves[done]))
        ++done;
    for (size_t i = done; i < moves.size(); ++i)
        if (isDone(moves[i]) || !present(at(moves[i].first))) {
            recovery.why = QDir::toNativeSeparators(at(moves[i].first));
            return recovery;
        }

    // The user asked for the restore, and the data it replaces is saved: complete it.
    // A rename never replaces a file: what stands in the way stops it.
    const auto moveOne = [&](const QString& from, const QString& to) {
        if (present(at(to))) {
            errno = EEXIST;
            return false;
        }
        return renamePath(at(from), at(to));
    };
    size_t made = done;
    while (made < moves.size() && moveOne(moves[made].first, moves[made].second))
        ++made;
    if (made == moves.size()) {
        syncAll();
        removeFolders();
        removeJournal(dataFolder);
        recovery.outcome = SwapRecovery::Outcome::Completed;
        return recovery;
    }
    recovery.why = systemWords();
    // Else every file back where it was.
    for (size_t i = made; i-- > 0;)
        if (!moveOne(moves[i].second, moves[i].first)) {
            syncAll();
            recovery.why = systemWords();
            return recovery;
        }
    syncAll();
    removeFolders();
    removeJournal(dataFolder);
    recovery.outcome = SwapRecovery::Outcome::RolledBack;
    return recovery;
}

} // namespace backup
