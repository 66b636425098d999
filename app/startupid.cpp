/*
 * Carries the launch id from the environment to an X11 window property: the constructor copies the
 * id, and mark later looks up two atoms over Qt's own connection and writes it.
 */
#include "startupid.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create a name it does not know yet.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

} // namespace

StartupId::StartupId()
    : id_(qgetenv("DESKTOP_STARTUP_ID"))
{
}

void StartupId::mark(QWidget& window) const
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (id_.isEmpty() || !x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto property = atom(connection, "_NET_STARTUP_ID");
    const auto type = atom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    // winId() creates the native window if there is none yet, so this works before show(). The 8
    // is bits per item, which makes the length a count of bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), property, type, 8,
        static_cast<std::uint32_t>(id_.size()), id_.constData());
    xcb_flush(connection);
}
