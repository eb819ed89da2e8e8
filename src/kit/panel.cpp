/*
 * Paints a bevelled panel, an etched line or frame, and a captioned group box from the palette's
 * light and dark colours. In Panel and Bevel the setters store a value and call update, and the
 * next paintEvent draws from the stored values. GroupBox keeps its caption as the QGroupBox title
 * and replaces the style's painting altogether.
 */
#include "panel.h"

#include "dialogs.h"

#include <QPainter>
#include <QStylePainter>
#include <qdrawutil.h>
#include <utility>

namespace kit {

Panel::Panel(QWidget* parent)
    : QWidget(parent) {
    // Matches the initial Raised bevel, for which setBevelOuter has not run.
    setContentsMargins(1, 1, 1, 1);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::setBevelOuter(Bevel bevel) {
    bevel_ = bevel;
    // The margin is the width of the bevel line, so the caption, centred in contentsRect, stays
    // clear of it.
    const int margin = bevel == Bevel::None ? 0 : 1;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bevel_ != Bevel::None) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        // The light seems to come from the top left, so a raised panel has light top and left
        // edges and a lowered one dark ones.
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

Bevel::Bevel(QWidget* parent)
    : QWidget(parent) {
    // Clicks pass through to the widgets beneath, as a box or frame may lie over controls that are
    // not its children.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(Shape shape) {
    shape_ = shape;
    update();
}

void Bevel::setStyle(Style style) {
    style_ = style;
    update();
}

// Etched: a dark line with a light one beside it (the other way round when raised).
void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor first = palette().color(QPalette::Dark);
    QColor second = palette().color(QPalette::Light);
    // Swapping the colours here raises every shape below, since they all draw with first and
    // second.
    if (style_ == Style::Raised)
        std::swap(first, second);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    auto line = [&](QPoint from, QPoint to, QPoint offset) {
        painter.setPen(first);
        painter.drawLine(from, to);
        painter.setPen(second);
        painter.drawLine(from + offset, to + offset);
    };
    switch (shape_) {
    case Shape::Box:
        painter.setPen(first);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(second);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    case Shape::Frame:
        // drawRect paints one pixel beyond the rectangle's size. In a bevel 100 wide, the second
        // colour covers columns 1 to 99 and the first 0 to 98, so the two frames lie one pixel
        // apart.
        painter.setPen(second);
        painter.drawRect(r.adjusted(1, 1, 0, 0));
        painter.setPen(first);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        break;
    case Shape::TopLine:
        line(r.topLeft(), r.topRight(), {0, 1});
        break;
    case Shape::BottomLine:
        // Starts one pixel back so that the second line, offset by one, falls on the bottom edge
        // of r.
        line(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), {0, 1});
        break;
    case Shape::LeftLine:
        line(r.topLeft(), r.bottomLeft(), {1, 0});
        break;
    case Shape::RightLine:
        line(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), {1, 0});
        break;
    }
}

GroupBox::GroupBox(QWidget* parent)
    : QGroupBox(parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
    // An etched frame, drawn here: the style's own frame leaves room for the
    // caption above itself.
    QStylePainter painter(this);
    const QFontMetrics metrics(font());
    // With a font height of 16 the frame starts at 8, level with the middle of the caption.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    if (title().isEmpty())
        return;
    // Blanks the frame behind the caption, so it must be filled after the frame and before the
    // text. A title 50 wide gets a gap of 54 from x 8, and its text starts at 10, leaving two
    // pixels on either side.
    const QRect text(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(text, palette().window());
    painter.drawItemText(text.adjusted(2, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), title(), QPalette::WindowText);
}

} // namespace kit
