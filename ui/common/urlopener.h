#pragma once

#include <QUrl>

// Opens a web address outside the program. The window reaches the desktop
// only through this, so that tests can stand in for the browser.
class UrlOpener {
public:
    virtual void open(const QUrl& url) = 0;

protected:
    ~UrlOpener() = default;
};

// Hands the address to the desktop's default browser; a failure is not reported.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url) override;
};
