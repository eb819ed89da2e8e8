/*
 * Writes Motif hints straight to the X server over Qt's own xcb connection, replacing the window's
 * earlier ones. Without that connection or an atom reply, the window stays unchanged.
 */
#include "title_bar.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstring>
#include <xcb/xcb.h>

namespace os {
namespace {

// The window manager hints of the Motif toolkit, which X11 window managers read
// for the functions and decorations a window offers.
struct MotifWmHints {
    // These five 32-bit fields are sent as they lie in memory, so their order and widths must
    // stay.
    uint32_t flags;
    uint32_t functions;
    uint32_t decorations;
    int32_t inputMode;
    uint32_t status;
};
constexpr uint32_t kHintsFunctions = 1u << 0;
constexpr uint32_t kHintsDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kDecorationBorder = 1u << 1;
constexpr uint32_t kDecorationTitle = 1u << 3;

} // namespace

void withoutTitleBarButtons(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    // The first value marks functions and decorations as set; only what they list is then offered.
    const MotifWmHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove,
                             kDecorationBorder | kDecorationTitle, 0, 0};
    // The length counts 32-bit items, not bytes: 20 / 4 = 5. winId() creates the native window if
    // needed.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom->atom, atom->atom, 32, sizeof hints / 4, &hints);
    xcb_flush(connection);
    std::free(atom);
}

} // namespace os
