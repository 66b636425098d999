#include "ancestry.h"

#include <algorithm>
#include <cassert>

namespace cw {

namespace {

Path sternbrocotpath(Fraction f, std::size_t count);

Neighbours sternbrocotneighbours(Fraction f)
{
    // The bounds f lies between: its parent is the deeper of the two, the
    // one with the larger terms; 0/1 and 1/0, the root's, are no nodes.
    const Between at = sternbrocotbounds(f);
    __extension__ typedef unsigned __int128 Wide; // the sum of two terms
    const auto size = [](Fraction g) { return static_cast<Wide>(g.nom) + g.denom; };
    Neighbours out;
    if (f.nom != 1 || f.denom != 1)
        out.parent = size(at.low) > size(at.high) ? at.low : at.high;
    out.leftchild = mediant(at.low, f);
    out.rightchild = mediant(f, at.high);
    return out;
}

} // namespace

Between sternbrocotbounds(Fraction f)
{
    return sternbrocotpath(f, 0).lowest.back().between;
}

std::optional<Place> child(const Place& place, Side side, Order order)
{
    const Fraction f = place.fraction;
    if (entry(order).keepsbounds()) {
        // Down by the bounds the walk keeps, without finding them again.
        const Between& b = place.between;
        const auto c = side == Side::left ? mediant(b.low, f) : mediant(f, b.high);
        return c ? std::optional(Place {*c, b.down(side)}) : std::nullopt;
    }
    const Neighbours near = neighbours(f, order);
    const auto c = side == Side::left ? near.leftchild : near.rightchild;
    return c ? std::optional(Place {*c, {}}) : std::nullopt;
}

namespace {

// Up from f a parent at a time.
Path climbedpath(Fraction f, Order order, std::size_t count)
{
    Path path {depthin(f, order), {}};
    const std::size_t shown = static_cast<std::size_t>(std::min<std::uint64_t>(count, path.depth)) + 1;
    path.lowest.resize(shown);
    Fraction at = f;
    for (std::size_t i = shown; i-- > 0;) {
        path.lowest[i] = {at, {}};
        if (i > 0)
            at = *neighbours(at, order).parent;
    }
    return path;
}

// Down from the root by the runs of f's continued fraction: the terms a0,
// a1, ... are runs of right, left, ... steps, the last one step short, as
// its last step would be f's own. Whole runs are skipped while the part to
// be kept lies further down.
Path sternbrocotpath(Fraction f, std::size_t count)
{
    Path path {depth(f), {}};
    Between at;
    Fraction rest = f;
    Side side = Side::left; // the first run goes right
    std::uint64_t inrun = 0;
    std::uint64_t remaining = path.depth;
    const auto take = [&](std::uint64_t steps) {
        at = at.run(side, steps);
        inrun -= steps;
        remaining -= steps;
    };
    const auto nextrun = [&] {
        inrun = nextterm(rest);
        side = side == Side::left ? Side::right : Side::left;
    };
    while (remaining > count) {
        if (inrun == 0)
            nextrun();
        else
            take(std::min<std::uint64_t>(inrun, remaining - count));
    }
    path.lowest.push_back({at.node(), at});
    while (remaining > 0) {
        if (inrun == 0) {
            nextrun();
            continue;
        }
        take(1);
        path.lowest.push_back({at.node(), at});
    }
    assert(path.lowest.back().fraction == f);
    return path;
}

} // namespace

Path lowestpath(Fraction f, Order order, std::size_t count)
{
    if (entry(order).sternbrocotshape()) {
        // The Stern-Brocot path's nodes; only that order's walk keeps their bounds.
        Path path = sternbrocotpath(f, count);
        if (!entry(order).keepsbounds())
            for (Place& p : path.lowest)
                p.between = {};
        return path;
    }
    return climbedpath(f, order, count);
}

Neighbours neighbours(Fraction f, Order order)
{
    return nearby(f, order, sternbrocotneighbours);
}

std::optional<Fraction> moveto(Fraction f, Move move, Order order)
{
    if (move == Move::root)
        return fractionatindex(1, order); // L's is 0/1

    const auto reduced = reducein(f, order);
    if (!reduced)
        return std::nullopt;
    const Term common = reduced->factor;
    if (move == Move::parent) {
        // The parent's terms are at most the node's, so the product fits.
        const auto up = neighbours(reduced->fraction, order).parent;
        return up ? std::optional(Fraction {up->nom * common, up->denom * common}) : std::nullopt;
    }
    const auto rank = common > 1 ? std::nullopt : rankin(f, order);
    if (!rank)
        return std::nullopt;
    switch (move) {
    case Move::previous:
        return *rank > 0 ? std::optional(fractionat(*rank - 1, order)) : std::nullopt;
    case Move::next:
        return *rank < maxrank ? std::optional(fractionat(*rank + 1, order)) : std::nullopt;
    case Move::leftchild:
        return neighbours(f, order).leftchild;
    case Move::rightchild:
        return neighbours(f, order).rightchild;
    case Move::parent:
    case Move::root:
        break; // taken above
    }
    return std::nullopt;
}

std::vector<Ranked> ranksaround(Rank rank, Order order, int reach)
{
    assert(rank >= 0 && rank <= maxrank && reach >= 0);
    const Rank first = rank - std::min<Rank>(rank, reach);
    const Rank last = rank + std::min<Rank>(maxrank - rank, reach);
    std::vector<Ranked> out;
    for (Rank r = first; r <= last; ++r) {
        const int depth = 63 - __builtin_clzll(static_cast<std::uint64_t>(r) + 1);
        out.push_back({fractionat(r, order), r, depth});
    }
    return out;
}

Fraction ancestorat(Fraction f, std::uint64_t depth, Order order)
{
    std::uint64_t remaining = depthin(f, order);
    assert(depth <= remaining);
    if (!entry(order).sternbrocotshape() && !entry(order).calkinwilf()) {
        // A parent at a time, but many at once where they take a term down
        // by one (above 1 in AYT and L) or, two at a time, by two (Drib).
        const bool pairs = entry(order).coding == Coding::alternating;
        std::uint64_t up = remaining - depth;
        while (up > 0) {
            if (!pairs && f.nom > f.denom && f.denom != 0) {
                const Term steps = std::min<Term>((f.nom - 1) / f.denom, up);
                if (steps > 1) {
                    f.nom -= (steps - 1) * f.denom;
                    up -= steps - 1;
                }
            }
            if (pairs && up >= 2 && f.nom != 0 && f.denom != 0) {
                Term& larger = f.nom > f.denom ? f.nom : f.denom;
                const Term smaller = f.nom > f.denom ? f.denom : f.nom;
                const Term twice = std::min<Term>((larger - smaller - 1) / (2 * smaller), up / 2);
                larger -= 2 * twice * smaller;
                up -= 2 * twice;
                if (up == 0)
                    break;
            }
            f = *neighbours(f, order).parent;
            --up;
        }
        return f;
    }
    if (entry(order).calkinwilf()) {
        // Up a run at a time: from a/b with a > b the parents are (a - b)/b,
        // (a - 2b)/b, ... while the numerator stays above b; the same to the
        // left with the terms' roles swapped.
        std::uint64_t up = remaining - depth;
        while (up > 0) {
            Term& larger = f.nom > f.denom ? f.nom : f.denom;
            const Term smaller = f.nom > f.denom ? f.denom : f.nom;
            const Term steps = std::min<Term>((larger - 1) / smaller, up);
            larger -= steps * smaller;
            up -= steps;
        }
        return f;
    }
    // Down from the root by the runs of f's continued fraction; the target
    // lies above f, so the last run's missing step never matters.
    Between at;
    Side side = Side::left; // the first run goes right
    std::uint64_t down = depth;
    while (down > 0) {
        side = side == Side::left ? Side::right : Side::left;
        const Term steps = std::min<Term>(nextterm(f), down);
        at = at.run(side, steps);
        down -= steps;
    }
    return at.node();
}

} // namespace cw
