#pragma once

#include <thread>

namespace kit {

// Connects to the desktop's session bus on a worker thread while the application
// object meets the display. Qt's accessibility support asks for that connection when
// the first control gets a caption, and waits for it there: for the daemon to answer,
// or where there is none, for an attempt to start one. Made on the program's main
// thread before the application object and before any other thread uses Qt; Qt
// keeps the connection, or that there is none, for the whole program.
class SessionBusAhead {
public:
    SessionBusAhead();

private:
    std::jthread worker_; // waited for when this goes
};

} // namespace kit
