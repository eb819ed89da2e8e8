#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;
class QFocusEvent;

namespace db {
class Field;
}

namespace kit {

// A bound control that may hold text the user typed and the field has not taken
// yet. A value the field refuses stays in its control: the control keeps the
// focus with the text selected, so what the user types next replaces it, until
// the value is taken or Escape brings the stored value back.
class TypedValue {
public:
    // Writes the pending text into the field. On a refusal the refusal is shown,
    // the control has the focus with its text selected, and false is returned.
    virtual bool commitTyped() = 0;

protected:
    ~TypedValue() = default;
};

// Writes the pending text of the window's focused control; false when the field
// refused it (the window then stays as it is: it does not close).
bool commitFocusedValue(const QWidget* window);

// Whether a focus-out event moves the focus to another control of the same window
// (not the window losing the focus as a whole, nor a popup of the control).
bool focusMovesOn(const QWidget* control, const QFocusEvent* event);

// Shows the refusal of a control's typed text. select puts the focus (back) into
// the control and selects the text. When the focus has just moved to another
// control, that control's mouse press under way is dropped, so the click that
// moved it (on another control, a button) does nothing.
void refuseTypedValue(QWidget* control, const std::exception& refusal, bool focusMoved,
                      const std::function<void()>& select);

// Runs write and tells a refusal to refuseTypedValue; true when written.
bool writeTypedValue(QWidget* control, const std::function<void()>& write, bool focusMoved,
                     const std::function<void()>& select);

// Paints a control's text red, with the reason as its tooltip, while the value
// shown does not fit its field (an unreadable stored value, an amount with more
// decimals than the currency's); the control's own hint comes back after.
class DoesNotFitMark {
public:
    void show(QWidget& control, const db::Field* field);
    bool marked() const { return marked_; }

private:
    bool marked_ = false;
    QString hint_;
};

} // namespace kit
