#include "single_instance.h"

#include "bring_forward.h"
#include "local_socket.h"
#include "process_turn.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// How long a later copy waits for the running one; a running copy that is busy
// still counts as running.
constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 3000;
// Two copies starting at the same moment take turns at the socket.
constexpr int kTurnMs = 10000;
// A request is one short line; anything longer is not one of ours.
constexpr qint64 kMaxRequest = 4096;

QByteArray requestFor(const QString& title) {
    return "raise " + title.toUtf8() + '\n';
}

// The user's runtime folder, used only when it is a real folder of this user that
// nobody else can enter.
QString privateRuntimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    struct stat info {};
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != getuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    return folder;
}

} // namespace

QString SingleInstanceGuard::socketPath(const QString& applicationTitle) {
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty())
        return {};
    // The title's exact bytes (letter case counts) name the socket; a digest keeps
    // the path within the length a local socket allows.
    const QByteArray digest =
        QCryptographicHash::hash(applicationTitle.toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QDir(folder).filePath(
        QStringLiteral("verdalo-%1-%2.instance").arg(getuid()).arg(QString::fromLatin1(digest)));
}

SingleInstanceGuard::SingleInstanceGuard(const QString& applicationTitle, QObject* parent)
    : QObject(parent)
    , title_(applicationTitle) {
    if (title_.isEmpty()) {
        problem_ = QStringLiteral("the program has no title to be recognised by");
        return;
    }
    const QString path = socketPath(title_);
    if (path.isEmpty()) {
        problem_ = QStringLiteral("no private runtime folder for the instance socket");
        return;
    }
    check(path);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

void SingleInstanceGuard::check(const QString& path) {
    const QString turnFile = path + QStringLiteral(".turn");
    const ProcessTurn turn(turnFile, kTurnMs);
    if (!turn.taken()) {
        problem_ = QStringLiteral("cannot take a turn at %1").arg(turnFile);
        return;
    }
    if (askRunningCopy(path))
        outcome_ = Outcome::OtherCopyRuns;
    else if (listen(path))
        outcome_ = Outcome::FirstCopy;
}

bool SingleInstanceGuard::askRunningCopy(const QString& path) {
    local::Descriptor connection;
    switch (local::connectTo(path, kConnectMs, connection)) {
    case local::Reached::Nobody:
        return false; // no copy runs, or one ended without tidying up
    case local::Reached::Busy:
        return true; // a copy runs that is too busy to take the request
    case local::Reached::Listener:
        break;
    }
    // The answer only tells that the window has come forward; a copy too busy to
    // answer in time still runs.
    if (local::sendAll(connection.get(), requestFor(title_), kConnectMs))
        local::receiveSome(connection.get(), kAnswerMs);
    return true;
}

bool SingleInstanceGuard::listen(const QString& path) {
    // Nobody answered, so a socket file left there is from a copy that has ended.
    listener_ = new local::Listener([this](const QByteArray& request) { return answer(request); },
                                    kMaxRequest, this);
    if (!listener_->listen(path)) {
        problem_ = QStringLiteral("cannot listen at %1: %2").arg(path, listener_->error());
        delete listener_;
        listener_ = nullptr;
        return false;
    }
    tracker_ = new ActiveWindowTracker(this);
    return true;
}

QByteArray SingleInstanceGuard::answer(const QByteArray& request) {
    if (request != requestFor(title_))
        return {};
    bringForward(tracker_->windowToBringForward());
    emit broughtForward();
    return "ok\n";
}

} // namespace os
