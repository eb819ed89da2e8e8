/*
 * Shows texts in two ways: LabelControl lets QLabel draw, adding a light background when a text
 * colour would be hard to read, and ShadowLabel paints its text twice, shifted, to give a shadow.
 * With autoSize_ on, both fit their size to the text again when the caption or font changes. The
 * colour functions at the top serve LabelControl's choice of background.
 */
#include "label.h"

#include "control_names.h"
#include "dialogs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kit {
namespace {

// Relative luminance of an sRGB colour, from 0 for black to 1 for white: each channel is made
// linear before the weighted sum.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// What a transparent control is drawn on: the colour of the nearest control below
// it that fills its background, or its window's.
QColor colourBehind(const QWidget* w) {
    // Starts at the parent, so the control's own background is not considered.
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (up->autoFillBackground() || up->isWindow())
            return up->palette().color(up->backgroundRole());
    }
    return w->palette().color(QPalette::Window);
}

} // namespace

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor designFace() {
    return {0xf0, 0xf0, 0xf0};
}

QColor designGrey() {
    return {0x60, 0x60, 0x60};
}

// --- LabelControl ---

LabelControl::LabelControl(QWidget* parent)
    : QLabel(parent) {
    // Markup in a text is shown as typed instead of being interpreted.
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// A text in a colour of the design keeps that colour; on a desktop theme whose
// background would make it unreadable (navy on a dark window) it is drawn on the
// design's light face instead.
void LabelControl::paintEvent(QPaintEvent* event) {
    const QColor text = fontColor();
    // The face is used only if it helps: a colour below 4.5 on both backgrounds stays on the
    // theme's.
    if (text.isValid() && !autoFillBackground() && !this->text().isEmpty() &&
        contrastRatio(text, colourBehind(this)) < 4.5 && contrastRatio(text, designFace()) >= 4.5) {
        // The temporary painter ends with this statement, before QLabel paints the text over the
        // fill.
        QPainter(this).fillRect(rect(), designFace());
    }
    QLabel::paintEvent(event);
}

void LabelControl::setAutoSize(bool on) {
    autoSize_ = on;
    if (on)
        fitToText();
}

void LabelControl::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == Alignment::RightJustify)
        horizontal = Qt::AlignRight;
    else if (alignment == Alignment::Center)
        horizontal = Qt::AlignHCenter;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void LabelControl::showText(const QString& text) {
    QLabel::setText(displayLineBreaks(text));
    if (autoSize_)
        fitToText();
}

void LabelControl::fitToText() {
    const QSize fitted = sizeHint();
    // A right-aligned label keeps its right edge.
    const int left = alignment_ == Alignment::RightJustify ? x() + width() - fitted.width() : x();
    setGeometry(left, y(), fitted.width(), fitted.height());
}

void LabelControl::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_)
        fitToText();
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label before release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// --- Label ---

Label::Label(QWidget* parent)
    : LabelControl(parent) {}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    showText(caption);
    labelCaptionChanged(*this);
}

bool isLabel(const QObject* object) {
    // ShadowLabel derives from QWidget directly, so it does not count as a label here.
    return qobject_cast<const LabelControl*>(object);
}

// --- ShadowLabel ---

ShadowLabel::ShadowLabel(QWidget* parent)
    : QWidget(parent) {}

void ShadowLabel::setCaption(const QString& caption) {
    caption_ = caption;
    if (autoSize_)
        fitToText();
    update();
}

void ShadowLabel::setAutoSize(bool on) {
    autoSize_ = on;
    if (on)
        fitToText();
}

void ShadowLabel::setShadowColor(const QColor& color) {
    shadowColor_ = color;
    update();
}

void ShadowLabel::setShadowSize(int size) {
    // A negative size would shrink the hint below the text and is taken as 0.
    shadowSize_ = qMax(0, size);
    if (autoSize_)
        fitToText();
    update();
}

QSize ShadowLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const QString text = displayLineBreaks(caption_);
    // The rectangle is so large that ordinary text is limited only by its own line breaks.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    // A text of 60 by 16 with a shadow of 2 needs 62 by 18.
    return {bounds.width() + shadowSize_, bounds.height() + shadowSize_};
}

void ShadowLabel::fitToText() {
    resize(sizeHint());
}

void ShadowLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_)
        fitToText();
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QString text = displayLineBreaks(caption_);
    // The text area leaves room for the shadow at the right and bottom, so the shifted copy ends
    // at the control's edge. The shadow is drawn first so that the text covers it.
    const QRect area = rect().adjusted(0, 0, -shadowSize_, -shadowSize_);
    painter.setPen(shadowColor_);
    painter.drawText(area.translated(shadowSize_, shadowSize_), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace kit
