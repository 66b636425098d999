#pragma once

#include <QSize>

// The size in points of the tree window's text beside its picture (its
// controls, the strip of ranks, its lines and the number panel) in a room
// of a size: a window's, or a screen's for a window that fills it. At the
// size the window opens at below the main window on a 1024x768 screen it is
// the size that window was laid out for; in a larger room it grows with the
// lesser of the room's width and height against that size, so the text
// keeps its share of the room and the picture its own; it is never below
// the floor. Half points at a time, so that a window dragged larger is laid
// out anew at steps, not at every pixel. A presentation's chosen size
// scales it by its factor, the floor still holding.
namespace textscale {

inline constexpr QSize opening(800, 409);
inline constexpr double openingpoints = 9;

double points(QSize room, double factor = 1);

} // namespace textscale
