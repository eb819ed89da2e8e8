/*
 * Ties DateEdit's hooks to a field link: beginUserChange asks for editing, userChanged marks the
 * change, and leaving the edit updates the record.
 */
#include "db_date_edit.h"

#include "db/field.h"
#include "handlers.h"

#include <QKeyEvent>

namespace kit {

DBDateEdit::DBDateEdit(QWidget* parent)
    : DateEdit(parent) {
    showField();
}

bool DBDateEdit::beginUserChange() {
    return link_.edit();
}

void DBDateEdit::showField() {
    const db::Field* f = field();
    if (isReadOnly() == link_.canModify())
        setReadOnly(!link_.canModify());
    const QDate value = f ? f->asDate() : QDate();
    // Partly typed text also reads as an invalid date, so equal dates are not enough: leftover
    // digits are cleared too.
    if (value != date() || (!value.isValid() && !isEmpty()))
        setDate(value);
}

void DBDateEdit::writeField() {
    db::Field* f = field();
    if (!f)
        return;
    // Tested first, since an empty edit's date is invalid too.
    if (isEmpty())
        f->clear();
    else if (date().isValid())
        f->setAsDate(date());
    else
        f->setEditText(text()); // refused with the field's own message
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && link_.modified()) {
        link_.reset();
        return;
    }
    DateEdit::keyPressEvent(event);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event) {
    // Runs before the base class handler, so the update has been tried by the time exited is
    // emitted.
    if (event->reason() != Qt::PopupFocusReason)
        runHandler([this] { link_.updateRecord(); });
    DateEdit::focusOutEvent(event);
}

} // namespace kit
