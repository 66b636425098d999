#include "lesson.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tree {

namespace {

std::string text(cw::Fraction f)
{
    return std::to_string(f.nom) + '/' + std::to_string(f.denom);
}

// What the rule of an order needs of a step: the node above, which side the
// node hangs on, and the two fractions that bracket the node (from 0/1 and
// 1/0 at the root).
struct Link {
    std::optional<cw::Fraction> parent;
    cw::Side side;
    cw::Fraction low;
    cw::Fraction high;
};

std::string calkinwilf(cw::Fraction node, const Link& link)
{
    if (!link.parent)
        return {};
    const auto [a, b] = *link.parent;
    const std::string sum = '(' + std::to_string(a) + '+' + std::to_string(b) + ')';
    return text(node) + " = "
        + (link.side == cw::Side::left ? std::to_string(a) + '/' + sum : sum + '/' + std::to_string(b));
}

std::string sternbrocot(cw::Fraction node, const Link& link)
{
    return text(node) + " = (" + std::to_string(link.low.nom) + '+' + std::to_string(link.high.nom) + ")/("
        + std::to_string(link.low.denom) + '+' + std::to_string(link.high.denom) + ')';
}

struct Rule {
    cw::Order order;
    std::string (*write)(cw::Fraction, const Link&);
};

// An order without an entry has no rule written out.
constexpr std::array rules {Rule {cw::Order::cw, calkinwilf}, Rule {cw::Order::sb, sternbrocot}};

constexpr Link rootlink {std::nullopt, cw::Side::left, {0, 1}, {1, 0}};

// The link of a child of the node whose link is `above`.
Link below(const Link& above, cw::Fraction parent, cw::Side side)
{
    Link link = above;
    link.parent = parent;
    link.side = side;
    (side == cw::Side::left ? link.high : link.low) = parent;
    return link;
}

// Writes a scene's rules: none for an order without one, and none in the
// Stern-Brocot order where the top of the path is not drawn, as its
// brackets are known from the root down only.
class Writer {
public:
    Writer(const Scene& scene, cw::Order order)
        : rule_(std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.order == order; }))
        , written_(rule_ != rules.end() && (scene.hidden == 0 || order != cw::Order::sb))
    {
    }
    std::string operator()(cw::Fraction node, const Link& link) const
    {
        return written_ ? rule_->write(node, link) : std::string();
    }

private:
    const Rule* rule_;
    bool written_;
};

} // namespace

std::vector<Step> pathsteps(const Scene& scene, cw::Order order)
{
    if (!scene.marked)
        return {};
    std::vector<int> path;
    for (std::optional<int> at = scene.marked; at; at = scene.nodes[std::size_t(*at)].parent)
        path.push_back(*at);
    std::reverse(path.begin(), path.end());
    const Writer write(scene, order);
    Link link = rootlink;
    std::vector<Step> steps;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Node& n = scene.nodes[std::size_t(path[i])];
        if (i > 0)
            link = below(link, scene.nodes[std::size_t(path[i - 1])].fraction, n.side);
        steps.push_back({path[i], write(n.fraction, link)});
    }
    return steps;
}

std::vector<std::vector<Step>> rowsteps(const Scene& rows, cw::Order order)
{
    if (!rows.rows)
        return {};
    const Writer write(rows, order);
    // Whole rows list each row after the one above, so a node's parent,
    // and its link, comes before it.
    std::vector<Link> links;
    links.reserve(rows.nodes.size());
    std::vector<std::vector<Step>> steps;
    for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
        const Node& n = rows.nodes[i];
        const std::size_t row = std::size_t(n.depth - rows.hidden);
        links.push_back(n.parent
                ? below(links[std::size_t(*n.parent)], rows.nodes[std::size_t(*n.parent)].fraction, n.side)
                : rootlink);
        steps.resize(std::max(steps.size(), row + 1));
        steps[row].push_back({int(i), write(n.fraction, links.back())});
    }
    return steps;
}

Scene upto(const Scene& scene, const std::vector<Step>& steps, std::size_t last)
{
    Scene cut = scene;
    cut.nodes.clear();
    cut.headings.clear();
    last = std::min(last, steps.size() - 1);
    for (std::size_t i = 0; i <= last; ++i) {
        Node n = scene.nodes[std::size_t(steps[i].node)];
        n.parent = i > 0 ? std::optional(int(i) - 1) : std::nullopt;
        n.kind = i == last ? Kind::current : Kind::ancestor;
        n.listed = false;
        cut.nodes.push_back(n);
    }
    cut.marked = int(last);
    cut.state = State::node;
    cut.shown = cut.nodes.back().fraction;
    cut.depth = cut.nodes.back().depth;
    return cut;
}

Scene rowsupto(const Scene& rows, std::size_t last)
{
    Scene cut = rows;
    cut.headings.clear();
    const auto deeper = [&](const Node& n) { return n.depth - rows.hidden > last; };
    // Whole rows list the rows in turn: the cut keeps the first of them.
    cut.nodes.erase(std::find_if(cut.nodes.begin(), cut.nodes.end(), deeper), cut.nodes.end());
    if (cut.marked && std::size_t(*cut.marked) < cut.nodes.size())
        return cut;
    cut.marked.reset();
    for (std::size_t i = 0; i < cut.nodes.size(); ++i) {
        Node& n = cut.nodes[i];
        if (n.kind == Kind::ancestor && n.depth - rows.hidden == last) {
            n.kind = Kind::lowest;
            cut.marked = int(i);
            cut.shown = n.fraction;
        }
    }
    return cut;
}

} // namespace tree
