/*
 * Writes what the user typed in a control and deals with a value that is refused. writeTypedValue
 * runs the write and passes an exception to refuseTypedValue, which selects the text, reports the
 * reason and, if the focus had moved on, arms the PressDropper so that the click that moved it
 * does not also act on its target. DoesNotFitMark separately marks a control whose field holds a
 * value that does not fit.
 */
#include "typed_value.h"

#include "db/engine_error.h"
#include "db/field.h"
#include "dialogs.h"
#include "engine_messages.h"
#include "handlers.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace kit {

namespace {

// Drops the one mouse press under way that reaches another control of the window
// than the one holding a refused value; forgets it once that event is over.
class PressDropper : public QObject {
public:
    void arm(QWidget* holder) {
        holder_ = holder;
        if (!installed_) {
            qApp->installEventFilter(this);
            installed_ = true;
        }
        // The queued call runs once control is back in the event loop, so just a press still being
        // delivered can be dropped, not a later click.
        QMetaObject::invokeMethod(
            this, [this] { holder_ = nullptr; }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!holder_ || (event->type() != QEvent::MouseButtonPress &&
                         event->type() != QEvent::MouseButtonDblClick))
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        // Presses in other windows, on the holder itself or on its children go through.
        if (!widget || widget->window() != holder_->window() || widget == holder_ ||
            holder_->isAncestorOf(widget))
            return false;
        holder_ = nullptr;
        return true;
    }

private:
    QPointer<QWidget> holder_;
    bool installed_ = false;
};

PressDropper& pressDropper() {
    static auto* dropper = [] {
        auto* d = new PressDropper;
        // The application object owns the dropper and deletes it.
        d->setParent(qApp);
        return d;
    }();
    return *dropper;
}

} // namespace

bool commitFocusedValue(const QWidget* window) {
    // Climbs from the focused widget, since the focus may sit in an inner part of the typed
    // control. With no such control there is nothing to commit, which counts as success.
    for (QWidget* w = window ? window->focusWidget() : nullptr; w && w != window;
         w = w->parentWidget()) {
        if (auto* typed = dynamic_cast<TypedValue*>(w))
            return typed->commitTyped();
    }
    return true;
}

bool focusMovesOn(const QWidget* control, const QFocusEvent* event) {
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
        !control->window()->isVisible())
        return false;
    const QWidget* to = QApplication::focusWidget();
    return to && to != control && to->window() == control->window();
}

void refuseTypedValue(QWidget* control, const std::exception& refusal, bool focusMoved,
                      const std::function<void()>& select) {
    select();
    // Abort refuses silently: the text is selected but no message appears.
    if (!dynamic_cast<const db::Abort*>(&refusal))
        Dialogs::error(errorMessage(refusal));
    // Armed after the message, because an event loop run by the message would already carry out
    // the queued reset.
    if (focusMoved)
        pressDropper().arm(control);
}

bool writeTypedValue(QWidget* control, const std::function<void()>& write, bool focusMoved,
                     const std::function<void()>& select) {
    try {
        write();
        return true;
    } catch (const std::exception& refusal) {
        refuseTypedValue(control, refusal, focusMoved, select);
    }
    return false;
}

void DoesNotFitMark::show(QWidget& control, const db::Field* field) {
    const bool on = field && field->valueDoesNotFit();
    if (on) {
        // The control's own hint is saved on the first marking alone; later the tooltip is already
        // the message, which is renewed as the value may have changed.
        if (!marked_)
            hint_ = control.toolTip();
        control.setToolTip(doesNotFitMessage(*field));
    }
    if (on == marked_)
        return;
    marked_ = on;
    // A default palette clears the red and lets the control inherit its colours again.
    QPalette colours = on ? control.palette() : QPalette();
    if (on)
        colours.setColor(QPalette::Text, Qt::red);
    control.setPalette(colours);
    if (!on)
        control.setToolTip(hint_);
}

} // namespace kit
