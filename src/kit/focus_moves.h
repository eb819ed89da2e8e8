#pragma once

class QFocusEvent;

namespace kit {

// Tells the focus moving between the controls of a window from the window losing
// and regaining the focus as a whole (another window activated, a message box, a
// drop-down list or menu opening). Only the first enters or leaves a control; the
// window's own first focus when it is shown enters its first control.
class FocusMoves {
public:
    // For a focus-in event: true when the control is entered.
    bool entering(const QFocusEvent* event);
    // For a focus-out event: true when the control is left.
    bool leaving(const QFocusEvent* event);

private:
    // The focus went away with the window and comes back to this control with it.
    bool away_ = false;
};

} // namespace kit
