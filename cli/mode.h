#pragma once

#include "tree.h"

#include <cstddef>
#include <cstdint>

namespace cli {

// How cwrank converts: the options that change what an item gives.
struct Mode {
    bool info = false;
    bool unbounded = false;
    cw::Order order = cw::Order::cw;

    // Without options cwrank answers as the window does, on its fast path.
    bool plain() const { return !info && !unbounded && order == cw::Order::cw; }
    // The longest item the mode reads; a longer one is refused unread.
    std::size_t maxitem() const { return unbounded ? 100000 : 1000; }
};

// The depth limit of --unbounded: ranks of up to a million bits.
inline constexpr std::uint64_t unboundeddepth = 1000000;

} // namespace cli
