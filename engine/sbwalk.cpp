#include "sbwalk.h"

#include <cassert>

namespace cw {

SternBrocotWalk::SternBrocotWalk(Rank rank)
    : index_(static_cast<std::uint64_t>(rank) + 1)
    , depth_(63 - __builtin_clzll(index_))
{
    assert(rank >= 0 && rank <= maxrank);
    levels_[0] = {{0, 1}, {1, 0}};
    for (int level = 1; level <= depth_; ++level) {
        const Fraction mid = mediant(level - 1);
        const Bounds& up = levels_[static_cast<std::size_t>(level - 1)];
        const bool right = (index_ >> (depth_ - level)) & 1;
        levels_[static_cast<std::size_t>(level)] = right ? Bounds {mid, up.high} : Bounds {up.low, mid};
    }
}

void SternBrocotWalk::descendleft(int from)
{
    for (int level = from + 1; level <= depth_; ++level) {
        const auto& up = levels_[static_cast<std::size_t>(level - 1)];
        levels_[static_cast<std::size_t>(level)] = {up.low, mediant(level - 1)};
    }
}

void SternBrocotWalk::next()
{
    assert(index_ < static_cast<std::uint64_t>(maxrank) + 1);
    const int rights = __builtin_ctzll(~index_); // right steps at the bottom of the path
    ++index_;
    if (rights >= depth_) { // the row's last node (the leading one counts too): the next row's first
        ++depth_;
        descendleft(0);
        return;
    }
    // The node `rights` levels up was a left child: its sibling, then left.
    const int level = depth_ - rights;
    const auto& up = levels_[static_cast<std::size_t>(level - 1)];
    levels_[static_cast<std::size_t>(level)] = {mediant(level - 1), up.high};
    descendleft(level);
}

} // namespace cw
