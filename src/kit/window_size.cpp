#include "window_size.h"

#include "db/alias.h"
#include "db/table.h"
#include "form.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <memory>
#include <optional>

namespace kit {
namespace {

// A stored value as a whole number of pixels; nothing for no value or a value
// that is not a whole number (text written by another tool, a fraction).
std::optional<qint64> wholeNumber(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull())
        return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return stored.toLongLong();
    case QMetaType::Double: {
        const double d = stored.toDouble();
        // Infinity and NaN are refused first. The 1e15 limit keeps the conversion to qint64 in
        // range and stays within the whole numbers a double holds exactly. So 640.0 gives 640,
        // while 640.5 gives nothing.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e15)
            return std::nullopt;
        return qint64(d);
    }
    case QMetaType::QString: {
        bool ok = false;
        // The whole trimmed text must be a number: " 800 " gives 800, while "800px" or an empty
        // text leaves ok false.
        const qint64 n = stored.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

int usableSide(const QVariant& stored, int designSide, int availableSide) {
    const std::optional<qint64> side = wholeNumber(stored);
    if (!side || *side < kSmallestStoredWindowSide)
        return availableSide > 0 ? qMin(designSide, availableSide) : designSide;
    if (availableSide > 0 && *side > availableSide)
        return availableSide;
    return int(*side);
}

QSize availableAreaOf(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without any screen the result is QSize(), whose sides are -1, so usableSide sets no upper
    // bound.
    return screen ? screen->availableGeometry().size() : QSize();
}

// Whether a window was closed maximised is kept in the program's own settings
// file beside the alias file (the settings row has no field for it), under the
// name of the window's height field.
// The outer size a window last had while it was neither maximised nor full screen.
constexpr char kNormalSize[] = "kitNormalOuterSize";

QString maximisedKey(const QString& heightField) {
    return QStringLiteral("Maximised/") + heightField;
}

std::unique_ptr<QSettings> programSettingsFile() {
    return std::make_unique<QSettings>(
        QFileInfo(db::alias::aliasFilePath()).dir().filePath(QStringLiteral("Zudev.ini")),
        QSettings::IniFormat);
}

// The outer size a window's show step asked for, kept until the window manager's
// frame is known; whether the window is centred; whether its frame is watched for.
constexpr char kWantedSize[] = "kitWantedOuterSize";
constexpr char kCentred[] = "kitCentred";
constexpr char kWatched[] = "kitFrameWatched";

// Once the window manager has drawn its frame around a shown window, gives the
// window the outer size its show step asked for with that frame in place of the
// design's allowance, and places it again; then it is done.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* window)
        : QObject(window)
        , window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (!drawnFrame(window_))
                break;
            applyWantedSize();
            window_->setProperty(kWatched, QVariant());
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void applyWantedSize() {
        const QSize wanted = window_->property(kWantedSize).toSize();
        window_->setProperty(kWantedSize, QVariant());
        if (!wanted.isValid() ||
            (window_->windowState() &
             (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            return;
        if (reportedOuterSize(window_) != wanted)
            setOuterSize(window_, wanted - *drawnFrame(window_) + frameAllowance());
        fitOnScreen(window_, window_->property(kCentred).toBool());
    }

    QWidget* window_;
};

} // namespace

std::optional<QSize> drawnFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!window->isWindow() || !window->isVisible() || !handle)
        return std::nullopt;
    // The platforms without a screen draw no frame, whatever margins they make up.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return std::nullopt;
    const QMargins margins = handle->frameMargins();
    if (margins.isNull())
        return std::nullopt;
    return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize reportedOuterSize(const QWidget* window) {
    if (const std::optional<QSize> frame = drawnFrame(window))
        return window->size() + *frame;
    return outerSize(window);
}

void noteWindowSize(QWidget* window) {
    if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        window->setProperty(kNormalSize, reportedOuterSize(window));
}

QSize usableWindowSize(const QVariant& storedHeight, const QVariant& storedWidth,
                       const QSize& designSize, const QSize& availableArea) {
    return {usableSide(storedWidth, designSize.width(), availableArea.width()),
            usableSide(storedHeight, designSize.height(), availableArea.height())};
}

QRect fittedWindowRect(const QRect& outer, const QRect& availableArea, bool centred) {
    if (availableArea.isEmpty())
        return outer;
    const QSize size = outer.size().boundedTo(availableArea.size());
    QPoint topLeft = outer.topLeft();
    if (centred) {
        topLeft = QPoint(availableArea.left() + (availableArea.width() - size.width()) / 2,
                         availableArea.top() + (availableArea.height() - size.height()) / 2);
    } else {
        topLeft.setX(qBound(availableArea.left(), topLeft.x(),
                            availableArea.left() + availableArea.width() - size.width()));
        topLeft.setY(qBound(availableArea.top(), topLeft.y(),
                            availableArea.top() + availableArea.height() - size.height()));
    }
    return {topLeft, size};
}

void setSmallestShare(QWidget* window, double widthShare, double heightShare) {
    window->setMinimumSize(int(std::ceil(window->width() * widthShare)),
                           int(std::ceil(window->height() * heightShare)));
}

void fitOnScreen(QWidget* window, bool centred) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->setProperty(kCentred, centred);
    // On a screen smaller than a window's smallest size the screen wins.
    const QSize frame = drawnFrame(window).value_or(frameAllowance());
    const QSize room = screen->availableGeometry().size() - frame;
    if (const QSize capped = window->minimumSize().boundedTo(room);
        !room.isEmpty() && capped != window->minimumSize())
        window->setMinimumSize(capped);
    const QRect outer(window->pos(), reportedOuterSize(window));
    const QRect fitted = fittedWindowRect(outer, screen->availableGeometry(), centred);
    if (window->isMaximized())
        return; // the window manager fits it
    if (fitted.size() != outer.size())
        setOuterSize(window, fitted.size() - frame + frameAllowance());
    if (centred || window->testAttribute(Qt::WA_Moved))
        window->move(fitted.topLeft());
}

void restoreWindowSize(QWidget* window, const db::Table& settings, const QString& heightField,
                       const QString& widthField, const QSize& designSize) {
    restoreWindowSize(window, settings.fieldByName(heightField).value(),
                      settings.fieldByName(widthField).value(), heightField, designSize);
}

void restoreWindowSize(QWidget* window, const QVariant& storedHeight, const QVariant& storedWidth,
                       const QString& heightKey, const QSize& designSize) {
    const QSize outer =
        usableWindowSize(storedHeight, storedWidth, designSize, availableAreaOf(window));
    if (const std::optional<QSize> frame = drawnFrame(window)) {
        setOuterSize(window, outer - *frame + frameAllowance());
    } else {
        // Until the window manager has drawn its frame the design's allowance stands
        // in for it; the size is made right once the frame is known.
        setOuterSize(window, outer);
        window->setProperty(kWantedSize, outer);
        if (!window->property(kWatched).toBool()) {
            window->setProperty(kWatched, true);
            auto* watch = new FrameWatch(window);
            window->installEventFilter(watch);
            if (window->windowHandle())
                window->windowHandle()->installEventFilter(watch);
        }
    }
    if (programSettingsFile()->value(maximisedKey(heightKey)).toBool())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

QSize closingWindowSize(const QWidget* window, const QString& heightField) {
    // A maximised window keeps the size it had before, to come back to.
    const bool maximised = window->isMaximized();
    programSettingsFile()->setValue(maximisedKey(heightField), maximised);
    const QSize normal = window->property(kNormalSize).toSize();
    return maximised && normal.isValid() ? normal : reportedOuterSize(window);
}

void storeWindowSize(const QWidget* window, db::Table& settings, const QString& heightField,
                     const QString& widthField) {
    // Data that can only be looked at keeps the sizes it has.
    if (settings.readOnlyCause() != db::ReadOnlyCause::None)
        return;
    const QSize outer = closingWindowSize(window, heightField);
    settings.edit();
    settings.fieldByName(heightField).setAsInteger(outer.height());
    settings.fieldByName(widthField).setAsInteger(outer.width());
    settings.post();
}

} // namespace kit
