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

} // namespace

std::vector<Step> pathsteps(const Scene& scene, cw::Order order)
{
    if (!scene.marked)
        return {};
    std::vector<int> path;
    for (std::optional<int> at = scene.marked; at; at = scene.nodes[std::size_t(*at)].parent)
        path.push_back(*at);
    std::reverse(path.begin(), path.end());
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.order == order; });
    // The brackets are known from the root down only.
    const bool fromroot = scene.hidden == 0;
    Link link {std::nullopt, cw::Side::left, {0, 1}, {1, 0}};
    std::vector<Step> steps;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Node& n = scene.nodes[std::size_t(path[i])];
        if (i > 0) {
            link.parent = scene.nodes[std::size_t(path[i - 1])].fraction;
            link.side = n.side;
            (n.side == cw::Side::left ? link.high : link.low) = *link.parent;
        }
        const bool written = rule != rules.end() && (fromroot || rule->order != cw::Order::sb);
        steps.push_back({path[i], written ? rule->write(n.fraction, link) : std::string()});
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

} // namespace tree
