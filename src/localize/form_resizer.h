#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// Raised when a form resizer or one of its records is made without what it needs.
// The messages are fixed English texts.
class EResizerException : public std::exception {
public:
    explicit EResizerException(const QString& message);

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

// Rounds to the nearest whole number with halves going to the even neighbour
// (12.5 gives 12, 13.5 gives 14).
int roundHalfToEven(double value);

// The recorded layout of one control: its bounds relative to its visual parent and
// its font size when the layout was captured, and the owner's outer size then.
class TSingleResizer {
public:
    // Throws EResizerException without a control or without a parent form.
    TSingleResizer(QWidget* control, QWidget* parentForm, bool resizeFont, int minFontSize,
                   int maxFontSize);

    // Scales the control to the owner's present outer size (height, width) by the
    // given ratios; at the recorded size it gets its recorded bounds and font back.
    void Resize(int height, int width, double heightRatio, double widthRatio);

    // Cleared when the control is destroyed.
    QPointer<QWidget> Control;
    QWidget* ParentForm;
    bool ResizeHeight = true;
    bool ResizeLeft = true;
    bool ResizeTop = true;
    bool ResizeWidth = true;
    bool ResizeFont;
    int MinFontSize;
    int MaxFontSize;
    bool HasFont = false;
    int OriginalHeight;
    int OriginalLeft;
    int OriginalTop;
    int OriginalWidth;
    int OriginalFontSize = 0;
    int ParentHeight;
    int ParentWidth;

private:
    void setFontSize(int pointSize);
    void setBounds(const QRect& bounds);
    void keepRightEdge(QRect& bounds, int right) const;
};

// Scales a window's (or panel's) controls with it: CaptureLayout records the
// owner's outer size and every owned control's bounds and font size once, and
// ResizeControls moves and sizes every control in proportion to the owner's
// present size, its font by the height ratio within MinFontSize..MaxFontSize.
// Labels keep their width and are fitted to their text; controls that fill their
// parent are left to their parent.
class TFormResizer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ResizeFonts READ ResizeFonts WRITE SetResizeFonts)
    Q_PROPERTY(int MinFontSize READ MinFontSize WRITE SetMinFontSize)
    Q_PROPERTY(int MaxFontSize READ MaxFontSize WRITE SetMaxFontSize)
    Q_PROPERTY(bool EnforceMinSize READ EnforceMinSize WRITE SetEnforceMinSize)

public:
    using PostResizeEvent =
        std::function<void(QObject* sender, QWidget* comp, double heightRatio, double widthRatio)>;

    // Throws EResizerException without an owner or when the owner is not a
    // visual control.
    explicit TFormResizer(QObject* owner);
    ~TFormResizer() override;

    bool ResizeFonts() const { return resizeFonts_; }
    void SetResizeFonts(bool on) { resizeFonts_ = on; }
    int MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(int size) { minFontSize_ = size; }
    int MaxFontSize() const { return maxFontSize_; }
    void SetMaxFontSize(int size) { maxFontSize_ = size; }
    bool EnforceMinSize() const { return enforceMinSize_; }
    void SetEnforceMinSize(bool on) { enforceMinSize_ = on; }

    // Told after each recorded control has been handled; the control is nullptr
    // when it was destroyed after the capture.
    PostResizeEvent OnPostResize;

    int OriginalHeight() const { return originalHeight_; }
    int OriginalWidth() const { return originalWidth_; }
    bool Captured() const { return captured_; }
    const std::vector<std::unique_ptr<TSingleResizer>>& Resizers() const { return resizers_; }

    virtual void DoPostResize(QObject* sender, QWidget* comp, double heightRatio,
                              double widthRatio);
    // Records the layout; only the first call has an effect.
    virtual void CaptureLayout();
    // Scales every recorded control; does nothing before the layout is recorded.
    virtual void ResizeControls();

private:
    QWidget* owner_;
    bool resizeFonts_ = false;
    int minFontSize_ = 8;
    int maxFontSize_ = 48;
    bool enforceMinSize_ = false;
    int originalHeight_ = 0;
    int originalWidth_ = 0;
    bool captured_ = false;
    std::vector<std::unique_ptr<TSingleResizer>> resizers_;
};

// Places the resizer "FormResizer1" on a window with the fonts every scaling window uses:
// resized with the window, between 8 and 48 points.
template <class Window> TFormResizer* placeFormResizer(Window* window) {
    auto* resizer = window->template add<TFormResizer>({.name = "FormResizer1"});
    resizer->SetResizeFonts(true);
    resizer->SetMinFontSize(8);
    resizer->SetMaxFontSize(48);
    return resizer;
}
