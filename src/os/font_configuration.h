#pragma once

#include <thread>

namespace os {

// Reads the desktop's font configuration (the fontconfig files and caches) on a
// worker thread while the program connects to the display, so that the first
// text the main window measures does not wait for it. Make it first thing in
// main(), before the application object; it waits for its worker when it goes.
// The configuration read is the one every later font lookup of the program uses.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

private:
    std::thread worker_;
};

} // namespace os
