#pragma once

namespace os {

// Lets a request to end the program (SIGTERM, SIGINT, SIGHUP) end it through its
// event loop: what the program is doing when the request comes (writing a file,
// making a table) is finished first, then every event loop is left and the program
// ends as after its last window closed. Call once, after the application object
// exists.
void endOnTerminationSignals();

} // namespace os
