#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {
class Table;
}

namespace data {

// The data folder used when the user has not chosen one:
// $XDG_DATA_HOME/Verdalo/Data (~/.local/share/... when unset).
QString defaultDataFolder();

// Makes the table files that are missing in `folder`, each with its starting
// contents, and the folder itself when needed. An existing file is never opened
// for writing, changed or replaced. Returns the names of the files made.
QStringList makeDataFolder(const QString& folder);

// Makes the garden of a server alias in its database when the database holds none
// (no schema "verdalo"): the tables of a new data folder with their starting
// contents, the journal's included, in one transaction. An existing garden is never changed; one
// that lacks a table or holds one not built as ours is refused with EngineError. Returns whether
// the garden was made.
bool makeServerGarden(const QString& alias);

// Makes "Dagbog.db" and "Opgaver.db" in an existing data folder that lacks them,
// touching no other file. Returns the names of the files made.
QStringList makeJournalTables(const QString& folder);

// The journal tables for the alias at start: a data folder this program may write
// gets those it lacks; a garden on a server, or one only looked at, is left as it
// is (its tables come from elsewhere). Returns the names of the files made.
QStringList ensureJournalTables(const QString& alias);

// The starting settings row of a new data folder, in the fields' order of
// "Config.DB": every window at its design size, the language Danish.
std::vector<QVariant> startingSettings();

// Gives an open, writable settings table without its row the starting row, so
// every window opens at its design size. Returns whether a row was made.
bool ensureSettingsRow(db::Table& settings);

// On first use (no alias file), points the alias "Zudev" at the default data
// folder and makes that folder. An existing alias file is never changed: the
// folder it names is returned, or EngineError says why it cannot be read (the
// file and its line) or that it lacks the alias; nothing is made then.
QString ensureDefaultAlias();

// The folder that holds the one-writer lock of an alias's data folder: the
// network directory recorded with the alias (the setup program's Sarnop sets it,
// so machines sharing a data folder meet at one lock), else the data folder
// itself. Throws EngineError when the alias cannot be read.
QString lockFolderFor(const QString& alias);

// The language index stored in the settings row of the alias's data folder, read
// as the alias allows (read-only when it is marked so); nothing when it cannot be
// read.
std::optional<int> storedLanguage(const QString& alias);

} // namespace data
