#pragma once

#include "control.h"
#include "focus_moves.h"

#include <QLineEdit>

namespace kit {

// A one-line text edit.
class Edit : public QLineEdit, public Control<Edit> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    KIT_CONTROL_PROPERTIES

public:
    explicit Edit(QWidget* parent = nullptr);

signals:
    // The text changed, by typing or by code.
    void changed();
    // The focus moved into or out of the edit from or to another control of the
    // window (not the window losing and regaining the focus as a whole).
    void entered();
    void exited();
    // A key was pressed; a handler that sets key to 0 keeps it from the edit.
    void keyDown(int& key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FocusMoves focusMoves_;
};

} // namespace kit
