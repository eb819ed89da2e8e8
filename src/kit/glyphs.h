#pragma once

#include <QPixmap>

namespace kit::glyphs {

// Small pictures drawn by the kit for its own buttons, so they look the same on
// every desktop theme.
enum class Glyph {
    Calendar,
    First,
    Prior,
    Next,
    Last,
    Insert,
    Delete,
    Edit,
    Post,
    Cancel,
    Refresh
};

QPixmap draw(Glyph glyph, const QColor& color, int size = 16);

} // namespace kit::glyphs
