#pragma once

#include <QFont>

class QWidget;

// Arial at a height in pixels, as the windows' layouts were measured in it.
QFont arial(int pixelheight, bool bold = false);
// Arial at a size in points, which follows the screen's scale: the tree
// window's controls and lines, which are read at a distance.
QFont arialpoints(double points);

// The smallest text the tree window draws, in points: at a projector's
// distance smaller text is not read.
inline constexpr double floorpoints = 8;
// The same in the widget's pixels, at its screen's scale.
double floorpixels(const QWidget& widget);
