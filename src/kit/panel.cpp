#include "panel.h"

#include "dialogs.h"

#include <QPainter>

namespace kit {

Panel::Panel(QWidget* parent)
    : QWidget(parent) {
    setContentsMargins(1, 1, 1, 1);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::setBevelOuter(Bevel bevel) {
    bevel_ = bevel;
    const int margin = bevel == Bevel::None ? 0 : 1;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bevel_ != Bevel::None) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = bevel_ == Bevel::Raised ? light : dark;
        const QColor bottomRight = bevel_ == Bevel::Raised ? dark : light;
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, displayLineBreaks(caption_));
    }
}

GroupBox::GroupBox(QWidget* parent)
    : QGroupBox(parent) {}

} // namespace kit
