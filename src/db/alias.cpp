#include "alias.h"

#include "engine_error.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace db::alias {
namespace {

const QString kPathKey = QStringLiteral("PATH");

QString configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? QDir::home().filePath(QStringLiteral(".config")) : xdg;
}

// The section of an alias: its name ignores letter case, and of two the later wins.
QString groupOf(const QSettings& settings, const QString& alias) {
    QString group;
    for (const QString& g : settings.childGroups())
        if (g.compare(alias, Qt::CaseInsensitive) == 0)
            group = g;
    return group;
}

} // namespace

QString aliasFilePath() {
    return QDir(configHome()).filePath(QStringLiteral("Verdalo/aliases.ini"));
}

bool exists(const QString& alias) {
    if (alias.isEmpty() || !QFileInfo::exists(aliasFilePath()))
        return false;
    QSettings settings(aliasFilePath(), QSettings::IniFormat);
    return settings.childGroups().contains(alias, Qt::CaseInsensitive);
}

QString path(const QString& alias) {
    const QString file = aliasFilePath();
    if (!QFileInfo::exists(file))
        throw EngineError(NotFound, QStringLiteral("Unknown database alias '%1': the alias file %2 "
                                                   "does not exist.")
                                        .arg(alias, file));
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw EngineError(NotFound, QStringLiteral("The alias file %1 cannot be read.").arg(file));
    const QString group = groupOf(settings, alias);
    if (group.isEmpty())
        throw EngineError(
            NotFound, QStringLiteral("Unknown database alias '%1' (not in %2).").arg(alias, file));
    settings.beginGroup(group);
    const QString folder = settings.value(kPathKey).toString();
    if (folder.isEmpty())
        throw EngineError(NotFound,
                          QStringLiteral("The database alias '%1' has no PATH.").arg(alias));
    return folder;
}

void setPath(const QString& alias, const QString& folder) {
    QDir().mkpath(QFileInfo(aliasFilePath()).absolutePath());
    QSettings settings(aliasFilePath(), QSettings::IniFormat);
    const QString group = groupOf(settings, alias);
    settings.beginGroup(group.isEmpty() ? alias : group);
    settings.setValue(kPathKey, QDir::cleanPath(folder));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw EngineError(
            StorageFailure,
            QStringLiteral("The alias file %1 cannot be written.").arg(aliasFilePath()));
}

} // namespace db::alias
