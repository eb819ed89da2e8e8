#pragma once

#include <QString>

namespace backup {

// Copies a table file as it stands, with every posted row and nothing half
// written, through SQLite's online backup from a read connection of its own, so
// the program may keep the table open meanwhile. `target` must not exist yet.
void copyTableFile(const QString& source, const QString& target);

// Whether a table file passes SQLite's integrity check; reads it without changing
// it or making journal files.
bool tableFileSound(const QString& path);

} // namespace backup
