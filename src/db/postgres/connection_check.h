#pragma once

#include "db/engine_error.h"
#include "db/server_address.h"

#include <QString>
#include <optional>

namespace db::postgres {

// The schema that holds a garden's tables in its database.
inline constexpr const char* kGardenSchema = "verdalo";

// What the database holds where a garden would be.
enum class GardenState {
    Unknown,     // not looked at: the connection failed
    NoSchema,    // the schema verdalo is not there
    EmptySchema, // it is there without a table
    Garden,      // it holds tables
};

// What trying a server found.
struct ConnectionCheck {
    // Nothing when the server answered and the database is there; else the fault, as
    // the user is told it (ServerUnreachable, ServerCertificateRefused,
    // ServerLoginRefused, ServerDatabaseMissing, ServerNoRights).
    std::optional<EngineError> error;
    // The server asks for a password: none was given and the password file has none,
    // or the one given was refused.
    bool passwordNeeded = false;
    GardenState garden = GardenState::Unknown;
    // The role may change every table of the garden; without one yet, it may make it.
    bool mayWrite = false;

    bool ok() const { return !error.has_value(); }
};

// Connects to the address (with the password when one is given, else as libpq finds
// one, e.g. in ~/.pgpass), asks the server a trivial question and looks for the
// garden's schema; then disconnects. Gives up after the address's connect timeout.
// The password is only handed to libpq; it is in no message and kept nowhere.
ConnectionCheck checkConnection(const ServerAddress& address,
                                const std::optional<QString>& password = std::nullopt);

} // namespace db::postgres
