#pragma once

namespace transfer {

// Lets the server's password be asked for on the terminal (/dev/tty), without echo.
// Without a terminal nothing is asked, and only libpq's password file can give one.
void installTerminalPasswordPrompt(int language);

} // namespace transfer
