#pragma once

#include <QString>

namespace db::alias {

// The alias file: $XDG_CONFIG_HOME/Verdalo/aliases.ini (~/.config/... when unset),
// one section per alias whose lines are its parameters, PATH=<data folder> first.
QString aliasFilePath();

bool exists(const QString& alias);

// The data folder of an alias; throws EngineError when the alias or its PATH is missing.
QString path(const QString& alias);

// Makes or changes an alias.
void setPath(const QString& alias, const QString& folder);

} // namespace db::alias
