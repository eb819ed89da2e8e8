#include "focus_moves.h"

#include <QFocusEvent>

namespace kit {

namespace {

bool withTheWindow(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

} // namespace

bool FocusMoves::entering(const QFocusEvent* event) {
    const bool comingBack = away_ && withTheWindow(event);
    away_ = false;
    return !comingBack;
}

bool FocusMoves::leaving(const QFocusEvent* event) {
    away_ = withTheWindow(event);
    return !away_;
}

} // namespace kit
