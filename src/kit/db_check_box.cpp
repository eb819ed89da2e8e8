/*
 * Ties the tick to a field's text through link_: showField sets it from the field, and a click
 * asks to edit, toggles, then has the record updated.
 */
#include "db_check_box.h"

#include "db/field.h"
#include "handlers.h"

namespace kit {

namespace {

bool matches(const QString& values, const QString& text) {
    // Parts are not trimmed: "Ja; Yes" holds "Ja" and " Yes", so "Yes" alone does not match.
    const QStringList choices = values.split(u';');
    return std::any_of(choices.begin(), choices.end(), [&](const QString& choice) {
        return choice.compare(text, Qt::CaseInsensitive) == 0;
    });
}

QString firstOf(const QString& values) {
    return values.section(u';', 0, 0);
}

} // namespace

DBCheckBox::DBCheckBox(QWidget* parent)
    : QCheckBox(parent) {}

void DBCheckBox::setValueChecked(const QString& value) {
    valueChecked_ = value;
    showField();
}

void DBCheckBox::setValueUnchecked(const QString& value) {
    valueUnchecked_ = value;
    showField();
}

void DBCheckBox::showField() {
    const db::Field* f = field();
    setChecked(f && !f->isNull() && matches(valueChecked_, f->asString()));
}

void DBCheckBox::writeField() {
    if (db::Field* f = field())
        f->setEditText(firstOf(isChecked() ? valueChecked_ : valueUnchecked_));
}

void DBCheckBox::nextCheckState() {
    // The edit is requested before the state changes, so a refusal leaves the tick as it was.
    if (readOnly_ || !link_.edit())
        return;
    QCheckBox::nextCheckState();
    link_.setModified();
    if (!runHandler([this] { link_.updateRecord(); }))
        link_.reset();
}

} // namespace kit
