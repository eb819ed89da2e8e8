/*
 * Names backup archives by date, finds them again in a folder and deletes the surplus. The time
 * comes from the name, not from the file's own timestamps. A listing first sorts the files whose
 * names fit, then opens each to see whether it starts with a readable manifest. Pruning works on
 * that checked list, so a file that merely has a fitting name is not deleted.
 */
#include "archives.h"

#include "contents.h"
#include "zip_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace backup {
namespace {

// Writes and reads the stamp, so it must agree with the digit groups in namePattern().
const QString kTimeForm = QStringLiteral("yyyy-MM-dd-HHmmss");

const QRegularExpression& namePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^Verdalo-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d{1,4}))?\\.zip$"));
    return pattern;
}

struct Dated {
    QString path;
    QDateTime made;
    // 0 when the name carries no number, which ranks the first archive of a second as older than
    // its "-2".
    int sequence;
};

// Our archives by name, newest first (a later sequence of the same second first).
std::vector<Dated> datedArchives(const QString& folder) {
    std::vector<Dated> found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("Verdalo-*.zip")}, QDir::Files);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = namePattern().match(file.fileName());
        if (!match.hasMatch() || file.isSymLink())
            continue;
        const QDateTime made = QDateTime::fromString(match.captured(1), kTimeForm);
        // The pattern checks digits alone; a month 13 passes it and is dropped here.
        if (made.isValid())
            found.push_back({file.absoluteFilePath(), made, match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const Dated& a, const Dated& b) {
        return a.made != b.made ? a.made > b.made : a.sequence > b.sequence;
    });
    return found;
}

} // namespace

QString archiveName(const QDateTime& made, int sequence) {
    const QString stamp = made.toLocalTime().toString(kTimeForm);
    return sequence <= 1 ? QStringLiteral("Verdalo-%1.zip").arg(stamp)
                         : QStringLiteral("Verdalo-%1-%2.zip").arg(stamp).arg(sequence);
}

QDateTime timeOfArchiveName(const QString& fileName) {
    const QRegularExpressionMatch match = namePattern().match(fileName);
    return match.hasMatch() ? QDateTime::fromString(match.captured(1), kTimeForm) : QDateTime();
}

bool isOurArchive(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || !timeOfArchiveName(info.fileName()).isValid())
        return false;
    try {
        ZipReader reader(path);
        if (!reader.next() || reader.name() != QLatin1String(kManifestName))
            return false;
        // The parsed list is thrown away: what counts is that parsing does not throw. The entries
        // after the manifest are not looked at.
        parseManifest(reader.readAll(kMaxManifestBytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList ourArchives(const QString& folder) {
    QStringList paths;
    for (const Dated& archive : datedArchives(folder))
        if (isOurArchive(archive.path))
            paths << archive.path;
    return paths;
}

QDateTime newestBackupTime(const QString& folder) {
    // Stops at the first archive that passes, so older ones are not opened.
    for (const Dated& archive : datedArchives(folder))
        if (isOurArchive(archive.path))
            return archive.made;
    return {};
}

QStringList keepNewest(const QString& folder, int keep) {
    QStringList removed;
    const QStringList archives = ourArchives(folder);
    // Starting at 1 or higher spares the newest archive even when keep is 0 or negative. With 12
    // archives and keep 10, indexes 10 and 11 go; a file that cannot be removed is left out of the
    // result.
    for (qsizetype i = qMax(keep, 1); i < archives.size(); ++i)
        if (QFile::remove(archives[i]))
            removed << archives[i];
    return removed;
}

} // namespace backup
