#include "field_link.h"

#include "db/table.h"
#include "handlers.h"

namespace kit {

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    show();
}

db::Field* FieldLink::field() const {
    db::Table* t = table();
    if (!t || !t->isActive() || fieldName_.isEmpty())
        return nullptr;
    return t->findField(fieldName_);
}

bool FieldLink::canModify() const {
    const db::Field* f = field();
    return f && !f->isCalculated();
}

bool FieldLink::edit() {
    if (!canModify())
        return false;
    if (table()->isEditing())
        return true;
    if (!runHandler([this] { dataSource()->edit(); }))
        return false;
    return table()->isEditing();
}

void FieldLink::reset() {
    modified_ = false;
    client_.showField();
}

void FieldLink::updateRecord() {
    if (!modified_)
        return;
    client_.writeField();
    modified_ = false;
}

// A calculated field may follow any other field of the record.
void FieldLink::recordChanged(db::Field* changed) {
    const db::Field* own = field();
    if (!changed || changed == own || (own && own->isCalculated()))
        show();
}

// Showing the field drops any pending text, as the field now holds what counts.
void FieldLink::show() {
    modified_ = false;
    client_.showField();
}

} // namespace kit
