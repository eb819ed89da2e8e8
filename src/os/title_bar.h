#pragma once

class QWidget;

namespace os {

// Asks the window manager for a title bar without buttons (no window menu, no
// minimise, maximise or close) on a top-level window that can still be moved.
// Qt's window flags cannot ask for that: a window without any of those flags
// gets every function from an X11 window manager. Call it once the window's
// flags are set and before it is first shown; later flag changes undo it. Does
// nothing on a platform other than X11.
void withoutTitleBarButtons(QWidget* window);

} // namespace os
