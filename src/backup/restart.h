#pragma once

// Starting the program again on restored data, once this copy has let go of
// everything a new copy needs: its window, its tables, the data folder's lock and
// the single-instance guard.
namespace backup {

// Remembers to start the program again (the same program file, in the same
// working folder) when it ends.
void requestRestart();
bool restartRequested();

// Placed first in main(), so it goes last, after the guard and the lock:
//   backup::RestartWhenDone restart;
// and then starts the new copy when a restart was requested.
class RestartWhenDone {
public:
    RestartWhenDone() = default;
    ~RestartWhenDone();
    RestartWhenDone(const RestartWhenDone&) = delete;
    RestartWhenDone& operator=(const RestartWhenDone&) = delete;
};

} // namespace backup
