#pragma once

#include <optional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

namespace kit {

// In a control whose own Tab stays inside it (a notes memo types a tab, a grid steps
// between its cells), Ctrl+Tab moves on to the next control and Ctrl+Shift+Tab back
// to the previous one: true for forward, false for back, nothing for another key.
std::optional<bool> controlTabDirection(const QKeyEvent* event);

// Tells the focus moving between the controls of a window from the window losing
// and regaining the focus as a whole (another window activated, a message box, a
// drop-down list or menu opening) and from the window closing, which hands its
// focus around while it hides. Only the first enters or leaves a control; the
// window's own first focus when it is shown enters its first control.
class FocusMoves {
public:
    // For a focus-in event of the control: true when it is entered.
    bool entering(const QWidget* control, const QFocusEvent* event);
    // For a focus-out event of the control: true when it is left.
    bool leaving(const QWidget* control, const QFocusEvent* event);

private:
    // The control was entered and not left since: the focus it loses with the
    // window comes back to it with the window.
    bool inside_ = false;
};

} // namespace kit
