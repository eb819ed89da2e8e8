#include "focus_moves.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kit {

namespace {

// The focus leaves or comes back with the whole window (or a popup of it).
bool withTheWindow(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

} // namespace

std::optional<bool> controlTabDirection(const QKeyEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier))
        return std::nullopt;
    if (event->key() == Qt::Key_Backtab)
        return false;
    if (event->key() == Qt::Key_Tab)
        return !(event->modifiers() & Qt::ShiftModifier);
    return std::nullopt;
}

bool FocusMoves::entering(const QWidget* control, const QFocusEvent* event) {
    if (!control->window()->isVisible())
        return false;
    const bool regained = inside_ && withTheWindow(event);
    inside_ = true;
    return !regained;
}

bool FocusMoves::leaving(const QWidget* control, const QFocusEvent* event) {
    if (!control->window()->isVisible()) {
        inside_ = false;
        return false;
    }
    if (withTheWindow(event))
        return false;
    // A control given the focus and left again at once (a control holding a
    // refused value took it back) was never entered.
    const bool wasInside = inside_;
    inside_ = false;
    return wasInside;
}

} // namespace kit
