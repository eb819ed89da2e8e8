#pragma once

#include "db/server_address.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace transfer {

// One end of a transfer: a data folder, or a garden on a PostgreSQL server.
struct Place {
    bool onServer = false;
    QString folder;           // a data folder (absolute)
    db::ServerAddress server; // a server's garden
    QString shown() const;    // the place as the user is shown it (never a password)
};

// Reads an argument: a postgresql:// (or postgres://) URI names a server, anything else a
// data folder. Throws db::EngineError for a URI with a password in it or one that is
// not a URI of one server; `role` names the argument in its message.
Place placeOf(const QString& argument, const QString& role = {});

// The language of the messages: LANG (or LC_ALL, LC_MESSAGES) in Danish, Norwegian,
// Swedish or German gives that language, anything else English. Index as the program's
// (-1 Dansk, 0 English, 1 Norsk, 2 Svensk, 3 Deutsch).
int languageFromEnvironment();

// What a table holds, as the engine reads it: its rows, and a sum over them of each
// row's hash of its canonical values, so the order of the rows does not count.
struct Contents {
    qint64 rows = 0;
    quint64 checksum = 0;
    bool operator==(const Contents&) const = default;
};

// Asks a running transfer to stop at its next row or file, keeping nothing of the copy
// (safe to call from a signal handler).
void requestStop();

// Copies the garden at `source` to `target` and checks the copy. `say` gets each line of
// progress, `complain` each line of an error, in the language `language`. Returns the
// program's exit status: 0 when the copy was made and checked, 1 otherwise (the target
// then holds nothing of it).
int run(const Place& source, const Place& target, int language,
        const std::function<void(const QString&)>& say,
        const std::function<void(const QString&)>& complain);

} // namespace transfer
