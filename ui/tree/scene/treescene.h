#pragma once

#include "survey.h"
#include "tree.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where the tree window draws what of a survey of its fraction, in one of
// two ways: its neighbourhood (the path from the root with every ancestor,
// the other child of each ancestor, and three levels below the fraction's
// node; a path longer than maxancestors shows only its lowest part), or
// whole rows (every node of the first rows, the fraction's path marked
// within them). Each node is placed on a grid of slots (x in node widths
// from the root, y in rows), to be scaled by the view. The nodes and their
// ranks come from the engine's survey; this only lays them out, and needs
// no window to do so.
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
    std::optional<int> parent; // index of the node drawn above it
    cw::Side side; // which child of its parent it is: the bit of its step, 0 or 1
    bool listed = false; // written in its row's line of fractions, no edge to its parent
    bool folded = false; // its edge crosses a fold: its parent is levels above
};

// Levels of a path left out of a picture: the row they give way to, in
// slots, and how many.
struct Gap {
    double x;
    double y;
    std::uint64_t levels;
};

// The line over a row written as lines of fractions: its row, and the
// first node and number of nodes of the row. Its slot is that of the row's
// first entry, whose box's top it shares.
struct Heading {
    int row;
    int first;
    int count;
    Slot slot;
};

// What the fraction is, which decides what is marked and what the window's
// state line says: a node (marked as current), a fraction with a common
// factor (its reduced fraction's node marked as reduced), or one with a zero
// term (nothing marked).
enum class State : std::uint8_t { node, commonfactor, zeroterm };

struct Scene {
    State state = State::zeroterm;
    cw::Fraction shown {}; // the fraction whose node is marked (reduced for a common factor)
    std::vector<Node> nodes;
    std::optional<int> marked; // index of the current or reduced node
    std::uint64_t hidden = 0; // ancestors above the top of the picture
    std::uint64_t depth = 0; // the depth of shown's node
    bool rows = false; // whole rows rather than the neighbourhood
    std::vector<Heading> headings; // over the rows written as lines, in whole rows
    std::optional<Gap> gap; // where a neighbourhood's path is folded
};

inline constexpr std::size_t maxancestors = cw::maxancestors;
inline constexpr int maxrows = cw::lastdrawnrow;

// The scene of a survey, in the way the survey was asked for: whole rows as
// one tree as wide as its last row.
Scene scene(const cw::Survey& survey);

// Whole rows laid out at most `columns` slots across (at least 1): the
// first rows whose nodes fit across one slot apart as a tree, each deeper
// row under its heading as lines of its fractions in the order shown, at
// most `columns` a line and as even in length as that allows, centred. A
// heading takes half a row. The nodes, their kinds and their order do not
// change; a neighbourhood is returned as it is.
Scene wrap(Scene rows, int columns);

// A neighbourhood with the rows from `top` down, `levels` of them, left out
// and one row of a gap in their place: what hangs below moves up and aside
// under the path's node above the gap, its top nodes' edges to that node.
// Whole rows, or a fold of no level, are returned as they are.
Scene fold(Scene neighbourhood, int top, int levels);

} // namespace tree
