#pragma once

#include "control.h"

#include <QComboBox>

namespace kit {

// A drop-down list of fixed entries to pick one from, bound to no field; each entry
// may carry a value of its own (a stored code behind a shown name).
class ComboBox : public QComboBox, public Control<ComboBox> {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ currentIndex WRITE setCurrentIndex)
    KIT_CONTROL_PROPERTIES

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // The value of the chosen entry; an invalid QVariant when none is chosen.
    QVariant value() const { return currentData(); }
    // Chooses the entry carrying `value`; returns whether there is one.
    bool setValue(const QVariant& value);

signals:
    // The user or the code chose another entry.
    void changed();
};

} // namespace kit
