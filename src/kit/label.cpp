#include "label.h"

#include "control_names.h"
#include "dialogs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

// --- LabelControl ---

LabelControl::LabelControl(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    shadowSize_ = qMax(0, size);
    if (autoSize_)
        fitToText();
    update();
}

QSize ShadowLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const QString text = displayLineBreaks(caption_);
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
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
    const QRect area = rect().adjusted(0, 0, -shadowSize_, -shadowSize_);
    painter.setPen(shadowColor_);
    painter.drawText(area.translated(shadowSize_, shadowSize_), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace kit
