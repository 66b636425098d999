#include "viewport.h"

#include <algorithm>

namespace {

constexpr double inview = 10; // room kept around the current node when it is brought into view
constexpr double borderroom = 2; // a box's border drawn outside it, at its widest

} // namespace

void Viewport::setreadable(double scale, double least, double hintband)
{
    readable_ = scale;
    least_ = std::min(least, scale);
    hintband_ = hintband;
}

constexpr double mustbelow = 1; // the current node's children
constexpr double wantbelow = 3; // as many levels as the picture holds below
constexpr int toplevels = 2; // the root and its children stay above a fold where there is room
constexpr int lastlevels = 3; // the parent, the current node and its children below it
constexpr int minfold = 1; // the fewest levels a gap stands for: it takes no more height than an edge
constexpr double tightmargin = 4; // around what the first view must show where the picture's margin leaves no room

QRectF Viewport::downto(const Picture& picture, double below, std::optional<double> around) const
{
    const tree::Scene& scene = picture.scene();
    const PictureLayout& layout = picture.layout();
    if (scene.rows)
        return picture.bounds();
    QRectF area = layout.noderect(scene, *scene.marked);
    const double row = scene.nodes[static_cast<std::size_t>(*scene.marked)].slot.y;
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
        if (scene.nodes[static_cast<std::size_t>(i)].slot.y <= row + below)
            area = area.united(layout.noderect(scene, i));
    if (scene.gap)
        area = area.united(layout.gaprect(scene));
    if (const QRectF rule = picture.rulesarea(scene); !rule.isEmpty()) // the lesson's, beside the newest edges
        area = area.united(rule);
    const double margin = around.value_or(layout.margin());
    return area.adjusted(-margin, -margin, margin, margin);
}

Viewport::Fold Viewport::fold(const tree::Scene& given, const PictureLayout& layout) const
{
    if (given.rows || !given.marked)
        return {};
    // Down to the current node's children, where they are drawn (a lesson
    // draws the path alone, whose last edge must stay).
    const double last = given.nodes[static_cast<std::size_t>(*given.marked)].slot.y + mustbelow;
    double deepest = 0;
    for (const tree::Node& n : given.nodes)
        if (n.slot.y <= last)
            deepest = std::max(deepest, n.slot.y);
    const int rows = int(deepest) + 1;
    const double row = layout.rowheight();
    // The most the path keeps over and under a gap: the root and its
    // children, else the root alone, over the last levels, at the readable
    // scale, else at the least readable one; with the picture's margin
    // where it fits, else with hardly any. Else over the current node and
    // its children alone. Where none fits, the parent stays over the
    // current node, which the view then shows with it.
    const auto kept = [&](double scale, double margin) {
        const double room = size_.height() / scale;
        return int((room - 2 * margin + 2 * layout.rowgap() - layout.gapheight()) / row);
    };
    for (const double scale : {readable_, least_})
        for (const double margin : {layout.margin(), tightmargin}) {
            if (rows * row - layout.rowgap() + 2 * margin <= size_.height() / scale)
                return {};
            const int rowskept = kept(scale, margin);
            for (const int top : {toplevels, 1})
                if (rowskept >= top + lastlevels)
                    return narrowed(given, layout, {rows, top, std::min(rowskept - top, rows - top - minfold)}, scale);
        }
    for (const double scale : {readable_, least_})
        for (const double margin : {layout.margin(), tightmargin})
            if (const int rowskept = kept(scale, margin); rowskept >= 1 + 2)
                return folding(rows, 1, std::min(rowskept - 1, rows - 1 - minfold));
    return folding(rows, 1, lastlevels);
}

// Each level kept over the parent hangs its sibling further aside: fewer
// of them, down to the last levels, where the picture down to the current
// node's children is wider than the view at the scale.
Viewport::Fold Viewport::narrowed(const tree::Scene& given, const PictureLayout& layout, Plan plan, double scale) const
{
    for (;; --plan.bottom) {
        const Fold f = folding(plan.rows, plan.top, plan.bottom);
        const tree::Scene folded = tree::fold(given, f.top, f.levels);
        const double last = folded.nodes[static_cast<std::size_t>(*folded.marked)].slot.y + mustbelow;
        QRectF across;
        for (int i = 0; i < static_cast<int>(folded.nodes.size()); ++i)
            if (folded.nodes[static_cast<std::size_t>(i)].slot.y <= last)
                across = across.united(layout.noderect(folded, i));
        if (plan.bottom <= lastlevels || (across.width() + 2 * tightmargin) * scale <= size_.width())
            return f;
    }
}

// The current node and its children (its parent, where none are drawn)
// stay under a gap.
Viewport::Fold Viewport::folding(int rows, int top, int bottom)
{
    const int levels = rows - top - bottom;
    return levels >= minfold && bottom > mustbelow ? Fold {top, levels} : Fold {};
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

double Viewport::floorfor(const Picture& picture) const
{
    if (picture.scene().rows)
        return readable_;
    const QRectF must = downto(picture, mustbelow, tightmargin);
    const double fits = std::min(size_.width() / must.width(), size_.height() / must.height());
    return fits < readable_ && fits >= least_ ? least_ : readable_;
}

void Viewport::fit(const Picture& picture, double upto)
{
    const tree::Scene& scene = picture.scene();
    if (!scene.marked && !scene.rows)
        return;
    const double readable = floorfor(picture);
    const auto fits = [this](QRectF r) { return std::min(size_.width() / r.width(), size_.height() / r.height()); };
    // All that is wanted where it fits at a readable size, centred; else
    // what must be shown and as many levels below it as fit readably, from
    // its top down.
    const QRectF want = downto(picture, wantbelow);
    const bool all = fits(want) >= readable;
    QRectF area = all ? want : downto(picture, mustbelow);
    for (double below = wantbelow - 1; !all && below > mustbelow; --below)
        if (const QRectF more = downto(picture, below); fits(more) >= readable) {
            area = more;
            break;
        }
    if (const QRectF tight = downto(picture, mustbelow, tightmargin); fits(area) < readable)
        area = tight;
    const double whole = fits(area);
    scale_ = std::clamp(std::max(whole, readable), smallestscale(picture), std::max(upto, readable_));
    if (whole >= readable) {
        const QPointF centre = area.center();
        offset_ = centre * scale_ - QPointF(size_.width() / 2, size_.height() / 2);
        if (!all)
            endbetweenrows(picture, area, upto, readable);
    }
    if (whole >= readable)
        return;
    // Too large to read whole: the current node with its parent and
    // children in the middle, above the line that says how to reach the
    // rest; whole rows wrapped to the view's width keep their middle in
    // its middle.
    const QRectF middle = scene.marked ? core(picture) : area;
    QPointF centre = middle.center();
    if (scene.rows && area.width() * scale_ <= size_.width())
        centre.setX(area.center().x());
    const double above = scene.marked ? size_.height() - hintband_ : size_.height();
    offset_ = centre * scale_ - QPointF(size_.width() / 2, above / 2);
    // Lower still, the children kept over the band and the parent cut.
    if (scene.marked && !scene.rows && middle.height() * scale_ > above)
        offset_.setY((middle.bottom() + borderroom) * scale_ - above);
}

// From the area's top down, the view's foot moved off a row it would cut:
// below it, the row whole at a smaller scale that is still readable, else
// above it at a larger one where the width allows.
void Viewport::endbetweenrows(const Picture& picture, QRectF area, double upto, double readable)
{
    offset_.setY(area.top() * scale_);
    const double foot = area.top() + size_.height() / scale_;
    const tree::Scene& scene = picture.scene();
    for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i) {
        const QRectF box = picture.layout().noderect(scene, i).adjusted(0, -borderroom, 0, borderroom);
        if (box.top() >= foot || box.bottom() <= foot)
            continue;
        for (const double edge : {box.bottom(), box.top()}) {
            const double scale = size_.height() / (edge - area.top());
            if (scale >= readable && scale <= upto && area.width() * scale <= size_.width()) {
                scale_ = scale;
                offset_ = QPointF(area.center().x() * scale_ - size_.width() / 2, area.top() * scale_);
                return;
            }
        }
        // Neither: the row moved out of view below the foot, where what
        // must be shown stays in view above it.
        const double at = offset_.y();
        offset_.setY(box.top() * scale_ - size_.height());
        if (!whole(picture))
            offset_.setY(at);
        return; // the whole row shares the box's height
    }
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
    const QRectF area = downto(picture, wantbelow);
    const bool fits = !scene.rows && area.width() * scale_ <= size_.width() && area.height() * scale_ <= size_.height();
    const QPointF centre = fits ? area.center() : node.center();
    offset_ = centre * scale_ - QPointF(size_.width() / 2, size_.height() / 2);
}

bool Viewport::whole(const Picture& picture) const
{
    const double margin = picture.layout().margin();
    return shown().contains(downto(picture, mustbelow).adjusted(margin, margin, -margin, -margin));
}

void Viewport::zoom(const Picture& picture, double factor, QPointF around)
{
    moved_ = true;
    const double next = std::clamp(scale_ * factor, smallestscale(picture), std::max(largest, readable_));
    const QPointF at = (around + offset_) / scale_; // the picture point under `around`
    scale_ = next;
    offset_ = at * scale_ - around;
}

void Viewport::pan(QPointF delta)
{
    moved_ = true;
    offset_ -= delta;
}
