/*
 * Places an INI file in the alias file's folder and opens a new QSettings object on it at each
 * call.
 */
#include "program_settings.h"

#include "db/alias.h"

#include <QDir>
#include <QFileInfo>

namespace data {

QString programSettingsPath() {
    return QFileInfo(db::alias::aliasFilePath()).dir().filePath(QStringLiteral("Zudev.ini"));
}

std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(programSettingsPath(), QSettings::IniFormat);
}

} // namespace data
