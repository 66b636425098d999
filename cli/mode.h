#pragma once

#include "bigtree.h"
#include "orders.h"
#include "tree.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace cli {

// How cwrank converts: the options that change what an item gives.
struct Mode {
    bool info = false;
    bool unbounded = false;
    cw::Order order = cw::Order::cw;
    // --approx: every item is a number whose best fractions are listed, up
    // to the denominator given.
    bool approx = false;
    std::optional<cw::big::Int> maxdenominator;
    // --simplest: every item is a number as typed, or an interval A..B,
    // whose simplest fraction is wanted.
    bool simplest = false;
    // --bits: a node's index in binary follows its answer.
    bool bits = false;
    // --json: a JSON object a line in place of the text, refusals among them.
    bool json = false;

    // Without options cwrank answers as the window does.
    bool plain() const { return !info && !unbounded && cw::entry(order).calkinwilf() && !approx && !simplest && !bits; }
    // Whether a result is a rank or a fraction alone, which the batch
    // writes for many items at once, in any order and width.
    // The L tree, with its 0/1 and its deeper n/1, goes an item at a time.
    bool batched() const { return !info && !approx && !simplest && !bits && !json && cw::entry(order).samerows; }
    // The longest item the mode reads; a longer one is refused unread.
    std::size_t maxitem() const { return unbounded ? unboundeditem : defaultitem; }
    static constexpr std::size_t defaultitem = 1000;
    static constexpr std::size_t unboundeditem = 100000;
};

// The depth limit of --unbounded: ranks of up to a million bits.
inline constexpr std::uint64_t unboundeddepth = 1000000;

} // namespace cli
