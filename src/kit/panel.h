#pragma once

#include "control.h"

#include <QGroupBox>

namespace kit {

// A rectangular area that holds other controls, with an optional bevel and a
// caption drawn in its centre. Usually docked (Align) to an edge of its parent.
class Panel : public QWidget, public Control<Panel> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(kit::Panel::Bevel BevelOuter READ bevelOuter WRITE setBevelOuter)
    KIT_CONTROL_PROPERTIES

public:
    enum class Bevel { None, Raised, Lowered };
    Q_ENUM(Bevel)

    explicit Panel(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    Bevel bevelOuter() const { return bevel_; }
    void setBevelOuter(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
};

// An etched line or frame that sets controls apart; it holds nothing.
class Bevel : public QWidget, public Control<Bevel> {
    Q_OBJECT
    Q_PROPERTY(kit::Bevel::Shape Shape READ shape WRITE setShape)
    Q_PROPERTY(kit::Bevel::Style Style READ style WRITE setStyle)
    KIT_CONTROL_PROPERTIES

public:
    enum class Shape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
    Q_ENUM(Shape)
    enum class Style { Lowered, Raised };
    Q_ENUM(Style)

    explicit Bevel(QWidget* parent = nullptr);

    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    Style style() const { return style_; }
    void setStyle(Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_ = Shape::Box;
    Style style_ = Style::Lowered;
};

// A framed group of controls with a caption in its top edge. The frame's top runs
// through the middle of the caption, so controls placed just below the caption
// stand inside the frame as designed.
class GroupBox : public QGroupBox, public Control<GroupBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    KIT_CONTROL_PROPERTIES

public:
    explicit GroupBox(QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kit
