#pragma once

#include <QString>

namespace os {

// A turn that one process at a time holds, kept as a lock on an open file: it is
// given back when the turn goes, and by the system when the process ends however
// it ends, so a turn is never left behind. The file itself stays.
class ProcessTurn {
public:
    // Waits at most the time given for the turn at the file (made when missing).
    ProcessTurn(const QString& path, int timeoutMs);
    ~ProcessTurn();
    ProcessTurn(const ProcessTurn&) = delete;
    ProcessTurn& operator=(const ProcessTurn&) = delete;

    bool taken() const { return taken_; }

private:
    int fd_ = -1;
    bool taken_ = false;
};

} // namespace os
