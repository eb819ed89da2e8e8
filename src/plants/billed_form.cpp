/*
 * Shows one picture in a window that scrolls and is maximized when activated. The constructor
 * builds the controls and then fits them to the screen through FormCreate. The picture itself is
 * loaded in FormShow, so PicturePath and FallbackPath must be set before that.
 */
#include "billed_form.h"

#include "kit/image.h"
#include "kit/scroll_box.h"
#include "pictures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
} // namespace

TBilledForm::TBilledForm(QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("BilledForm"));
    setCaption(QStringLiteral("Billede"));
    setPosition(kit::Position::ScreenCenter);
    // Set before the scroll box is made, which reads width() and height().
    kit::setOuterSize(this, QSize(kDesignWidth, kDesignHeight));

    ScrollBox1 = add<kit::ScrollBox>({.name = "ScrollBox1", .at = {0, 0, width(), height()}});
    ScrollBox1->setAlign(kit::Align::Client);
    Image1 = add<kit::Image>({.name = "Image1", .in = ScrollBox1, .at = {0, 0, 0, 0}});
    Image1->setAutoSize(true);

    // Runs last, because scaleContents only reaches controls that already exist.
    FormCreate();
}

// On a screen other than the design's 1024 pixels wide, the window takes the
// screen's proportions and its contents scale with the screen's width.
void TBilledForm::FormCreate() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize screenSize = screen->geometry().size();
    // Only the width is compared, so a screen 1024 wide keeps the design size whatever its height.
    if (screenSize.width() == kDesignWidth)
        return;
    // Multiplying before dividing keeps the integer result exact: with an outer height of 768, a
    // screen 1080 high gives 1080 * 768 / 768 = 1080.
    setOuterHeight(screenSize.height() * outerHeight() / kDesignHeight);
    setOuterWidth(screenSize.width() * outerWidth() / kDesignWidth);
    scaleContents(screenSize.width(), kDesignWidth);
}

void TBilledForm::FormActivate() {
    // The OR keeps the other window states that are set.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TBilledForm::FormShow() {
    plants::loadWithFallback(*Image1, PicturePath, FallbackPath);
}

void TBilledForm::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier, such as Shift, goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    kit::Form::keyPressEvent(event);
}

// Scales the window's font and the places of its controls that are not docked
// (a docked control follows its parent).
void TBilledForm::scaleContents(int numerator, int denominator) {
    QFont scaled = font();
    // pointSize() is -1 for a font sized in pixels, which is left as it is.
    if (scaled.pointSize() > 0) {
        scaled.setPointSize(qMax(1, scaled.pointSize() * numerator / denominator));
        setFont(scaled);
    }
    for (QObject* component : components()) {
        auto* control = qobject_cast<QWidget*>(component);
        if (!control || control->property("Align").value<kit::Align>() != kit::Align::None)
            continue;
        // Fractions are cut off: at 1280 to 1024, a left edge of 10 becomes 12, not 12.5.
        const QRect r = control->geometry();
        control->setGeometry(r.left() * numerator / denominator, r.top() * numerator / denominator,
                             r.width() * numerator / denominator,
                             r.height() * numerator / denominator);
    }
}
