#pragma once

#include "treescene.h"

#include <string>
#include <vector>

// A lesson that builds the path from the root to the current node in front
// of a class, a node a step, each new node worked out by the rule of the
// order with its numbers filled in. It cuts a scene down and writes the
// rule; it draws nothing.
namespace tree {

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

} // namespace tree
