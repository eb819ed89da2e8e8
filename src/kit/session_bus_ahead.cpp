#include "session_bus_ahead.h"

#include <QDBusConnection>

namespace kit {

SessionBusAhead::SessionBusAhead()
    : worker_([] { QDBusConnection::sessionBus(); }) {}

SessionBusAhead::~SessionBusAhead() {
    worker_.join();
}

} // namespace kit
