/*
 * Passes bytes between TCP clients and a server on the loopback address, on one thread that polls
 * the listener and the sockets of its connections. A marker set by cutAfter() is looked for in
 * what the clients send; the connection that carried it is closed when the server next sends
 * something, before those bytes are passed on. The sockets of the pairs belong to run() alone,
 * while the marker is shared under a mutex and the stop flag is atomic.
 */
#include "tcp_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

TcpRelay::TcpRelay(int serverPort)
    : serverPort_(serverPort) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname() then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and the port are already set.
    thread_ = std::thread([this] { run(); });
}

TcpRelay::~TcpRelay() {
    // The thread sees the flag after at most one 50 ms wait in poll(). The listener is closed only
    // after the join, because run() polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void TcpRelay::cutAfter(const QByteArray& marker) {
    // A second call before the marker is seen replaces the first, and an empty marker cuts
    // nothing.
    std::lock_guard lock(mutex_);
    marker_ = marker;
}

void TcpRelay::run() {
    struct Pair {
        int client;
        int server;
        bool cutting = false; // the answer to come is dropped and the connection cut
    };
    std::vector<Pair> pairs;
    const auto closePair = [](Pair& p) {
        ::close(p.client);
        ::close(p.server);
        p.client = p.server = -1;
    };
    while (!stop_) {
        std::vector<pollfd> fds{{listener_, POLLIN, 0}};
        for (const Pair& p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(listener_, nullptr, nullptr);
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(uint16_t(serverPort_));
            if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                pairs.push_back({client, server});
            } else {
                ::close(client);
                ::close(server);
            }
        }
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair& p = pairs[i];
            for (int side = 0; side < 2 && p.client >= 0; ++side) {
                const pollfd& fd = fds[1 + 2 * i + side];
                // A hang-up or error is read as well: read() then returns 0 or less once no data
                // is left, which closes both sides.
                if (!(fd.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[65536];
                const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
                if (n <= 0) {
                    closePair(p);
                    break;
                }
                if (side == 1 && p.cutting) {
                    // The server has carried the request out and answers: cut.
                    closePair(p);
                    break;
                }
                const int to = side == 0 ? p.server : p.client;
                [[maybe_unused]] const ssize_t written = ::write(to, buffer, size_t(n));
                std::lock_guard lock(mutex_);
                // Checked after the request has been written on, so the server gets it. The same
                // thread reads the answer later, so the flag is set in time.
                if (side == 0 && !marker_.isEmpty() &&
                    QByteArrayView(buffer, n).contains(marker_)) {
                    // One marker cuts one connection; a repeated request on a new connection
                    // passes through.
                    marker_.clear();
                    p.cutting = true;
                }
            }
        }
        // Closed pairs are only marked with -1 inside the loop, since erasing them there would
        // shift the later pairs away from their poll results.
        std::erase_if(pairs, [](const Pair& p) { return p.client < 0; });
    }
    for (Pair& p : pairs)
        closePair(p);
}

} // namespace testing_support
