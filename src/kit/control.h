#pragma once

#include "types.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

// Properties that every visual control publishes by name (QMetaProperty), so the
// form localizer and resizer can reach them without knowing the control's class:
//
//   Hint            QString     tooltip
//   Font            QFont       size in points; setting it ends ParentFont
//   ParentFont      bool        the font follows the visual parent's
//   FontColor       QColor      colour of the text (invalid: the style's)
//   Color           QColor      background (invalid: the parent's)
//   BiDiMode        kit::BiDiMode  mapped onto Qt's layout direction
//   ParentBiDiMode  bool        the direction follows the visual parent's
//   Align           kit::Align  docking inside the parent
//   Anchors         kit::Anchors   edges the control keeps its distance to
//
// Controls with a caption add `Caption` (QString) themselves; labels add `AutoSize`.
#define KIT_CONTROL_PROPERTIES                                                                     \
    Q_PROPERTY(QString Hint READ hint WRITE setHint)                                               \
    Q_PROPERTY(QFont Font READ font WRITE setFont)                                                 \
    Q_PROPERTY(bool ParentFont READ parentFont WRITE setParentFont)                                \
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)                                 \
    Q_PROPERTY(QColor Color READ color WRITE setColor)                                             \
    Q_PROPERTY(kit::BiDiMode BiDiMode READ biDiMode WRITE setBiDiMode)                             \
    Q_PROPERTY(bool ParentBiDiMode READ parentBiDiMode WRITE setParentBiDiMode)                    \
    Q_PROPERTY(kit::Align Align READ align WRITE setAlign)                                         \
    Q_PROPERTY(kit::Anchors Anchors READ anchors WRITE setAnchors)

namespace kit {

namespace dock {
// Lays the docked children of a widget out again after a child's docking changed.
void alignChanged(QWidget* child);
// Starts following the parent's size for a control whose anchors changed.
void anchorsChanged(QWidget* child);
// Lays out every docked control in a widget and below it. Docking follows size
// changes on its own while a window is shown; a hidden window's size is set through
// setOuterSize() or Form::setClientSize(), which call this.
void realignTree(QWidget* root);
} // namespace dock

namespace props {
QString hint(const QWidget* w);
void setHint(QWidget* w, const QString& hint);
bool parentFont(const QWidget* w);
void setParentFont(QWidget* w, bool on);
QColor fontColor(const QWidget* w);
void setFontColor(QWidget* w, const QColor& color);
QColor color(const QWidget* w);
void setColor(QWidget* w, const QColor& color);
BiDiMode biDiMode(const QWidget* w, BiDiMode stored);
void setBiDiMode(QWidget* w, BiDiMode mode);
bool parentBiDiMode(const QWidget* w);
void setParentBiDiMode(QWidget* w, bool on);
} // namespace props

// The accessors behind KIT_CONTROL_PROPERTIES, mixed into each control class.
template <class Self> class Control {
public:
    QString hint() const { return props::hint(self()); }
    void setHint(const QString& hint) { props::setHint(self(), hint); }
    bool parentFont() const { return props::parentFont(self()); }
    void setParentFont(bool on) { props::setParentFont(self(), on); }
    QColor fontColor() const { return props::fontColor(self()); }
    void setFontColor(const QColor& color) { props::setFontColor(self(), color); }
    QColor color() const { return props::color(self()); }
    void setColor(const QColor& color) { props::setColor(self(), color); }
    BiDiMode biDiMode() const { return props::biDiMode(self(), biDiMode_); }
    void setBiDiMode(BiDiMode mode) {
        biDiMode_ = mode;
        props::setBiDiMode(self(), mode);
    }
    bool parentBiDiMode() const { return props::parentBiDiMode(self()); }
    void setParentBiDiMode(bool on) { props::setParentBiDiMode(self(), on); }
    Align align() const { return align_; }
    void setAlign(Align align) {
        if (align_ == align)
            return;
        align_ = align;
        dock::alignChanged(self());
    }

    Anchors anchors() const { return anchors_; }
    void setAnchors(Anchors anchors) {
        anchors_ = anchors;
        dock::anchorsChanged(self());
    }

private:
    const Self* self() const { return static_cast<const Self*>(this); }
    Self* self() { return static_cast<Self*>(this); }

    BiDiMode biDiMode_ = BiDiMode::LeftToRight;
    Align align_ = Align::None;
    Anchors anchors_ = AnchorLeft | AnchorTop;
};

} // namespace kit
