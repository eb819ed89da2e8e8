/*
 * Extends QLineEdit to report text changes, key presses and focus moves as signals, the key signal
 * before the base class acts on the key.
 */
#include "edit.h"

#include <QKeyEvent>

namespace kit {

Edit::Edit(QWidget* parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &Edit::changed);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // Passed by reference, so a handler must run directly to swallow the key.
    emit keyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusMoves_.entering(this, event))
        emit entered();
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (focusMoves_.leaving(this, event))
        emit exited();
}

} // namespace kit
