/*
 * Ties the date edit to a table field through link_: showField() brings the field's value into the
 * edit, and writeField() takes the typed date back. A change by key or calendar needs link_.edit()
 * to succeed first, and leaving, Tab and commitTyped() all write through write().
 */
#include "db_date_edit.h"

#include "db/field.h"

#include <QKeyEvent>

namespace kit {

DBDateEdit::DBDateEdit(QWidget* parent)
    : DateEdit(parent) {
    showField();
}

bool DBDateEdit::beginUserChange() {
    if (!link_.edit())
        return false;
    if (showsStoredText_) {
        // The user's change replaces the stored text that is no date.
        showsStoredText_ = false;
        setMasked(true);
        clear();
        // clear() emits no textEdited, so the change is marked here.
        link_.setModified();
        mark_.show(*this, nullptr);
    }
    return true;
}

void DBDateEdit::showField() {
    const db::Field* f = field();
    if (isReadOnly() == link_.canModify())
        setReadOnly(!link_.canModify());
    showsStoredText_ = f && f->hasUnreadableValue();
    setMasked(!showsStoredText_);
    if (showsStoredText_) {
        setText(f->displayText());
    } else {
        const QDate value = f ? f->asDate() : QDate();
        // A half-typed date and an empty field both read as an invalid QDate and compare equal, so
        // leftover digits are checked for separately.
        if (value != date() || (!value.isValid() && !isEmpty()))
            setDate(value);
    }
    mark_.show(*this, f);
}

void DBDateEdit::writeField() {
    db::Field* f = field();
    if (!f)
        return;
    if (isEmpty())
        f->clear();
    else if (date().isValid())
        f->setAsDate(date());
    else
        f->setTypedText(text()); // refused with the field's own message
}

bool DBDateEdit::write(bool focusMoved) {
    return writeTypedValue(
        this, [this] { link_.updateRecord(); }, focusMoved,
        [this] {
            if (!hasFocus())
                setFocus(Qt::OtherFocusReason);
            selectAll();
        });
}

bool DBDateEdit::commitTyped() {
    return write(false);
}

bool DBDateEdit::leave(QFocusEvent* event) {
    return !focusMovesOn(this, event) || write(true);
}

bool DBDateEdit::focusNextPrevChild(bool next) {
    // Returning true tells Qt that Tab was handled, so the focus stays on the refused date.
    if (!write(false))
        return true;
    return DateEdit::focusNextPrevChild(next);
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && link_.modified()) {
        link_.reset();
        selectAll();
        return;
    }
    DateEdit::keyPressEvent(event);
}

} // namespace kit
