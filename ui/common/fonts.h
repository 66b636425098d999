#pragma once

#include <QFont>

// Arial at a height in pixels, as the windows' layouts were measured in it.
QFont arial(int pixelheight, bool bold = false);
