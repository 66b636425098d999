#pragma once

#include "treescene.h"

#include <cstdint>
#include <string>
#include <vector>

// A lesson that builds the tree in front of a class, a step at a time:
// along the path from the root to the current node a node a step, or from
// the root down a whole row a step, each new node worked out by the rule of
// the order with its numbers filled in. It cuts a scene down and writes the
// rules; it draws nothing.
namespace tree {

// What a step adds: the next node of the path, or the next row.
enum class By : std::uint8_t { path, row };

struct Step {
    int node; // in the whole scene
    // How the node follows from the one above: "3/8 = 3/(3+5)" in the
    // Calkin-Wilf order, the mediant of the two fractions that bracket it
    // from 0/1 and 1/0 on, "5/8 = (3+2)/(5+3)", in the Stern-Brocot order;
    // empty for the Calkin-Wilf root, for an order without a rule written
    // out, and in the Stern-Brocot order where the path's top is not drawn.
    std::string rule;
};

// The steps of a scene's path from its top node down to its marked one;
// none without a marked node.
std::vector<Step> pathsteps(const Scene& scene, cw::Order order);

// The scene cut to the nodes of steps 0 to `last`, in their places, the
// last one marked as the current node, the others as its ancestors.
Scene upto(const Scene& scene, const std::vector<Step>& steps, std::size_t last);

// Every node of whole rows with its rule, row by row: step r holds the
// nodes of row r in the order shown, each with its rule as a path's step
// writes it. None for a scene of a neighbourhood.
std::vector<std::vector<Step>> rowsteps(const Scene& rows, cw::Order order);

// Whole rows cut to rows 0 to `last` (held to the last row drawn), in
// their places and kinds. Where the marked node lies deeper, the path's
// node in row `last` is marked instead, as the lowest drawn on the path.
Scene rowsupto(const Scene& rows, std::size_t last);

} // namespace tree
