#include "process_turn.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

ProcessTurn::ProcessTurn(const QString& path, int timeoutMs) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                 0600);
    if (fd_ < 0)
        return;
    for (int waited = 0;; waited += 10) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            taken_ = true;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || waited >= timeoutMs)
            return;
        ::usleep(10 * 1000);
    }
}

ProcessTurn::~ProcessTurn() {
    if (fd_ >= 0)
        ::close(fd_); // gives the turn back
}

} // namespace os
