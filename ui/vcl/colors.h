#pragma once

#include "messages.h"

#include <QColor>

// A colour of the 0x00BBGGRR layout, as Qt takes it.
inline QColor qcolor(cw::TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
