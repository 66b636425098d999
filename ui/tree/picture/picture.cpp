/*
 * Holds a tree scene with its layout and the marks laid over it, and works out where these go.
 * setscene() builds the layout the other methods measure with. Those that take a scene can be
 * asked about one other than scene_, such as the one wrapped() returns. Edge rules and descent
 * labels give way to node boxes: each tries two places and is left out where neither is clear.
 */
#include "picture.h"

#include <algorithm>

namespace {

// The descent's steps in the order of their terms, to be looked up for each
// drawn node of 2,047 among as many as a thousand.
bool before(const DescentMark& a, const DescentMark& b)
{
    return std::pair(a.node.nom, a.node.denom) < std::pair(b.node.nom, b.node.denom);
}

} // namespace

void Picture::setscene(tree::Scene scene, bool ranks, const QFont& font, bool lesson)
{
    // Measured first, as the move on the next line gives up the contents of scene.
    layout_ = PictureLayout(font, scene, ranks, lesson);
    given_ = std::move(scene);
    scene_ = given_;
}

void Picture::setdescent(std::vector<DescentMark> steps)
{
    std::sort(steps.begin(), steps.end(), before);
    descent_ = std::move(steps);
}

bool Picture::ringed(const tree::Scene& scene, int node) const
{
    if (!marksshown_)
        return false;
    const cw::Fraction f = scene.nodes[static_cast<std::size_t>(node)].fraction;
    return std::find(rings_.begin(), rings_.end(), f) != rings_.end();
}

bool Picture::hidden(const tree::Scene& scene, int node) const
{
    return hidden_ && hidden_->hidden(scene.nodes[static_cast<std::size_t>(node)].fraction);
}

QRectF Picture::bounds() const
{
    const QRectF all = layout_.bounds(scene_);
    const QRectF rule = rulesarea(scene_);
    if (rule.isEmpty())
        return all;
    const double m = layout_.margin();
    return all.united(rule.adjusted(-m, -m, m, m));
}

// A binary search, so descent_ has to stay sorted by before(), as setdescent() leaves it; the
// key's empty text plays no part, since before() compares terms only.
std::optional<QString> Picture::descentat(const tree::Scene& scene, int node) const
{
    if (!marksshown_)
        return std::nullopt;
    const DescentMark key {scene.nodes[static_cast<std::size_t>(node)].fraction, {}};
    const auto step = std::lower_bound(descent_.begin(), descent_.end(), key, before);
    return step == descent_.end() || step->node != key.node ? std::nullopt : std::optional(step->between);
}

// Gives one place per rule, in the order of rules_; an empty rectangle stands for a rule without a
// place, so indexes keep matching. Earlier rules have precedence, as a later one has to be clear
// of those already placed.
std::vector<QRectF> Picture::ruleplaces(const tree::Scene& scene) const
{
    std::vector<QRectF> places;
    places.reserve(rules_.size());
    const auto clear = [&](QRectF r) {
        if (r.isEmpty())
            return false;
        for (const QRectF& other : places)
            if (other.intersects(r))
                return false;
        for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
            if (layout_.noderect(scene, i).intersects(r))
                return false;
        return true;
    };
    for (const EdgeRule& rule : rules_) {
        if (rule.node >= static_cast<int>(scene.nodes.size())) { // given for a scene not yet shown
            places.emplace_back();
            continue;
        }
        QRectF place = layout_.rulerect(scene, rule.node, rule.text);
        if (!clear(place))
            place = layout_.rulerect(scene, rule.node, rule.text, false);
        places.push_back(clear(place) ? place : QRectF());
    }
    return places;
}

QRectF Picture::rulesarea(const tree::Scene& scene) const
{
    QRectF all;
    for (const QRectF& r : ruleplaces(scene))
        all = all.united(r);
    return all;
}

QRectF Picture::descentlabel(const tree::Scene& scene, int node) const
{
    const QString text = descentat(scene, node).value_or(QString());
    const auto clear = [&](QRectF label) {
        for (int i = 0; i < static_cast<int>(scene.nodes.size()); ++i)
            if (layout_.noderect(scene, i).intersects(label))
                return false;
        return !label.isEmpty();
    };
    // Away from its sibling, else on the other side; where neither is
    // clear of every box, left out.
    for (const cw::Side side : {cw::Side::left, cw::Side::right})
        if (const QRectF label = layout_.labelrect(scene, node, text, side == cw::Side::left); clear(label))
            return label;
    return {};
}

bool Picture::readable(double scale) const
{
    // The 0.01 absorbs rounding, so a font scaled to just the floor passes. The font has to be
    // sized in pixels: pixelSize() is -1 for one sized in points.
    return layout_.font().pixelSize() * scale >= floor_ - 0.01;
}

tree::Scene Picture::wrapped(double width, double scale) const
{
    return tree::wrap(given_, layout_.columnsfor(width / scale));
}
