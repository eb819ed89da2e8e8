#pragma once

#include <thread>

namespace kit {

// Connects to the desktop's session bus on a worker thread while the main window
// makes its controls. Qt's accessibility support asks for that connection when the
// first control gets a caption, and waits for it there: for the daemon to answer, or
// where there is none, for an attempt to start one. Made right after the
// application object, gone before it; Qt keeps the connection, or that there is
// none, for the whole program.
class SessionBusAhead {
public:
    SessionBusAhead();

private:
    std::jthread worker_; // waited for when this goes
};

} // namespace kit
