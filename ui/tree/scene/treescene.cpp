#include "treescene.h"

#include <algorithm>

namespace tree {

namespace {

// Each step down goes this far aside, in node widths, the other child as
// far the other way, so each row holds the path's node and its sibling.
constexpr double aside = 0.6;
// The spread of the first level below the node; each next level has half.
constexpr double firstspread = 2.2;
constexpr int levelsbelow = 3;

} // namespace

Scene scene(cw::Fraction f, cw::Order order)
{
    Scene s;
    const auto reduced = cw::reduce(f);
    if (!reduced)
        return s;
    s.state = reduced->factor > 1 ? State::commonfactor : State::node;
    s.shown = reduced->fraction;

    const cw::Path path = cw::lowestpath(s.shown, order, maxancestors);
    s.depth = path.depth;
    s.hidden = path.depth + 1 - path.lowest.size();
    const auto add = [&](const cw::Place& place, std::uint64_t depth, Kind kind, Slot slot, int parent) {
        const auto rank = depth <= cw::maxdepth ? cw::rankin(place.fraction, order) : std::nullopt;
        s.nodes.push_back({place.fraction, depth, rank, kind, slot, parent});
        return static_cast<int>(s.nodes.size()) - 1;
    };
    std::uint64_t depth = s.hidden;
    int above = -1;
    double x = 0;
    for (std::size_t row = 0; row < path.lowest.size(); ++row, ++depth) {
        const cw::Place& place = path.lowest[row];
        const bool last = row + 1 == path.lowest.size();
        if (row > 0) {
            const cw::Place& up = path.lowest[row - 1];
            const auto left = cw::child(up, cw::Side::left, order);
            const bool isleft = left && left->fraction == place.fraction;
            const auto other = isleft ? cw::child(up, cw::Side::right, order) : left;
            if (other)
                add(*other, depth, Kind::sibling, {x + (isleft ? aside : -aside), double(row)}, above);
            x += isleft ? -aside : aside;
        }
        const Kind kind = !last ? Kind::ancestor : s.state == State::node ? Kind::current : Kind::reduced;
        above = add(place, depth, kind, {x, double(row)}, above);
    }
    s.marked = above;

    // The levels below, each node's children at half its own spread.
    struct Below {
        cw::Place place;
        int index;
        double x;
    };
    std::vector<Below> level {{path.lowest.back(), s.marked, x}};
    double spread = firstspread;
    for (int generation = 1; generation <= levelsbelow; ++generation, spread /= 2) {
        std::vector<Below> next;
        const double row = double(path.lowest.size() - 1 + generation);
        for (const auto& b : level) {
            for (const auto side : {cw::Side::left, cw::Side::right}) {
                const auto c = cw::child(b.place, side, order);
                if (!c)
                    continue;
                const double at = b.x + (side == cw::Side::left ? -spread : spread);
                next.push_back({*c, add(*c, depth, Kind::descendant, {at, row}, b.index), at});
            }
        }
        level = std::move(next);
        ++depth;
    }
    return s;
}

Scene rows(cw::Fraction f, cw::Order order, int last)
{
    Scene s;
    s.rows = true;
    const auto all = cw::firstrows(last, order);
    s.nodes.reserve(all.size());
    // Each row spread over the width of the last, whose nodes are one slot apart.
    const double width = double(std::uint64_t {1} << last);
    std::size_t first = 0; // index of the first node of the current row
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& n = all[i];
        if (i > 0 && n.depth != all[i - 1].depth)
            first = i;
        const double apart = double(std::uint64_t {1} << (last - n.depth));
        const double x = (double(i - first) + 0.5) * apart - width / 2;
        s.nodes.push_back(
            {n.fraction, std::uint64_t(n.depth), cw::Rank(i), Kind::member, {x, double(n.depth)}, n.parent});
    }
    const auto reduced = cw::reduce(f);
    if (!reduced)
        return s;
    s.state = reduced->factor > 1 ? State::commonfactor : State::node;
    s.shown = reduced->fraction;
    s.depth = cw::depth(s.shown);
    // The path's lowest node within the rows, and the rest of it up from there.
    const std::uint64_t lowest = std::min<std::uint64_t>(s.depth, std::uint64_t(last));
    const cw::Fraction bottom = cw::ancestorat(s.shown, lowest, order);
    s.marked = int(*cw::rankin(bottom, order));
    s.nodes[std::size_t(s.marked)].kind = lowest < s.depth ? Kind::lowest
        : s.state == State::node                           ? Kind::current
                                                           : Kind::reduced;
    for (int up = s.nodes[std::size_t(s.marked)].parent; up >= 0; up = s.nodes[std::size_t(up)].parent)
        s.nodes[std::size_t(up)].kind = Kind::ancestor;
    return s;
}

} // namespace tree
