#pragma once

#include <QImage>
#include <QPixmap>

// The program's pictures. Every picture is drawn transparent: pixels of the
// colour of its bottom-left pixel are left out.
namespace pictures {

enum class Chevron { up, down };

// The 16 x 16, 16-colour glyph of a spin button, before transparency.
QImage spinglyph(Chevron direction);
QImage logo();
QImage icon();

QPixmap transparent(const QImage& picture);

} // namespace pictures
