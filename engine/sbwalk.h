#pragma once

#include "ancestry.h"

#include <array>
#include <cstdint>

namespace cw {

// The Stern-Brocot tree's fractions in breadth-first order, one after the
// other, within the depth limit. A row of that tree read left to right is
// its fractions in increasing order, so the next fraction is found by
// walking the tree: up past the right steps at the bottom of the path, one
// step right, and down to the left again; on average two steps, whatever
// the depth. Each node on the path keeps the two fractions it lies between
// (its children are their mediants with it), as the walk down by Between
// finds them.
class SternBrocotWalk {
public:
    // Starts at a rank, 0 to maxrank.
    explicit SternBrocotWalk(Rank rank);

    Fraction fraction() const { return levels_[static_cast<std::size_t>(depth_)].node(); }
    // Moves to the next rank; after the last node of a row the first of the
    // next. Not past maxrank.
    void next();

private:
    // Levels below `from` all to the left.
    void descendleft(int from);

    std::uint64_t index_; // rank + 1: the path in its bits below the leading one
    int depth_;
    std::array<Between, maxdepth + 1> levels_; // of the nodes on the path, root first
};

} // namespace cw
