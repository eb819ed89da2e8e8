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

// A framed group of controls with a caption in its top edge.
class GroupBox : public QGroupBox, public Control<GroupBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    KIT_CONTROL_PROPERTIES

public:
    explicit GroupBox(QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

} // namespace kit
