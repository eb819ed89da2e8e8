#include "session_bus_ahead.h"

#include <QDBusConnection>

namespace kit {

SessionBusAhead::SessionBusAhead()
    : worker_([] { QDBusConnection::sessionBus(); }) {}

} // namespace kit
