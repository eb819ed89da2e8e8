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

// The network directory of an alias (its parameter NETDIR): the folder where the
// program keeps the lock of the alias's data folder, so that several machines
// sharing the data folder meet at one lock. Empty when the alias names none, or
// when the alias file or the alias is missing; throws EngineError when the alias
// file cannot be read.
QString networkDirectory(const QString& alias);

// Records the network directory of an existing alias; an empty folder removes it
// (the lock then lies in the data folder itself). Throws EngineError when the
// alias is missing or the alias file cannot be read or written.
void setNetworkDirectory(const QString& alias, const QString& folder);

} // namespace db::alias
