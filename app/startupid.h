#pragma once

#include <QByteArray>

class QWidget;

// Start-up notification on X11. A launcher hands the new program an id in
// DESKTOP_STARTUP_ID; Qt ends the launch feedback with it, but does not put
// it on the window, where the window manager looks for it to give the new
// window the focus it was promised.
class StartupId {
public:
    // Reads the id; call before the application object takes it away.
    StartupId();
    // Puts the id on the window's native window; nothing off X11 or without an id.
    void mark(QWidget& window) const;

private:
    QByteArray id_;
};
