#pragma once

#include "tree.h"

#include <QSize>
#include <QString>

#include <cstdint>

class QIODevice;
class QPagedPaintDevice;

// The Farey view written out as the tree window writes its picture: a PNG of
// the picture as shown at `resolution` pixels a pixel, an SVG of it at its size, a PDF of one A4
// landscape page under a title line, the sequence drawn anew to the page's
// width with its labels at 10 points; with rows, the rows of the Stern-Brocot
// tree under them, as the view shows them. Each returns whether it was written.
namespace fareyexport {

bool svg(QIODevice& file, std::uint64_t n, cw::Fraction current, bool rows, QSize size, const QString& title);
bool png(QIODevice& file, std::uint64_t n, cw::Fraction current, bool rows, QSize size, double resolution);
bool pdf(QIODevice& file, std::uint64_t n, cw::Fraction current, bool rows, const QString& title);
// On a printer (or a PDF writer) set up by the caller: the page as pdf() draws it.
bool page(QPagedPaintDevice& device, std::uint64_t n, cw::Fraction current, bool rows, const QString& title);

} // namespace fareyexport
