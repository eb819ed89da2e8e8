#include "local_socket.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace os::local {

namespace {

// The address of a socket file; false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits for a descriptor to become ready for the events given; false on time-out.
bool waitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, timeoutMs);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return false;
    }
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Reached connectTo(const QString& path, int timeoutMs, Descriptor& connection) {
    sockaddr_un address;
    if (!addressOf(path, address))
        return Reached::Nobody;
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return Reached::Nobody;
    // A local connect either succeeds or fails at once, unless the listener has
    // too many connections waiting; then it is tried again until the time is up.
    for (int waited = 0;; waited += 10) {
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return Reached::Nobody;
        if (waited >= timeoutMs)
            return Reached::Busy;
        ::usleep(10 * 1000);
    }
    connection = std::move(fd);
    return Reached::Listener;
}

bool sendAll(int fd, const QByteArray& bytes, int timeoutMs) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, timeoutMs))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QByteArray receiveSome(int fd, int timeoutMs) {
    if (!waitFor(fd, POLLIN, timeoutMs))
        return {};
    char buffer[512];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n >= 0)
            return QByteArray(buffer, n);
        if (errno != EINTR)
            return {};
    }
}

// One connection to the listener: it collects the first line, replies and closes.
class Listener::Connection : public QObject {
public:
    Connection(Listener& listener, Descriptor fd)
        : QObject(&listener)
        , listener_(listener)
        , fd_(std::move(fd))
        , notifier_(fd_.get(), QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Connection::readWaiting);
        idle_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this, &Connection::done);
        idle_.start(listener.idleMs_);
    }

    void readWaiting() {
        char buffer[512];
        for (;;) {
            const ssize_t n = ::recv(fd_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                return; // the rest of the line is still on its way
            if (n <= 0)
                return done(); // the other end has gone
            received_.append(buffer, n);
            const qsizetype end = received_.indexOf('\n');
            if (end >= 0 && end < listener_.longestRequest_) {
                const QByteArray reply = listener_.replier_(received_.left(end + 1));
                sendAll(fd_.get(), reply, 1000);
                return done();
            }
            if (received_.size() >= listener_.longestRequest_)
                return done(); // not one of ours
        }
    }

private:
    void done() {
        notifier_.setEnabled(false);
        idle_.stop();
        deleteLater();
    }

    Listener& listener_;
    Descriptor fd_;
    QSocketNotifier notifier_;
    QTimer idle_;
    QByteArray received_;
};

Listener::Listener(Replier replier, qint64 longestRequest, QObject* parent)
    : QObject(parent)
    , replier_(std::move(replier))
    , longestRequest_(longestRequest) {}

Listener::~Listener() {
    if (!socket_.valid())
        return;
    // The file goes with the listener, unless a later listener has replaced it.
    struct stat info {};
    const QByteArray name = QFile::encodeName(path_);
    if (::lstat(name.constData(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
        ::unlink(name.constData());
}

bool Listener::listen(const QString& path) {
    sockaddr_un address;
    if (!addressOf(path, address)) {
        error_ = QStringLiteral("the path is too long for a local socket");
        return false;
    }
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid()) {
        error_ = systemError();
        return false;
    }
    ::unlink(address.sun_path);
    // Made without any access for others from the start, then kept so.
    const mode_t previous = ::umask(S_IRWXG | S_IRWXO);
    const bool bound =
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    struct stat info {};
    if (!bound || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 ||
        ::lstat(address.sun_path, &info) != 0 || ::listen(fd.get(), SOMAXCONN) != 0) {
        error_ = systemError();
        if (bound)
            ::unlink(address.sun_path);
        return false;
    }
    path_ = path;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    socket_ = std::move(fd);
    notifier_ = new QSocketNotifier(socket_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Listener::acceptWaiting);
    return true;
}

void Listener::acceptWaiting() {
    for (;;) {
        Descriptor fd(::accept4(socket_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.valid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // nobody else waits (EAGAIN), or no room for another one now
        }
        auto* connection = new Connection(*this, std::move(fd));
        // What was sent before the connection was taken is read at once.
        connection->readWaiting();
    }
}

} // namespace os::local
