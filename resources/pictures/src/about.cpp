// The product picture of the about window: the foxglove of the main window on a
// soft morning sky, tall and narrow beside the window's texts.
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>

namespace pictures {

QImage paintAboutPicture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    prepare(p);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(226, 238, 250));
    sky.setColorAt(0.7, QColor(236, 244, 226));
    sky.setColorAt(1.0, QColor(200, 222, 170));
    p.fillRect(image.rect(), sky);
    paintGlow(p, QPointF(width * 0.2, height * 0.12), width * 0.7, QColor(255, 250, 225, 150));

    // The foxglove fills the height, its spikes centred.
    const QImage foxglove = paintFoxglove(216, 466);
    const qreal scale = qreal(height) / foxglove.height();
    const qreal drawnWidth = foxglove.width() * scale;
    p.drawImage(QRectF((width - drawnWidth) / 2.0, 0, drawnWidth, height), foxglove);

    p.setPen(QPen(QColor(120, 150, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return image;
}

} // namespace pictures
