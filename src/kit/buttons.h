#pragma once

#include "control.h"

#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace kit {

// A push button. It presses on Enter only when it is the window's Default button.
class Button : public QPushButton, public Control<Button> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
    KIT_CONTROL_PROPERTIES

public:
    explicit Button(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

// A button with a picture (glyph) beside or above its caption. Tab reaches it and
// Space, Enter or Return press it there (the style marks it while it has the
// focus); a click leaves the focus where it is. A click while the focused control
// holds a value its field refuses shows the refusal again and does nothing else.
class SpeedButton : public QToolButton, public Control<SpeedButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QPixmap Glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(kit::SpeedButton::Layout Layout READ layout WRITE setLayout)
    Q_PROPERTY(bool Flat READ flat WRITE setFlat)
    KIT_CONTROL_PROPERTIES

public:
    enum class Layout { GlyphLeft, GlyphTop, GlyphRight, GlyphBottom };
    Q_ENUM(Layout)

    explicit SpeedButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    const QPixmap& glyph() const { return glyph_; }
    void setGlyph(const QPixmap& glyph);
    Layout layout() const { return layout_; }
    void setLayout(Layout layout);
    bool flat() const { return autoRaise(); }
    void setFlat(bool on) { setAutoRaise(on); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateStyle();

    QPixmap glyph_;
    Layout layout_ = Layout::GlyphLeft;
};

class RadioButton : public QRadioButton, public Control<RadioButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
    KIT_CONTROL_PROPERTIES

public:
    explicit RadioButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // Unlike Qt's, a radio button can be unchecked so that none of its group is.
    // Setting it does not emit clicked().
    void setChecked(bool on);
};

class CheckBox : public QCheckBox, public Control<CheckBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
    KIT_CONTROL_PROPERTIES

public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

} // namespace kit
