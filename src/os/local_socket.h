#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <sys/types.h>
#include <utility>

class QSocketNotifier;

namespace os::local {

// A socket's file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// What became of an attempt to reach a listening socket.
enum class Reached {
    Listener, // connected: somebody listens there
    Busy,     // somebody listens but takes no more connections in the time given
    Nobody,   // no socket there, or nobody listens at it any more
};

// Connects to the local stream socket at a path, waiting at most the time given
// for a listener that has too many connections waiting already.
Reached connectTo(const QString& path, int timeoutMs, Descriptor& connection);

// Sends all of the bytes within the time given; false when the other end is gone
// or does not take them in time.
bool sendAll(int fd, const QByteArray& bytes, int timeoutMs);

// Waits at most the time given for something to read, and reads what has come
// (empty when nothing came or the other end closed).
QByteArray receiveSome(int fd, int timeoutMs);

// Listens at a path for the connections of other processes of the same user and
// answers each with the reply to its first line. The socket file can be reached
// by its owner only and is removed again when the listener goes (unless another
// listener has taken its place meanwhile). Runs on the event loop of the thread
// that made it.
class Listener : public QObject {
    Q_OBJECT
public:
    // Gives the reply to a line received (with its line feed); a line longer than
    // the longest request drops the connection.
    using Replier = std::function<QByteArray(const QByteArray& line)>;

    Listener(Replier replier, qint64 longestRequest, QObject* parent = nullptr);
    ~Listener() override;

    // A connection whose first line has not come within this time is closed, so
    // connections that say nothing do not pile up (5 seconds unless set).
    void setIdleTimeout(int ms) { idleMs_ = ms; }

    // Listens at the path, removing a socket file left there; false with the
    // reason in error() when it cannot.
    bool listen(const QString& path);
    const QString& error() const { return error_; }

private:
    class Connection;

    void acceptWaiting();

    Replier replier_;
    qint64 longestRequest_;
    int idleMs_ = 5000;
    QString path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    Descriptor socket_;
    QSocketNotifier* notifier_ = nullptr;
    QString error_;
};

} // namespace os::local
