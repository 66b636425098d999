#pragma once

#include <QPageLayout>
#include <QString>

class QIODevice;
class QPagedPaintDevice;
class Picture;

// The tree window's picture written out: as SVG and PNG the whole picture on
// its own as the window's view lays it out, as PDF and on a printer under a title
// line on A4 landscape pages, whole rows wrapped to the page's width. A page
// holds the picture fitted to it where its text stays at least 8 points
// high; a larger picture is spread over as many pages as that needs, left
// to right and then down, each page ending above a box it would cut and
// above a row's heading it would leave without the row's first line. A page
// that starts inside a row repeats its heading ("rij 6, vervolg"). Each
// returns whether it was written.
namespace treeexport {

bool svg(QIODevice& file, const Picture& picture, const QString& title);
// resolution: pixels a pixel of the picture at its natural size, at most so
// many that the longer side stays within 8,192 pixels.
bool png(QIODevice& file, const Picture& picture, double resolution);
bool pdf(QIODevice& file, const Picture& picture, const QString& title);
// On a printer (or a PDF writer) set up by the caller: the pages as pdf() draws them.
bool pages(QPagedPaintDevice& device, const Picture& picture, const QString& title);

// The page's orientation for a PDF or a print: upright for a neighbourhood
// taller than it is wide, so that it fills its page; else landscape (whole
// rows wrap to its width).
QPageLayout::Orientation orientation(const Picture& picture);

// The PNG resolution that makes the picture's longer side fill an A4 page's
// longer side at 300 dots an inch.
double a4at300(const Picture& picture);

} // namespace treeexport
