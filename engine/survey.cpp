#include "survey.h"

#include <algorithm>
#include <cassert>

namespace cw {

namespace {

// In every order the children of the node of index i have the indexes 2i
// and 2i + 1, and a rank is its index less one while the depth is within
// the limit; so the ranks of every drawn node follow from one.
std::optional<std::uint64_t> childindex(std::optional<std::uint64_t> index, Side side, std::uint64_t depth)
{
    if (!index || depth > maxdepth)
        return std::nullopt;
    return *index * 2 + (side == Side::right ? 1 : 0);
}

std::optional<Rank> rankof(std::optional<std::uint64_t> index)
{
    return index ? std::optional(static_cast<Rank>(*index - 1)) : std::nullopt;
}

Side opposite(Side side)
{
    return side == Side::left ? Side::right : Side::left;
}

// The index of the neighbourhood's top node: the root's, or, for a path
// cut above, the one node whose rank is looked up.
std::optional<std::uint64_t> topindex(const Place& top, std::uint64_t depth, Order order)
{
    if (depth == 0)
        return 1;
    if (depth > maxdepth)
        return std::nullopt;
    return static_cast<std::uint64_t>(*rankin(top.fraction, order)) + 1;
}

class Neighbourhood {
public:
    explicit Neighbourhood(Survey& s)
        : s_(s)
    {
    }

    // Draws the neighbourhood of shown, and describes shown from the same
    // walk: its rank from the index, its neighbours from the path.
    void draw(Fraction shown)
    {
        const Path path = lowestpath(shown, s_.order, maxancestors);
        s_.hidden = path.depth + 1 - path.lowest.size();
        depth_ = s_.hidden;
        index_ = topindex(path.lowest.front(), depth_, s_.order);
        drawpath(path);
        const Place& place = path.lowest.back();
        Neighbours near;
        if (path.lowest.size() > 1)
            near.parent = path.lowest[path.lowest.size() - 2].fraction;
        if (const auto left = child(place, Side::left, s_.order))
            near.leftchild = left->fraction;
        if (const auto right = child(place, Side::right, s_.order))
            near.rightchild = right->fraction;
        s_.description = describe(shown, s_.order, rankof(index_), near);
        drawbelow(place);
    }

private:
    std::size_t add(const Place& place, Relation relation, std::optional<std::size_t> parent, Side side,
        std::optional<std::uint64_t> index)
    {
        s_.nodes.push_back({place.fraction, depth_, rankof(index), relation, parent, side});
        return s_.nodes.size() - 1;
    }

    // Each ancestor's other child goes before the next node on the path.
    void drawpath(const Path& path)
    {
        std::optional<std::size_t> above;
        for (std::size_t row = 0; row < path.lowest.size(); ++row, ++depth_) {
            const Place& place = path.lowest[row];
            Side side = Side::left;
            if (row > 0) {
                const Place& up = path.lowest[row - 1];
                const auto left = child(up, Side::left, s_.order);
                side = left && left->fraction == place.fraction ? Side::left : Side::right;
                const auto other = side == Side::left ? child(up, Side::right, s_.order) : left;
                if (other)
                    add(*other, Relation::sibling, above, opposite(side), childindex(index_, opposite(side), depth_));
                index_ = childindex(index_, side, depth_);
            }
            const bool last = row + 1 == path.lowest.size();
            above = add(place, last ? Relation::shown : Relation::ancestor, above, side, index_);
        }
        s_.marked = above;
    }

    void drawbelow(const Place& shown)
    {
        struct Below {
            Place place;
            std::size_t at;
            std::optional<std::uint64_t> index;
        };
        std::vector<Below> level {{shown, *s_.marked, index_}};
        for (int generation = 1; generation <= levelsbelow; ++generation, ++depth_) {
            std::vector<Below> next;
            for (const auto& b : level)
                for (const auto side : {Side::left, Side::right}) {
                    const auto c = child(b.place, side, s_.order);
                    if (!c)
                        continue;
                    const auto index = childindex(b.index, side, depth_);
                    next.push_back({*c, add(*c, Relation::descendant, b.at, side, index), index});
                }
            level = std::move(next);
        }
    }

    Survey& s_;
    std::uint64_t depth_ = 0;
    std::optional<std::uint64_t> index_;
};

// Row after row, each node's children in turn: rank r at index r, its
// parent at (r + 1) / 2 - 1.
void drawrows(Survey& s, int last)
{
    s.nodes.reserve((std::size_t {2} << last) - 1);
    const Place root {fractionatindex(1, s.order), {}};
    s.nodes.push_back({root.fraction, 0, Rank(0), Relation::member, std::nullopt, Side::left});
    std::vector<Place> row {root};
    std::vector<Place> next;
    for (int depth = 1; depth <= last; ++depth) {
        next.clear();
        next.reserve(row.size() * 2);
        const std::size_t above = s.nodes.size() - row.size();
        for (std::size_t i = 0; i < row.size(); ++i)
            for (const auto side : {Side::left, Side::right}) {
                next.push_back(*child(row[i], side, s.order)); // terms within rows this shallow always fit
                const Rank rank = Rank(s.nodes.size());
                s.nodes.push_back(
                    {next.back().fraction, std::uint64_t(depth), rank, Relation::member, above + i, side});
            }
        std::swap(row, next);
    }
    if (!s.description)
        return;
    // The path's lowest node within the rows, and the rest of it up from there.
    const std::uint64_t depth = s.description->depth;
    const std::uint64_t lowest = std::min<std::uint64_t>(depth, std::uint64_t(last));
    const Rank bottom = s.description->rank
        ? static_cast<Rank>(((static_cast<std::uint64_t>(*s.description->rank) + 1) >> (depth - lowest)) - 1)
        : *rankin(ancestorat(s.reduced->fraction, lowest, s.order), s.order);
    s.marked = static_cast<std::size_t>(bottom);
    s.nodes[*s.marked].relation = lowest < depth ? Relation::lowest : Relation::shown;
    for (auto up = s.nodes[*s.marked].parent; up; up = s.nodes[*up].parent)
        s.nodes[*up].relation = Relation::ancestor;
}

IndexBits indexbits(const Description& d)
{
    const auto index = d.rank ? std::optional(static_cast<std::uint64_t>(*d.rank) + 1) : std::nullopt;
    return {pathruns(d.continuedfraction, d.order), d.depth, index};
}

} // namespace

Survey survey(Fraction f, Order order, Sight sight)
{
    assert(!sight.lastrow || (*sight.lastrow >= 1 && *sight.lastrow <= lastdrawnrow));
    Survey s {f, order, sight, reducein(f, order), std::nullopt, {}, std::nullopt, 0, {}, std::nullopt, std::nullopt};
    if (sight.lastrow) {
        if (s.reduced)
            s.description = describe(s.reduced->fraction, order);
        drawrows(s, *sight.lastrow);
    } else if (s.reduced) {
        Neighbourhood(s).draw(s.reduced->fraction);
    }
    if (s.reduced && s.reduced->factor == 1 && s.description->rank)
        s.around = ranksaround(*s.description->rank, order, reach);
    if (s.reduced && !entry(order).calkinwilf() && s.description->rank && s.reduced->fraction.nom != 0)
        s.calkinwilfrank = rankin(s.reduced->fraction, Order::cw);
    if (s.description)
        s.bits = indexbits(*s.description);
    return s;
}

} // namespace cw
