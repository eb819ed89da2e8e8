/*
 * Tracks which program window last had the focus and brings a chosen window back to the front.
 * Focus changes arrive as QWindow handles while callers work with widgets, so both halves map
 * handles to top-level widgets before using them.
 */
#include "bring_forward.h"

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace os {

namespace {

bool isShownWindow(const QWidget* widget) {
    return widget && widget->isWindow() && widget->isVisible() &&
           (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

QWidget* widgetOf(const QWindow* window) {
    // Widgets without a native window have a null handle, so a null argument would otherwise match
    // one of them.
    if (!window)
        return nullptr;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [window](QWidget* widget) {
        return widget->windowHandle() == window;
    });
    return found == windows.end() ? nullptr : *found;
}

void restore(QWidget* widget) {
    if (widget->windowState() & Qt::WindowMinimized) {
        // Clears only the minimised bit, so a maximised window comes back maximised.
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
        widget->show();
    }
}

} // namespace

ActiveWindowTracker::ActiveWindowTracker(QObject* parent)
    : QObject(parent) {
    // Needs an existing QApplication as sender. A null window, as when the focus leaves the
    // program, does not replace the remembered one.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window && isShownWindow(widgetOf(window)))
            lastActive_ = window;
    });
}

QWidget* ActiveWindowTracker::windowToBringForward() const {
    if (QWidget* modal = QApplication::activeModalWidget(); isShownWindow(modal))
        return modal;
    // The QPointer is null once the window is destroyed, and the choice then falls through to the
    // first shown window.
    if (QWidget* last = widgetOf(lastActive_); isShownWindow(last))
        return last;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), isShownWindow);
    return shown == windows.end() ? nullptr : *shown;
}

void bringForward(QWidget* window) {
    if (!window)
        return;
    // The windows this one stands over, the lowest first: a minimised opener hides
    // its modal window with it on most desktops.
    QList<QWidget*> chain{window};
    // Openers are put in front as the walk climbs: C over B over A gives A, B, C. A handle without
    // a widget is skipped, but the climb continues.
    for (QWindow* handle = window->windowHandle(); handle && handle->transientParent();) {
        handle = handle->transientParent();
        if (QWidget* opener = widgetOf(handle); opener && !chain.contains(opener))
            chain.prepend(opener);
    }
    for (QWidget* widget : chain)
        restore(widget);
    window->raise();
    window->activateWindow();
}

} // namespace os
