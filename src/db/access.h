#pragma once

#include <QString>

namespace db {

// Why the tables of an alias can be read but not written.
enum class ReadOnlyCause {
    None,
    HeldByOtherProgram, // another program holds the data folder's writer lock
    FolderNotWritable,  // the data folder itself cannot be written
    FileNotWritable,    // a table file (or its journal) cannot be written
    DiskFull,           // the disk has no room for the table's journal
    LockFolderUnusable, // the network directory named for the lock cannot be used
    ServerRoleReadOnly, // the server lets the program's role only read the garden
};

// Marks every table of `alias` as read-only from now on; set it before the tables open
// so they open without creating journal files. ReadOnlyCause::None makes the alias
// writable again for tables opened afterwards.
void setAliasReadOnly(const QString& alias, ReadOnlyCause cause);

// Why the alias is read-only, or None. The engine sets it too when it finds a table
// file or the data folder not writable while opening a table. Anything that writes
// into the data folder besides the tables asks this first.
ReadOnlyCause aliasReadOnlyCause(const QString& alias);

} // namespace db
