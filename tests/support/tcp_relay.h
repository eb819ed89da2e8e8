#pragma once

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <thread>

namespace testing_support {

// A TCP relay on 127.0.0.1 in front of a server, for tests of a connection that breaks:
// it can pass a request on and then cut the connection before the answer comes back,
// so the program cannot know whether its request was carried out.
class TcpRelay {
public:
    explicit TcpRelay(int serverPort);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    int port() const { return port_; }
    // The next request holding `marker` reaches the server; once the server answers it
    // (it has carried it out), the connection is cut without passing the answer on.
    void cutAfter(const QByteArray& marker);

private:
    void run();

    int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    QByteArray marker_;
    std::thread thread_;
};

} // namespace testing_support
