#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kit {

// Prepares the fonts on a worker thread while the program starts, so that the first
// texts the main window measures do not wait for them:
//
//   kit::FontsAhead fonts;                 // early in main()
//   QApplication app(argc, argv);
//   fonts.applicationReady();
//   const auto done = qScopeGuard([&] { fonts.wait(); }); // before app goes
//
// From the start the desktop's font configuration is read (the fontconfig files and
// caches); once the application object exists, Qt's list of the installed fonts is
// made. Both are kept for the whole program, whichever thread made them; a lookup
// the user-interface thread makes meanwhile waits for the one under way. The fonts
// themselves are not looked up ahead: Qt keeps a thread's fonts for that thread.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead(); // waits for the worker
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // The application object exists: the worker goes on to Qt's font list. Without
    // this call the worker only reads the configuration.
    void applicationReady();
    // Waits for the worker to finish; the application object must not go before.
    void wait();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool ready_ = false;
    bool ending_ = false;
    std::thread worker_;
};

} // namespace kit
