/*
 * Chooses entries by the value they carry; a value that no entry carries leaves the current choice
 * unchanged.
 */
#include "combo_box.h"

namespace kit {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::changed);
}

bool ComboBox::setValue(const QVariant& value) {
    const int at = findData(value);
    if (at < 0)
        return false;
    setCurrentIndex(at);
    return true;
}

} // namespace kit
