// The local sockets the copies of a program meet on, and the turn they take there.
#include "os/local_socket.h"
#include "os/process_turn.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>

namespace {

using os::local::Descriptor;
using os::local::Reached;

// Sends the pieces one by one, letting the listener's event loop run between them,
// and returns what came back before the listener closed the connection.
QByteArray ask(const QString& path, const QList<QByteArray>& pieces) {
    Descriptor connection;
    if (os::local::connectTo(path, 1000, connection) != Reached::Listener)
        return "(not reached)";
    for (const QByteArray& piece : pieces) {
        EXPECT_TRUE(os::local::sendAll(connection.get(), piece, 1000));
        QTest::qWait(5);
    }
    QByteArray reply;
    const bool closed = QTest::qWaitFor(
        [&] {
            char buffer[64];
            const ssize_t n = ::recv(connection.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                reply.append(buffer, n);
            return n == 0;
        },
        2000);
    return closed ? reply : reply + "(still open)";
}

// The first line of a connection gets its reply, however it arrives; what is not
// a line of a request's length gets none.
TEST(LocalSocket, EachConnectionGetsTheReplyToItsFirstLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("probe.socket");
    QList<QByteArray> heard;
    os::local::Listener listener(
        [&heard](const QByteArray& line) {
            heard << line;
            return line == "raise Zudev\n" ? QByteArray("ok\n") : QByteArray();
        },
        16);
    ASSERT_TRUE(listener.listen(path)) << listener.error().toStdString();

    const struct {
        QList<QByteArray> pieces;
        QByteArray reply;
    } cases[] = {
        {{"raise Zudev\n"}, "ok\n"},
        {{"rai", "se Zu", "dev\nmore\n"}, "ok\n"}, // in pieces; only the first line counts
        {{"raise zudev\n"}, ""},                   // another request is not answered
        {{"raise Zudev and more\n"}, ""},          // longer than any request
        {{"0123456789abcdefXYZ"}, ""},             // no line within a request's length
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(path, c.pieces), c.reply) << c.pieces.join("|").toStdString();
    EXPECT_EQ(heard, QList<QByteArray>({"raise Zudev\n", "raise Zudev\n", "raise zudev\n"}));

    // Only the user may use the socket.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

// A connection that says nothing, or never ends its line, is closed after the idle
// time; one that asks in time is answered.
TEST(LocalSocket, ConnectionsThatSayNothingAreClosed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("probe.socket");
    os::local::Listener listener([](const QByteArray&) { return QByteArray("ok\n"); }, 16);
    listener.setIdleTimeout(200);
    ASSERT_TRUE(listener.listen(path)) << listener.error().toStdString();
    const auto closedWithin = [](const Descriptor& connection, int ms) {
        return QTest::qWaitFor(
            [&] {
                char buffer[8];
                return ::recv(connection.get(), buffer, sizeof buffer, MSG_DONTWAIT) == 0;
            },
            ms);
    };
    for (const QByteArray& said : {QByteArray(), QByteArray("raise")}) {
        SCOPED_TRACE(said.constData());
        Descriptor connection;
        ASSERT_EQ(os::local::connectTo(path, 1000, connection), Reached::Listener);
        if (!said.isEmpty()) {
            ASSERT_TRUE(os::local::sendAll(connection.get(), said, 1000));
        }
        EXPECT_FALSE(closedWithin(connection, 50)) << "closed before its time";
        EXPECT_TRUE(closedWithin(connection, 3000)) << "still open";
    }
    EXPECT_EQ(ask(path, {"raise Zudev\n"}), "ok\n");
}

// A socket file left by a listener that has gone reaches nobody, and the next
// listener takes its place; a listener removes only its own file.
TEST(LocalSocket, ALeftSocketReachesNobodyAndIsTakenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("left.socket");
    Descriptor none;
    EXPECT_EQ(os::local::connectTo(path, 100, none), Reached::Nobody);
    {
        auto first = std::make_unique<os::local::Listener>(
            [](const QByteArray&) { return QByteArray("1\n"); }, 16);
        ASSERT_TRUE(first->listen(path));
        // A later listener at the same path (the first one's program hangs or has
        // gone) takes the file over.
        os::local::Listener second([](const QByteArray&) { return QByteArray("2\n"); }, 16);
        ASSERT_TRUE(second.listen(path)) << second.error().toStdString();
        EXPECT_EQ(ask(path, {"x\n"}), "2\n");
        first.reset(); // the file is not the first one's to remove any more
        EXPECT_EQ(ask(path, {"x\n"}), "2\n");
    }
    EXPECT_FALSE(QFileInfo::exists(path));

    const QString tooLong = dir.filePath(QString(200, QLatin1Char('s')));
    os::local::Listener listener([](const QByteArray&) { return QByteArray(); }, 16);
    EXPECT_FALSE(listener.listen(tooLong));
    EXPECT_FALSE(listener.error().isEmpty());
}

// One holder at a time; a turn that is held makes the next one wait its time and
// then go without, and a turn given back can be taken again.
TEST(ProcessTurn, OneHolderAtATime) {
    QTemporaryDir dir;
    const QString file = dir.filePath("copies.lock");
    auto first = std::make_unique<os::ProcessTurn>(file, 0);
    ASSERT_TRUE(first->taken());
    EXPECT_FALSE(os::ProcessTurn(file, 30).taken());
    first.reset();
    EXPECT_TRUE(os::ProcessTurn(file, 0).taken());
    EXPECT_FALSE(os::ProcessTurn(dir.filePath("missing/copies.lock"), 0).taken());
}

} // namespace
