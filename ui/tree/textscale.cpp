#include "textscale.h"

#include "fonts.h"

#include <algorithm>
#include <cmath>

double textscale::points(QSize room, double factor)
{
    const double grown = std::min(double(room.width()) / opening.width(), double(room.height()) / opening.height());
    // Rounded down, so the text never outgrows the room the rule gives it.
    return std::max(floorpoints, std::floor(2 * openingpoints * grown * factor) / 2);
}
