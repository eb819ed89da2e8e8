#pragma once

#include "db/access.h"

#include <QString>

namespace db::files {

// Why the table file at `path` cannot be written in place, or None. A journal file
// left read-only beside a writable table (by an earlier read-only use) is made
// writable again when it belongs to this user, since it would otherwise make every
// later write fail.
ReadOnlyCause writeBlocker(const QString& path);

// True when the table file has a journal with content not yet in the file itself.
bool hasJournal(const QString& path);

// An SQLite URI that opens `path` read-only as immutable: no lock and no journal file.
QByteArray immutableUri(const QString& path);

} // namespace db::files
