// Waits until a part of a window on the X display shows text: for the start-up
// benchmark, the moment a grid has its rows on screen. Grabs the part again and
// again and ends as soon as it holds enough dark pixels, printing their number.
//   screen_watch <window id> <x> <y> <width> <height> <dark pixels> [seconds, 60]
// Ends with 1 when the time runs out first, 2 on wrong arguments.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(line[x]) < 96 ? 1 : 0;
    }
    return dark;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7 && args.size() != 8) {
        std::fprintf(
            stderr,
            "usage: screen_watch <window id> <x> <y> <width> <height> <dark pixels> [seconds]\n");
        return 2;
    }
    bool ok[7] = {};
    const WId window = args[1].toULongLong(&ok[0], 0);
    const int x = args[2].toInt(&ok[1]);
    const int y = args[3].toInt(&ok[2]);
    const int width = args[4].toInt(&ok[3]);
    const int height = args[5].toInt(&ok[4]);
    const int wanted = args[6].toInt(&ok[5]);
    const double seconds = args.size() == 8 ? args[7].toDouble(&ok[6]) : (ok[6] = true, 60.0);
    for (bool fine : ok)
        if (!fine) {
            std::fprintf(stderr, "screen_watch: the arguments must be numbers\n");
            return 2;
        }
    QScreen* screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    int dark = 0;
    while (clock.elapsed() < qint64(seconds * 1000)) {
        const QImage part = screen->grabWindow(window, x, y, width, height)
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        dark = part.isNull() ? 0 : darkPixels(part);
        if (dark >= wanted) {
            std::printf("%d\n", dark);
            return 0;
        }
        QThread::msleep(5);
    }
    std::printf("%d\n", dark);
    return 1;
}
