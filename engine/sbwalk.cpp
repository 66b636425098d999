#include "sbwalk.h"

#include <cassert>

namespace cw {

SternBrocotWalk::SternBrocotWalk(Rank rank)
    : index_(static_cast<std::uint64_t>(rank) + 1)
    , depth_(63 - __builtin_clzll(index_))
{
    assert(rank >= 0 && rank <= maxrank);
    levels_[0] = {};
    for (int level = 1; level <= depth_; ++level) {
        const bool right = (index_ >> (depth_ - level)) & 1;
        levels_[static_cast<std::size_t>(level)]
            = levels_[static_cast<std::size_t>(level - 1)].down(right ? Side::right : Side::left);
    }
}

void SternBrocotWalk::descendleft(int from)
{
    for (int level = from + 1; level <= depth_; ++level)
        levels_[static_cast<std::size_t>(level)] = levels_[static_cast<std::size_t>(level - 1)].down(Side::left);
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
    levels_[static_cast<std::size_t>(level)] = levels_[static_cast<std::size_t>(level - 1)].down(Side::right);
    descendleft(level);
}

} // namespace cw
