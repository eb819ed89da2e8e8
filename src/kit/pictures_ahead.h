#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <future>
#include <thread>
#include <vector>

namespace kit {

// Reads a window's own pictures on a worker thread while the window builds its
// controls, so decoding them does not hold up the window's first appearance:
//
//   kit::PicturesAhead pictures({":/pictures/baggrund.jpg", ":/pictures/knap.png"});
//   ... make the controls ...
//   image->setPicture(pictures.take(":/pictures/baggrund.jpg"));
//
// The pictures are read in the order given, each at the screen's pixel density as
// QPixmap(path) reads it (a "name@2x.png" beside "name.png" on a dense screen) and
// already in the form the screen draws, so handing one over costs no conversion.
// take() waits for its picture; a picture that cannot be read comes back null, as
// QPixmap(path) would. Then Qt's image plugins are loaded, which the window's thread
// would otherwise load when it first needs the format of a picture file. Only the
// pictures and the plugins are touched off the user-interface thread: the worker
// makes no widget and no pixmap.
class PicturesAhead {
public:
    // Needs the application object: the screen's density is read from it here.
    explicit PicturesAhead(const QStringList& paths);
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The picture read from one of the paths given; each is handed over once.
    QPixmap take(const QString& path);

private:
    struct Picture {
        QString path;
        std::promise<QImage> promise;
        std::future<QImage> image;
    };

    std::vector<Picture> pictures_;
    std::jthread worker_; // waited for when this goes
};

// A picture file read as QPixmap(path) reads it at this density, as an image in the
// form a screen draws (premultiplied when it has transparency).
QImage readPictureForScreen(const QString& path, qreal devicePixelRatio);

} // namespace kit
