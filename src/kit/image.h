#pragma once

#include "control.h"

#include <QPixmap>

namespace kit {

// A picture. By default it is drawn at its own pixel size from the top-left corner
// and the control takes the picture's size and keeps it (AutoSize); Stretch fills
// the control.
class Image : public QWidget, public Control<Image> {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool Center READ center WRITE setCenter)
    KIT_CONTROL_PROPERTIES

public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // Reads a picture file; throws kit::Error naming the file when it cannot be read,
    // leaving the picture shown as it was.
    void loadFromFile(const QString& path);
    void clear() { setPicture(QPixmap()); }

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);

    // What a click on the picture does, from the keyboard: shows the refusal of a value
    // the focused control holds, or says the picture was clicked.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitPicture();

    QPixmap picture_;
    bool autoSize_ = true;
    bool stretch_ = false;
    bool center_ = false;
};

} // namespace kit
