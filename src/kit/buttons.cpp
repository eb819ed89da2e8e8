/*
 * Adapts Qt's buttons in focus, keys and checking; SpeedButton also picks its style from its text,
 * glyph and layout.
 */
#include "buttons.h"

#include "typed_value.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kit {

Button::Button(QWidget* parent)
    : QPushButton(parent) {
    setAutoDefault(false);
}

SpeedButton::SpeedButton(QWidget* parent)
    : QToolButton(parent) {
    // A mouse click does not move the focus here, so the field being edited does not lose it;
    // mousePressEvent therefore commits its value itself.
    setFocusPolicy(Qt::TabFocus);
    updateStyle();
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    // When the value is refused, the press stops here and no click follows.
    if (event->button() == Qt::LeftButton && !commitFocusedValue(window())) {
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which is masked out; Ctrl+Enter goes on to Qt.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void SpeedButton::setCaption(const QString& caption) {
    setText(caption);
    updateStyle();
}

void SpeedButton::setGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    // A 32 pixel glyph with pixel ratio 2 gives an icon size of 16.
    if (!glyph.isNull())
        setIconSize(glyph.deviceIndependentSize().toSize());
    updateStyle();
}

void SpeedButton::setLayout(Layout layout) {
    layout_ = layout;
    updateStyle();
}

// Must run after each change of text, glyph or layout, since the style depends on all three.
void SpeedButton::updateStyle() {
    if (glyph_.isNull()) {
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else if (text().isEmpty()) {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else if (layout_ == Layout::GlyphTop || layout_ == Layout::GlyphBottom) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
}

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent) {}

void RadioButton::setChecked(bool on) {
    // Only unchecking a checked button needs the detour below.
    if (on || !isChecked()) {
        QRadioButton::setChecked(on);
        return;
    }
    // Qt keeps one button of an exclusive group checked; step outside the group
    // for the moment of unchecking.
    setAutoExclusive(false);
    QRadioButton::setChecked(false);
    setAutoExclusive(true);
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent) {}

} // namespace kit
