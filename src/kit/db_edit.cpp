#include "db_edit.h"

#include "date_edit.h"
#include "db/field.h"
#include "db/table.h"
#include "handlers.h"
#include "number_input.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace kit {

DBEdit::DBEdit(QWidget* parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &DBEdit::typed);
    connect(this, &QLineEdit::textChanged, this, &DBEdit::changed);
    showField();
}

void DBEdit::setReadOnly(bool on) {
    readOnly_ = on;
    showField();
}

void DBEdit::showField() {
    const db::Field* f = field();
    const bool locked = readOnly_ || !link_.canModify();
    if (locked != isReadOnly())
        QLineEdit::setReadOnly(locked);
    // Setting the length sets the text again, which would drop the selection.
    fitTextWidth(*this, f);
    fitNumberInput(*this, f);
    if (!f)
        showText(QString());
    else
        showText(hasFocus() ? f->editText() : f->displayText());
    mark_.show(*this, f);
}

// Typed keys put the table into editing before they change the text; a change made
// otherwise (pasting from the context menu) does it here and keeps the new text.
void DBEdit::typed() {
    if (!link_.table() || !link_.table()->isEditing()) {
        const QString changed = text();
        if (!link_.edit()) {
            showField();
            return;
        }
        showText(changed);
    }
    link_.setModified();
}

void DBEdit::showText(const QString& text) {
    // Setting the same text again would move the cursor.
    if (text != this->text())
        setText(text);
}

void DBEdit::writeField() {
    if (db::Field* f = field())
        f->setTypedText(text());
}

void DBEdit::takeFocusWithTextSelected() {
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    selectAll();
}

bool DBEdit::write(bool focusMoved) {
    return writeTypedValue(
        this, [this] { link_.updateRecord(); }, focusMoved,
        [this] { takeFocusWithTextSelected(); });
}

bool DBEdit::commitTyped() {
    return write(false);
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && link_.modified()) {
        link_.reset();
        selectAll();
        return;
    }
    if (changesText(event) && !isReadOnly() &&
        (refuseNumberKey(*this, field(), event) || !link_.edit())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Tab and Backtab move on only when the field takes the typed text.
bool DBEdit::focusNextPrevChild(bool next) {
    if (!write(false))
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void DBEdit::contextMenuEvent(QContextMenuEvent* event) {
    showEditMenu(*this, field(), event->globalPos());
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!link_.modified())
        showField();
    emit entered();
}

// Leaving for another control writes the typed text; text the field refuses takes
// the focus back. The window losing the focus (a message box, another window)
// leaves the text pending.
void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (focusMovesOn(this, event)) {
        if (!write(true))
            return;
    }
    if (event->reason() != Qt::PopupFocusReason && !link_.modified())
        showField();
    emit exited();
}

} // namespace kit
