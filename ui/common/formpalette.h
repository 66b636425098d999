#pragma once

#include <QPalette>

// The window's own colours, whatever the desktop's scheme: a light
// button-face grey, white fields with black text. The message, rank and
// caption colours are fixed and need this ground to be read.
QPalette formpalette();
