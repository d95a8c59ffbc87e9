/*
 * Asks an X11 window manager, over Qt's own xcb connection, to leave a window out of the taskbar.
 */
#include "ui/taskbar.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace ui {
namespace {

// Waits for the server's answer. The reply is allocated by xcb and must be freed here; a failed
// request gives XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const auto request = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, request, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void keepOffTaskbar(const QWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // On any platform but X11, such as Wayland, nothing is done.
    if (x11 == nullptr || x11->connection() == nullptr) return;

    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t skipTaskbar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Appending keeps the states that the window already has. winId() creates the native window if
    // there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        atomNamed(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
}

}  // namespace ui
