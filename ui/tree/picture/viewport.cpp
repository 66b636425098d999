#include "viewport.h"

#include <algorithm>

namespace {

constexpr double inview = 10; // room kept around the current node when it is brought into view

} // namespace

void Viewport::setreadable(double scale, double hintband)
{
    readable_ = scale;
    hintband_ = hintband;
}

QRectF Viewport::neighbourhood(const Picture& picture) const
{
    const tree::Scene& scene = picture.scene();
    const PictureLayout& layout = picture.layout();
    if (scene.rows)
        return picture.bounds();
    // The current node, the row above it and the three rows below.
    QRectF area = layout.noderect(scene, *scene.marked);
    const double row = scene.nodes[static_cast<std::size_t>(*scene.marked)].slot.y;
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
        if (scene.nodes[static_cast<std::size_t>(i)].slot.y >= row - 1)
            area = area.united(layout.noderect(scene, i));
    const double margin = layout.margin();
    return area.adjusted(-margin, -margin, margin, margin);
}

// The current node with its parent and children (in whole rows, alone).
QRectF Viewport::core(const Picture& picture) const
{
    const tree::Scene& scene = picture.scene();
    QRectF area = picture.layout().noderect(scene, *scene.marked);
    if (scene.rows)
        return area; // whose parent and children lie rows' widths away
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const auto& node = scene.nodes[static_cast<std::size_t>(i)];
        if (i == scene.nodes[static_cast<std::size_t>(*scene.marked)].parent || node.parent == scene.marked)
            area = area.united(picture.layout().noderect(scene, i));
    }
    return area;
}

// Whole rows may need a smaller scale than the neighbourhood to fit.
double Viewport::smallestscale(const Picture& picture) const
{
    if (!picture.scene().rows)
        return smallest;
    const QRectF all = picture.bounds();
    return std::min(smallest, std::min(size_.width() / all.width(), size_.height() / all.height()));
}

void Viewport::fit(const Picture& picture, double upto)
{
    const tree::Scene& scene = picture.scene();
    if (!scene.marked && !scene.rows)
        return;
    const QRectF area = neighbourhood(picture);
    // What was asked, unless its text would be too small to read: then at the
    // smallest readable scale, the current node with its parent and children
    // in the middle, as much of the rest around them as fits.
    const double whole = std::min(size_.width() / area.width(), size_.height() / area.height());
    scale_ = std::clamp(std::max(whole, readable_), smallestscale(picture), upto);
    const bool part = whole < readable_ && scene.marked;
    // A part is centred above the line that says how to reach the rest;
    // whole rows wrapped to the view's width keep their middle in its middle.
    QPointF centre = part ? core(picture).center() : area.center();
    if (part && scene.rows && area.width() * scale_ <= size_.width())
        centre.setX(area.center().x());
    const double above = part ? size_.height() - hintband_ : size_.height();
    offset_ = centre * scale_ - QPointF(size_.width() / 2, above / 2);
}

void Viewport::bringintoview(const Picture& picture)
{
    const tree::Scene& scene = picture.scene();
    if (!scene.marked)
        return;
    const QRectF node = picture.layout().noderect(scene, *scene.marked);
    const QRectF shown = toview(node).adjusted(-inview, -inview, inview, inview);
    if (QRect(QPoint(), size_.toSize()).contains(shown.toAlignedRect()))
        return;
    // The neighbourhood's centre to the view's where it fits, else the
    // node's own, with as much as fits around it.
    const QRectF area = neighbourhood(picture);
    const bool fits = !scene.rows && area.width() * scale_ <= size_.width() && area.height() * scale_ <= size_.height();
    const QPointF centre = fits ? area.center() : node.center();
    offset_ = centre * scale_ - QPointF(size_.width() / 2, size_.height() / 2);
}

bool Viewport::whole(const Picture& picture) const
{
    const double margin = picture.layout().margin();
    return shown().contains(neighbourhood(picture).adjusted(margin, margin, -margin, -margin));
}

void Viewport::zoom(const Picture& picture, double factor, QPointF around)
{
    moved_ = true;
    const double next = std::clamp(scale_ * factor, smallestscale(picture), largest);
    const QPointF at = (around + offset_) / scale_; // the picture point under `around`
    scale_ = next;
    offset_ = at * scale_ - around;
}

void Viewport::pan(QPointF delta)
{
    moved_ = true;
    offset_ -= delta;
}
