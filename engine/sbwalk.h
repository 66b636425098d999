#pragma once

#include "tree.h"

#include <array>
#include <cstdint>

namespace cw {

// The Stern-Brocot tree's fractions in breadth-first order, one after the
// other, within the depth limit. A row of that tree read left to right is
// its fractions in increasing order, so the next fraction is found by
// walking the tree: up past the right steps at the bottom of the path, one
// step right, and down to the left again; on average two steps, whatever
// the depth. Each node keeps the two fractions it lies between (its
// children are their mediants with it).
class SternBrocotWalk {
public:
    // Starts at a rank, 0 to maxrank.
    explicit SternBrocotWalk(Rank rank);

    Fraction fraction() const { return mediant(depth_); }
    // Moves to the next rank; after the last node of a row the first of the
    // next. Not past maxrank.
    void next();

private:
    struct Bounds {
        Fraction low;
        Fraction high;
    };
    Fraction mediant(int level) const
    {
        const Bounds& b = levels_[static_cast<std::size_t>(level)];
        return {b.low.nom + b.high.nom, b.low.denom + b.high.denom};
    }
    // Levels below `from` all to the left.
    void descendleft(int from);

    std::uint64_t index_; // rank + 1: the path in its bits below the leading one
    int depth_;
    std::array<Bounds, maxdepth + 1> levels_; // of the nodes on the path, root first
};

} // namespace cw
