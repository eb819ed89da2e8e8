#pragma once

#include "server_address.h"

#include <QString>
#include <functional>
#include <optional>

namespace db {

// Passwords of server roles, asked for when libpq's password file has none and kept
// in memory for the session only: never written anywhere.
//
// The prompt is the program's dialog; `again` tells it that the last password was
// refused. It returns nothing when the user cancels.
using PasswordPrompt =
    std::function<std::optional<QString>(const ServerAddress& address, bool again)>;

// Installs the prompt (an empty one: nobody can be asked, as in a command without
// a terminal).
void setPasswordPrompt(PasswordPrompt prompt);

// The password kept for the address, or the one the prompt gives (kept from then
// on); nothing when there is no prompt or the user cancels. With `again` the kept
// one is dropped and the prompt asked anew.
std::optional<QString> passwordFor(const ServerAddress& address, bool again = false);

// Drops the password kept for the address.
void forgetPassword(const ServerAddress& address);

} // namespace db
