#include "image.h"

#include "handlers.h"
#include "typed_value.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

Image::Image(QWidget* parent)
    : QWidget(parent) {}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    fitPicture();
    update();
}

// An auto-sized picture drawn at its own size keeps that size whatever bounds it is
// given afterwards (a form resizer scaling the window): it is never scaled down.
// A stretched one only starts at the picture's size.
void Image::fitPicture() {
    if (autoSize_ && !stretch_ && !picture_.isNull()) {
        // The device-independent size is what layout counts in: a pixmap 200 pixels wide with a
        // pixel ratio of 2 makes the control 100 wide.
        setFixedSize(picture_.deviceIndependentSize().toSize());
        return;
    }
    // Undoes an earlier setFixedSize. Without this the control would stay locked after AutoSize is
    // switched off or Stretch switched on.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void Image::loadFromFile(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, and must be set before read.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw Error(QStringLiteral("Billedet \"%1\" kan ikke indlæses: %2")
                        .arg(QFileInfo(path).absoluteFilePath(), reader.errorString()));
    }
    setPicture(QPixmap::fromImage(image));
}

void Image::setAutoSize(bool on) {
    autoSize_ = on;
    fitPicture();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    fitPicture();
    update();
}

void Image::setCenter(bool on) {
    center_ = on;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Stretching fills both directions without keeping the proportions, and Center then has no
    // effect.
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
        return;
    }
    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint at(0, 0);
    // A picture 60 wide in a control 100 wide starts at 20; one 140 wide starts at -20 and is cut
    // equally on both sides.
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawPixmap(at, picture_);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A click while the focused control holds a value its field refuses shows the
    // refusal again and does nothing else.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void Image::click() {
    if (commitFocusedValue(window()))
        emit clicked();
}

} // namespace kit
