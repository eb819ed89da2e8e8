/*
 * Keeps the backup folder and the number of backups in the program's settings, reading them afresh
 * on each call. An empty folder value counts as not chosen, so the default applies.
 */
#include "backup_settings.h"

#include "data/program_settings.h"

#include <QDir>

namespace backup::settings {
namespace {

const QString kFolderKey = QStringLiteral("Sikkerhedskopi/Mappe");
const QString kKeepKey = QStringLiteral("Sikkerhedskopi/Antal");
constexpr int kDefaultKeep = 10;

} // namespace

QString defaultFolder() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(dataHome).filePath(QStringLiteral("Verdalo/Sikkerhedskopier"));
}

QString folder() {
    const QString chosen = data::programSettings()->value(kFolderKey).toString();
    return chosen.isEmpty() ? defaultFolder() : chosen;
}

bool folderChosen() {
    return !data::programSettings()->value(kFolderKey).toString().isEmpty();
}

void setFolder(const QString& folder) {
    data::programSettings()->setValue(kFolderKey, QDir::cleanPath(folder));
}

int keepCount() {
    bool ok = false;
    const int count = data::programSettings()->value(kKeepKey).toInt(&ok);
    // A missing value, one that is no number, or one below 1 gives 10, whereas setKeepCount(0)
    // stores 1.
    return ok && count >= 1 ? count : kDefaultKeep;
}

void setKeepCount(int count) {
    data::programSettings()->setValue(kKeepKey, qMax(count, 1));
}

} // namespace backup::settings
