#pragma once

#include "tree.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the tree window draws around a fraction, in one order: the path from
// the root with every ancestor, the other child of each ancestor, and three
// levels below the fraction's node; each node placed on a grid of slots
// (x in node widths from the root, y in rows), to be scaled by the view.
// A path longer than maxancestors shows only its lowest part.
namespace tree {

enum class Kind : std::uint8_t {
    current, // the fraction's node
    reduced, // the node of the reduced fraction, for a fraction with a common factor
    ancestor,
    sibling, // the other child of an ancestor
    descendant,
};

struct Node {
    cw::Fraction fraction;
    std::uint64_t depth;
    std::optional<cw::Rank> rank; // in the order shown; none below depth 62
    Kind kind;
    QPointF slot; // x in node widths, y in rows
    int parent; // index of the node drawn above it, -1 for none
};

// Why there is no node, or what the one line under the picture says.
enum class State : std::uint8_t { node, commonfactor, zeroterm };

struct Scene {
    State state = State::zeroterm;
    cw::Fraction shown {}; // the fraction whose node is marked (reduced for a common factor)
    std::vector<Node> nodes;
    int marked = -1; // index of the current or reduced node
    std::uint64_t hidden = 0; // ancestors above the top of the picture
};

inline constexpr std::size_t maxancestors = 80;

// The scene of nom/denom in the order.
Scene scene(cw::Fraction f, cw::Order order);

// The rank of a node in the order, if it is within the depth limit.
std::optional<cw::Rank> rankin(cw::Fraction f, cw::Order order);

// Parent and children of a node in the order; nothing where there is none or
// a term would not fit.
struct Neighbours {
    std::optional<cw::Fraction> parent;
    std::optional<cw::Fraction> leftchild;
    std::optional<cw::Fraction> rightchild;
};
Neighbours neighbours(cw::Fraction f, cw::Order order);

// The description of a node as cwrank --info gives it, in the order.
QString info(cw::Fraction f, cw::Order order);

} // namespace tree
