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

// What the Calkin-Wilf rule needs of a step: the node above (none for the
// root) and which side the node hangs on.
struct Link {
    std::optional<cw::Fraction> parent;
    cw::Side side;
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

// The mediant of the two fractions that bracket the node.
std::string sternbrocot(cw::Fraction node, const Link&)
{
    const cw::Between b = cw::sternbrocotbounds(node);
    return text(node) + " = (" + std::to_string(b.low.nom) + '+' + std::to_string(b.high.nom) + ")/("
        + std::to_string(b.low.denom) + '+' + std::to_string(b.high.denom) + ')';
}

struct Rule {
    cw::Order order;
    std::string (*write)(cw::Fraction, const Link&);
};

// An order without an entry has no rule written out.
constexpr std::array rules {Rule {cw::Order::cw, calkinwilf}, Rule {cw::Order::sb, sternbrocot}};

// A node's link in a scene that lists its parents.
Link linkof(const Scene& scene, const Node& n)
{
    return {n.parent ? std::optional(scene.nodes[std::size_t(*n.parent)].fraction) : std::nullopt, n.side};
}

// Writes a scene's rules: none for an order without one, and none in the
// Stern-Brocot order where the top of the path is not drawn, as the rule
// adds up two of the node's ancestors or the outer 0/1 and 1/0, which the
// class could then not all see.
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
    std::vector<Step> steps;
    for (const int at : path) {
        const Node& n = scene.nodes[std::size_t(at)];
        steps.push_back({at, write(n.fraction, linkof(scene, n))});
    }
    return steps;
}

std::vector<std::vector<Step>> rowsteps(const Scene& rows, cw::Order order)
{
    if (!rows.rows)
        return {};
    const Writer write(rows, order);
    std::vector<std::vector<Step>> steps;
    for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
        const Node& n = rows.nodes[i];
        const std::size_t row = std::size_t(n.depth - rows.hidden);
        steps.resize(std::max(steps.size(), row + 1));
        steps[row].push_back({int(i), write(n.fraction, linkof(rows, n))});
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
