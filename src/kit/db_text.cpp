/*
 * Shows the linked field's display text, or an empty text without a field.
 */
#include "db_text.h"

#include "db/field.h"

namespace kit {

DBText::DBText(QWidget* parent)
    : LabelControl(parent) {
    setAutoSize(false);
}

void DBText::showField() {
    const db::Field* f = field();
    showText(f ? f->displayText() : QString());
}

} // namespace kit
