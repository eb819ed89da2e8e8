#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <ostream>

namespace testing_support {

// Where a control stands and how large its font is, for comparing layouts.
struct Look {
    QRect bounds;
    int pointSize;
    bool operator==(const Look&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << "(" << l.bounds.x() << ", " << l.bounds.y() << ", " << l.bounds.width() << " x "
               << l.bounds.height() << ", " << l.pointSize << " pt)";
}

inline Look lookOf(const QWidget* w) {
    return {w->geometry(), w->font().pointSize()};
}

// The widgets the Tab key stops at, in the window's focus chain from `from`.
inline QList<QWidget*> tabStops(const QWidget* window, QWidget* from) {
    QList<QWidget*> stops;
    QWidget* w = from;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
            w != window)
            stops.append(w);
        w = w->nextInFocusChain();
    } while (w != from);
    return stops;
}

// Their names (class names for unnamed ones), for a failure message.
inline QString widgetNames(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << (w->objectName().isEmpty() ? QString(w->metaObject()->className())
                                            : w->objectName());
    return names.join(QStringLiteral(", "));
}

} // namespace testing_support
