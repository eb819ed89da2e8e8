#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace os {

// Remembers the program's most recently active window while it lives.
class ActiveWindowTracker : public QObject {
    Q_OBJECT
public:
    explicit ActiveWindowTracker(QObject* parent = nullptr);

    // The window the user should get back: an open modal window first (nothing
    // else can be used while it is open), then the most recently active window
    // still shown, then the first window shown; nullptr when none is shown.
    QWidget* windowToBringForward() const;

private:
    QPointer<QWindow> lastActive_;
};

// Brings a window to the front and activates it. A minimised window is restored
// at its size, and so are the windows it stands over (a modal window's opener),
// from the bottom up.
void bringForward(QWidget* window);

} // namespace os
