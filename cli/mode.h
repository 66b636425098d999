#pragma once

#include "bigtree.h"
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
    bool plain() const { return !info && !unbounded && order == cw::Order::cw && !approx && !simplest && !bits; }
    // Whether a result is a rank or a fraction alone, which the batch
    // writes for many items at once, in any order and width.
    bool batched() const { return !info && !approx && !simplest && !bits && !json; }
    // The longest item the mode reads; a longer one is refused unread.
    std::size_t maxitem() const { return unbounded ? unboundeditem : defaultitem; }
    static constexpr std::size_t defaultitem = 1000;
    static constexpr std::size_t unboundeditem = 42000000;
};

// The depth limit of --unbounded: ranks of up to 10^8 bits (30 MB written
// out), a node's rank or fraction found in a few seconds and a few hundred
// megabytes.
inline constexpr std::uint64_t unboundeddepth = 100000000;

// Every answer --unbounded writes reads back: the longest is the fraction
// with the largest terms at the deepest level, two Fibonacci numbers of
// (depth + 2) * log10 of the golden ratio digits each, and a slash.
static_assert(2 * ((unboundeddepth + 2) * 0.20898764024997873 + 1) + 1 <= Mode::unboundeditem);

} // namespace cli
