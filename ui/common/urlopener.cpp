/*
 * Passes an address to the desktop through Qt, ignoring the result.
 */
#include "urlopener.h"

#include <QDesktopServices>

void DesktopUrlOpener::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
