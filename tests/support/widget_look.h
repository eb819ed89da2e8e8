#pragma once

#include <QRect>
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

} // namespace testing_support
