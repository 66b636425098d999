#pragma once

#include "ancestry.h"
#include "description.h"
#include "tree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Everything the tree window shows of its current fraction in one order,
// found by one question a change: the reduced fraction and its description,
// the nodes to draw (its neighbourhood, or the first rows with its path
// marked) each with its rank, and the ranks before and after its own. The
// window's picture, strip of ranks and lines only place what is here.
namespace cw {

// How a drawn node stands to the fraction's node.
enum class Relation : std::uint8_t {
    shown, // the node of the reduced fraction
    ancestor, // on the path from the root above it
    sibling, // the other child of an ancestor
    descendant, // up to levelsbelow levels below it
    member, // in whole rows, a node off the path
    lowest, // in whole rows, the lowest node drawn on the path of a fraction deeper down
};

struct DrawnNode {
    Fraction fraction;
    std::uint64_t depth;
    std::optional<Rank> rank; // in the order; none below maxdepth
    Relation relation;
    std::optional<std::size_t> parent; // the node drawn above it; none for the top one
    Side side; // which child of its parent it is; left for the top one
};

// What to draw: the neighbourhood, or whole rows 0 to `lastrow`.
struct Sight {
    std::optional<int> lastrow;
};

// The index (rank + 1) in binary: a 1 for the root, then the path from the
// root a bit a step, 0 for a step to the left child and 1 for a step to the
// right, in every order (its own path); the window writes it a bit a
// column, or a run a column for a long path.
struct IndexBits {
    std::vector<Run> path; // the bits after the root's 1, as runs of equal bits
    std::uint64_t steps = 0; // the path's length, the number of bits after the root's
    std::optional<std::uint64_t> index; // rank + 1; none without a rank
};

// Paths up to this many steps have their bits written one by one.
inline constexpr std::uint64_t longestbits = 64;

struct Survey {
    Fraction asked;
    Order order = Order::cw;
    Sight sight;
    std::optional<Reduced> reduced; // none for a fraction with a zero term
    std::optional<Description> description; // of the reduced fraction
    // In the neighbourhood: the path's lowest part from the top down, each
    // ancestor's other child before it, then the levels below level by
    // level. In whole rows: rank r at index r.
    std::vector<DrawnNode> nodes;
    std::optional<std::size_t> marked; // the shown node, or the lowest one of its path
    std::uint64_t hidden = 0; // ancestors above the top of the neighbourhood
    std::vector<Ranked> around; // the ranks up to `reach` before and after its own
    // The reduced fraction's rank in the Calkin-Wilf order, which the main
    // window counts in, when the survey is of another order; none within
    // the Calkin-Wilf order (the description's rank is that one) or past maxdepth.
    std::optional<Rank> calkinwilfrank;
    std::optional<IndexBits> bits; // of the reduced fraction
};

inline constexpr std::size_t maxancestors = 80; // drawn above the node at most
inline constexpr int levelsbelow = 3;
inline constexpr int reach = 5; // ranks before and after
inline constexpr int lastdrawnrow = 10; // whole rows: 2,047 nodes at most

// The survey of f in the order; f any fraction (a zero term has no node),
// sight.lastrow from 1 to lastdrawnrow. Bounded in time and size whatever
// f's depth, except for the description's path letters (see describe).
Survey survey(Fraction f, Order order, Sight sight);

// The one way the tree window asks its question, so that what it asks per
// change can be counted.
class Surveyor {
public:
    virtual ~Surveyor() = default;
    virtual Survey operator()(Fraction f, Order order, Sight sight) const { return survey(f, order, sight); }
};

} // namespace cw
