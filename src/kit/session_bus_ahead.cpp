#include "session_bus_ahead.h"

#include <QDBusConnection>
#include <QThread>

namespace kit {

SessionBusAhead::SessionBusAhead() {
    // Qt takes the first thread that uses its objects for the program's main thread:
    // this one asks before the worker does.
    QThread::currentThread();
    worker_ = std::jthread([] { QDBusConnection::sessionBus(); });
}

} // namespace kit
