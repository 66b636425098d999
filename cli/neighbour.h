#pragma once

#include "item.h"
#include "mode.h"

// --next and --prev: an item's answer moved to the node after or before it
// in the mode's order, one more or one less on its index, at any depth the
// mode reaches.
namespace cli {

// The item with its node in place of the rank's or the fraction's own when
// the mode steps; a refusal when there is no such node within the mode's
// depth (before 1/1, after the last node of the deepest row). Any other item
// as it was.
Item stepped(Item item, const Mode& mode);

// Whether an item of the kind names one node of the tree: a rank, a
// fraction, a path or bits.
bool namesnode(Item::Kind kind);

// Whether an answered node is written as its rank: for an item that was a
// fraction, unless the mode steps, which always gives the fraction.
bool answeredbyrank(const Item& item, const Mode& mode);

} // namespace cli
