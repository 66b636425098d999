#pragma once

#include "orders.h"
#include "tree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Walking the tree of any order on 64-bit terms: the nodes on the path to a
// fraction and the neighbours of a node. Everything here takes bounded time
// whatever the depth: a path in a tree of the Stern-Brocot tree's shape is
// walked down a run of equal steps at a time, a run being a term of the
// fraction's continued fraction, and one in any other tree is only climbed
// as far as asked.
namespace cw {

enum class Side : std::uint8_t { left, right };

// The two fractions a Stern-Brocot node lies between: the node is their
// mediant, and its children are its mediants with each. The root lies
// between 0/1 and 1/0. Unchecked sums: on the path to a fraction every term
// of a node and its bounds is at most that fraction's larger term.
struct Between {
    Fraction low {0, 1};
    Fraction high {1, 0};

    Fraction node() const { return {low.nom + high.nom, low.denom + high.denom}; }
    // One step down to a side.
    Between down(Side side) const { return side == Side::left ? Between {low, node()} : Between {node(), high}; }
    // `steps` steps down to the same side: to the right the lower bound moves
    // on by the upper one each step, to the left the other way round.
    Between run(Side side, Term steps) const
    {
        if (side == Side::right)
            return {{low.nom + steps * high.nom, low.denom + steps * high.denom}, high};
        return {low, {high.nom + steps * low.nom, high.denom + steps * low.denom}};
    }
};

// The bounds f's node lies between in the Stern-Brocot tree, 0/1 and 1/0
// for the root: f is their mediant. f in lowest terms with both terms at
// least 1, at any depth; found a run of equal steps at a time, so bounded in
// time whatever the depth.
Between sternbrocotbounds(Fraction f);

// A node as a walk down the order's tree reaches it: its fraction and, in
// the Stern-Brocot order only, the bounds it lies between.
struct Place {
    Fraction fraction {1, 1};
    Between between;
};

// A child of a node in the order's tree; nothing when a term would not fit.
std::optional<Place> child(const Place& place, Side side, Order order);

// The lowest part of the path from the root to f: f's depth, and the last
// min(count, depth) + 1 nodes on the path, the highest first and f's own
// node last. f in lowest terms with both terms at least 1.
struct Path {
    std::uint64_t depth = 0;
    std::vector<Place> lowest;
};
Path lowestpath(Fraction f, Order order, std::size_t count);

// The parent (none for the root) and the children (none where a term would
// not fit) of f's node in the order's tree (see cw::nearby). f in lowest
// terms, both terms at least 1 (or L's 0/1), at any depth.
Neighbours neighbours(Fraction f, Order order);

// The moves of the tree window's keys, one rule in every order, and not the
// main window's (Converter::treestep), which keeps the terms' own steps:
// only nodes move here, so that a move means the same in every tree. From a
// fraction with a zero term nothing moves but to the root. A child move, and
// a step to the previous or next rank of the order, needs a node within the
// depth limit: a fraction deeper down, or with a common factor, has none;
// there is no rank before 0 or after maxrank. The parent of a fraction with
// a common factor is its reduced fraction's parent times the factor, as the
// Calkin-Wilf parent step gives it; a fraction deeper than the limit has its
// parent, so that it can be walked back.
enum class Move : std::uint8_t { parent, leftchild, rightchild, root, previous, next };
std::optional<Fraction> moveto(Fraction f, Move move, Order order);

// The nodes of the ranks around a rank of the order, from rank - reach to
// rank + reach as far as 0 and maxrank allow, in order; each with its depth,
// so that a row's end shows where the depth changes.
struct Ranked {
    Fraction fraction;
    Rank rank;
    int depth;
};
std::vector<Ranked> ranksaround(Rank rank, Order order, int reach);

// f's ancestor at a depth no deeper than f's own, in the order's tree; f in
// lowest terms, both terms at least 1. Taken a run of equal steps at a time,
// so bounded in time whatever the depths.
Fraction ancestorat(Fraction f, std::uint64_t depth, Order order);

} // namespace cw
