#pragma once

#include "ancestry.h"
#include "tree.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where the tree window draws what around a fraction, in one order, in one
// of two ways: its neighbourhood (the path from the root with every
// ancestor, the other child of each ancestor, and three levels below the
// fraction's node; a path longer than maxancestors shows only its lowest
// part), or whole rows (every node of the first rows, the fraction's path
// marked within them). Each node is placed on a grid of slots (x in node
// widths from the root, y in rows), to be scaled by the view. The nodes and
// their ranks come from the engine; this only lays them out, and needs no
// window to do so.
namespace tree {

enum class Kind : std::uint8_t {
    current, // the fraction's node
    reduced, // the node of the reduced fraction, for a fraction with a common factor
    ancestor,
    sibling, // the other child of an ancestor
    descendant,
    member, // a node of the whole rows off the path
    lowest, // in whole rows, the lowest node drawn on the path of a fraction deeper down
};

// A place on the grid: x in node widths from the root, y in rows.
struct Slot {
    double x;
    double y;
};

struct Node {
    cw::Fraction fraction;
    std::uint64_t depth;
    std::optional<cw::Rank> rank; // in the order shown; none below the depth limit
    Kind kind;
    Slot slot;
    int parent; // index of the node drawn above it, -1 for none
};

// What the fraction is, which decides what is marked and what the window's
// state line says: a node (marked as current), a fraction with a common
// factor (its reduced fraction's node marked as reduced), or one with a zero
// term (nothing drawn).
enum class State : std::uint8_t { node, commonfactor, zeroterm };

struct Scene {
    State state = State::zeroterm;
    cw::Fraction shown {}; // the fraction whose node is marked (reduced for a common factor)
    std::vector<Node> nodes;
    int marked = -1; // index of the current or reduced node
    std::uint64_t hidden = 0; // ancestors above the top of the picture
    std::uint64_t depth = 0; // the depth of shown's node
    bool rows = false; // whole rows rather than the neighbourhood
};

inline constexpr std::size_t maxancestors = 80;

// The scene of a fraction in the order; bounded in time and size whatever
// the fraction's depth.
Scene scene(cw::Fraction f, cw::Order order);

// The whole rows 0 to `last` of the order's tree (1 to maxrows), each node's
// index its rank; f's path marked where it lies within them, down to f's
// node or, for a deeper f, to its ancestor on the last row.
inline constexpr int maxrows = 10;
Scene rows(cw::Fraction f, cw::Order order, int last);

} // namespace tree
