#include "db_edit.h"

#include "date_edit.h"
#include "db/field.h"
#include "db/table.h"
#include "handlers.h"
#include "number_input.h"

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
    markNotValid(f && f->hasUnreadableValue());
}

// A stored value the field cannot read is shown as its text, in red.
void DBEdit::markNotValid(bool on) {
    if (on == markedNotValid_)
        return;
    markedNotValid_ = on;
    QPalette colours = on ? palette() : QPalette();
    if (on)
        colours.setColor(QPalette::Text, Qt::red);
    setPalette(colours);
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
        f->setEditText(text());
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && link_.modified()) {
        link_.reset();
        selectAll();
        return;
    }
    if (changesText(event) && !isReadOnly() && !link_.edit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!link_.modified())
        showField();
    emit entered();
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        runHandler([this] { link_.updateRecord(); });
        if (!link_.modified())
            showField();
    }
    emit exited();
}

} // namespace kit
