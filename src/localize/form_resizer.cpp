/*
 * Scales a window's controls from a layout recorded once. CaptureLayout makes one TSingleResizer
 * per owned widget, whose constructor notes bounds and font size; ResizeControls works out the two
 * ratios and hands them to each record. New sizes are computed from the recorded numbers, not from
 * the last result, so rounding errors do not add up over many resizes. The font settings are
 * copied into the records at capture and must be set before it.
 */
#include "form_resizer.h"

#include "kit/component_owner.h"
#include "kit/control.h"
#include "kit/fonts.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/types.h"

#include <QFont>
#include <QVariant>
#include <QWidget>
#include <cmath>

EResizerException::EResizerException(const QString& message)
    : message_(message)
    , what_(message.toStdString()) {}

// Works from the floor, so negative values follow the same rule: -2.5 has floor -3 and fraction
// 0.5, and as -3 is odd the result is -2.
int roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return static_cast<int>(below);
    if (fraction > 0.5)
        return static_cast<int>(below + 1);
    return static_cast<int>(std::fmod(below, 2.0) == 0 ? below : below + 1);
}

namespace {

bool hasProperty(const QObject* object, const char* name) {
    return object->metaObject()->indexOfProperty(name) >= 0;
}

bool fillsParent(const QWidget* control) {
    const QVariant align = control->property("Align");
    return align.isValid() && align.value<kit::Align>() == kit::Align::Client;
}

// A QFont sized in pixels reports -1 as its point size, so its pixel size is converted instead. 0
// means that neither is known.
int pointSizeOf(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return font.pixelSize() > 0 ? kit::pixelsToPoints(font.pixelSize()) : 0;
}

} // namespace

// --- TSingleResizer ---

TSingleResizer::TSingleResizer(QWidget* control, QWidget* parentForm, bool resizeFont,
                               int minFontSize, int maxFontSize)
    : Control(control)
    , ParentForm(parentForm)
    , ResizeFont(resizeFont)
    , MinFontSize(minFontSize)
    , MaxFontSize(maxFontSize) {
    if (!control)
        throw EResizerException(QStringLiteral("TSingleResizer created without a component link"));
    if (!parentForm)
        throw EResizerException(
            QStringLiteral("TSingleResizer created without a parent form link"));
    const QRect bounds = control->geometry();
    OriginalHeight = bounds.height();
    OriginalLeft = bounds.left();
    OriginalTop = bounds.top();
    OriginalWidth = bounds.width();
    if (hasProperty(control, "Font")) {
        HasFont = true;
        OriginalFontSize = pointSizeOf(control->property("Font").value<QFont>());
    }
    const QSize parentSize = kit::outerSize(parentForm);
    ParentHeight = parentSize.height();
    ParentWidth = parentSize.width();
    // A label's width comes from its text. keepRightEdge relies on this flag as well.
    if (kit::isLabel(control))
        ResizeWidth = false;
}

void TSingleResizer::Resize(int height, int width, double heightRatio, double widthRatio) {
    QWidget* control = Control;
    if (!control || fillsParent(control))
        return;
    // Starts from the present geometry, so a side whose Resize flag is off stays as it is now.
    QRect bounds = control->geometry();

    // The scaling below would not restore the font in every case: a recorded size of 6 with
    // MinFontSize 8 would come back as 8, because the limits apply there even at ratio 1.
    if (height == ParentHeight && width == ParentWidth) {
        // Back at the recorded size: everything exactly as recorded.
        if (ResizeLeft)
            bounds.moveLeft(OriginalLeft);
        if (ResizeTop)
            bounds.moveTop(OriginalTop);
        if (ResizeWidth)
            bounds.setWidth(OriginalWidth);
        if (ResizeHeight)
            bounds.setHeight(OriginalHeight);
        if (HasFont && ResizeFont)
            setFontSize(OriginalFontSize);
        // A label is fitted to its text in the recorded font, as after any resize.
        if (kit::isLabel(control))
            keepRightEdge(bounds, OriginalLeft + OriginalWidth);
        setBounds(bounds);
        return;
    }

    if (ResizeLeft)
        bounds.moveLeft(roundHalfToEven(OriginalLeft * widthRatio));
    if (ResizeTop)
        bounds.moveTop(roundHalfToEven(OriginalTop * heightRatio));
    if (ResizeWidth)
        bounds.setWidth(roundHalfToEven(OriginalWidth * widthRatio));
    if (ResizeHeight)
        bounds.setHeight(roundHalfToEven(OriginalHeight * heightRatio));

    // The font follows the height alone. A size of 10 at ratio 1.25 gives 12.5, rounded to 12; 20
    // at ratio 3 gives 60, cut to a maximum of 48. The minimum is applied last and wins if the
    // limits cross.
    if (HasFont && ResizeFont) {
        int size = roundHalfToEven(OriginalFontSize * heightRatio);
        if (size > MaxFontSize)
            size = MaxFontSize;
        if (size < MinFontSize)
            size = MinFontSize;
        // The font has to be set before setBounds, which fits a label to its text in that font.
        setFontSize(size);
    }
    // With left 100, width 40 and ratio 1.5 the right edge belongs at 210; a right-aligned label
    // now 50 wide is therefore moved to left 160.
    if (ResizeLeft)
        keepRightEdge(bounds, roundHalfToEven((OriginalLeft + OriginalWidth) * widthRatio));
    setBounds(bounds);
}

// A right-aligned label is placed by its right edge, which its fitting keeps: its
// text stays against what follows it (the plant number before ".jpg").
void TSingleResizer::keepRightEdge(QRect& bounds, int right) const {
    // Where the width is scaled too, left and width already determine the right edge.
    if (!kit::isLabel(Control) || ResizeWidth)
        return;
    const QVariant alignment = Control->property("Alignment");
    if (alignment.isValid() && alignment.value<kit::Alignment>() == kit::Alignment::RightJustify)
        bounds.moveLeft(right - bounds.width());
}

void TSingleResizer::setFontSize(int pointSize) {
    QWidget* control = Control;
    QFont font = control->property("Font").value<QFont>();
    // A font cannot be smaller than one point, whatever the limits say.
    font.setPointSize(qMax(1, pointSize));
    control->setProperty("Font", font);
}

void TSingleResizer::setBounds(const QRect& bounds) {
    QWidget* control = Control;
    if (!kit::isLabel(control) || !hasProperty(control, "AutoSize")) {
        control->setGeometry(bounds);
        return;
    }
    // A label keeps its width: it is placed, then fitted to its text in the new
    // font, and its own auto-size setting is put back.
    const QVariant autoSize = control->property("AutoSize");
    // Switched off first, so that the bounds are taken as given and switching it on afterwards is
    // a real change.
    control->setProperty("AutoSize", false);
    control->setGeometry(bounds);
    control->setProperty("AutoSize", true);
    control->repaint();
    control->setProperty("AutoSize", autoSize);
}

// --- TFormResizer ---

TFormResizer::TFormResizer(QObject* owner)
    : QObject(owner)
    , owner_(qobject_cast<QWidget*>(owner)) {
    // Tested before the cast result, which is null for a missing owner too, so that each case gets
    // its own message.
    if (!owner)
        throw EResizerException(QStringLiteral("TFormResizer created without an owner"));
    if (!owner_)
        throw EResizerException(QStringLiteral("TFormResizer owner must be a panel or form"));
}

TFormResizer::~TFormResizer() = default;

void TFormResizer::DoPostResize(QObject* sender, QWidget* comp, double heightRatio,
                                double widthRatio) {
    if (OnPostResize)
        OnPostResize(sender, comp, heightRatio, widthRatio);
}

void TFormResizer::CaptureLayout() {
    if (captured_)
        return;
    // Set even if the owner turns out to have no component list; ResizeControls then still
    // enforces the minimum size.
    captured_ = true;
    const QSize size = kit::outerSize(owner_);
    originalHeight_ = size.height();
    originalWidth_ = size.width();
    const kit::ComponentOwner* components = kit::componentOwner(owner_);
    if (!components)
        return;
    // Takes the owner's direct components and skips those that are not widgets; components owned
    // by a nested frame are not entered.
    for (QObject* component : components->components()) {
        auto* control = qobject_cast<QWidget*>(component);
        if (!control)
            continue;
        resizers_.push_back(std::make_unique<TSingleResizer>(control, owner_, resizeFonts_,
                                                             minFontSize_, maxFontSize_));
    }
}

void TFormResizer::ResizeControls() {
    // Without a recorded size there is nothing to scale against.
    if (!captured_ || originalHeight_ <= 0 || originalWidth_ <= 0)
        return;
    // Each side is raised on its own. The size is read again in between, because the first change
    // may already have altered it.
    if (enforceMinSize_) {
        QSize size = kit::outerSize(owner_);
        if (size.height() < originalHeight_)
            kit::setOuterSize(owner_, QSize(size.width(), originalHeight_));
        size = kit::outerSize(owner_);
        if (size.width() < originalWidth_)
            kit::setOuterSize(owner_, QSize(originalWidth_, size.height()));
    }
    const QSize size = kit::outerSize(owner_);
    const int height = size.height();
    const int width = size.width();
    // The cast avoids whole-number division: 900 over 600 must give 1.5, not 1.
    const double heightRatio = double(height) / originalHeight_;
    const double widthRatio = double(width) / originalWidth_;
    for (const auto& resizer : resizers_) {
        resizer->Resize(height, width, heightRatio, widthRatio);
        // Reported also for controls that Resize left alone, such as those filling their parent.
        DoPostResize(this, resizer->Control, heightRatio, widthRatio);
    }
    // Docked controls follow their parents by themselves while the window is shown;
    // a hidden window's are laid out here.
    if (!owner_->isVisible())
        kit::dock::realignTree(owner_);
}
