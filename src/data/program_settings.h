#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace data {

// The program's own settings that have no place in "Config.DB" (the backup folder
// and how many backups to keep, ...): an INI file beside the alias file,
// $XDG_CONFIG_HOME/Verdalo/Zudev.ini (~/.config/... when unset).
QString programSettingsPath();

// That file, read and written through QSettings; changes are written when the
// object goes (or on sync()).
std::unique_ptr<QSettings> programSettings();

} // namespace data
