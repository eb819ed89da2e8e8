#pragma once

#include "server_address.h"

#include <QString>

namespace db::alias {

// The alias file: $XDG_CONFIG_HOME/Verdalo/aliases.ini (~/.config/... when unset),
// one section per alias whose lines are its parameters: PATH=<data folder> for a
// garden in a folder, or TYPE=POSTGRESQL with SERVER=<postgresql:// URI> for a
// garden on a server.
QString aliasFilePath();

bool exists(const QString& alias);

enum class Kind { Folder, Server };

// Whether the alias names a data folder or a server; throws EngineError when the
// alias is missing or the alias file cannot be read.
Kind kind(const QString& alias);

// The data folder of an alias; throws EngineError when the alias or its PATH is
// missing, or when it names a server (AliasNotFolder).
QString path(const QString& alias);

// Makes or changes an alias into a data folder (it no longer names a server).
void setPath(const QString& alias, const QString& folder);

// The server of a server alias; throws EngineError when the alias is missing, names
// a folder (ServerAddressInvalid), or its SERVER cannot be read or holds a password.
ServerAddress server(const QString& alias);

// Makes or changes an alias into a server alias (TYPE=POSTGRESQL, SERVER=<uri>); its
// data folder and network directory are no longer named.
void setServer(const QString& alias, const ServerAddress& address);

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
