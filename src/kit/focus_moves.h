#pragma once

class QFocusEvent;
class QWidget;

namespace kit {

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
