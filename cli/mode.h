#pragma once

#include "bigtree.h"
#include "description.h"
#include "farey.h"
#include "orders.h"
#include "tree.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace cli {

// Which of a number's best fractions --approx writes: all of them, the
// convergents only (--convergents) or the last (--last).
enum class ApproxPick : std::uint8_t { all, convergents, last };

// --next and --prev: each item's answer is the node after or before it.
enum class Step : std::uint8_t { none, next, prev };

// How cwrank converts: the options that change what an item gives.
struct Mode {
    bool info = false;
    bool unbounded = false;
    cw::Order order = cw::Order::cw;
    // --approx: every item is a number whose best fractions are listed, up
    // to the denominator given.
    bool approx = false;
    std::optional<cw::big::Int> maxdenominator;
    ApproxPick rows = ApproxPick::all;
    bool norank = false; // --no-rank: the rows without their ranks
    // --simplest: every item is a number as typed, or an interval A..B,
    // whose simplest fraction is wanted.
    bool simplest = false;
    Step step = Step::none;
    // --bits: a node's index in binary follows its answer.
    bool bits = false;
    // --json: a JSON object a line in place of the text, refusals among them.
    bool json = false;
    // --farey N: items are the terms and ranks of F_N, whose positions this
    // holds (built once, shared by every copy of the mode).
    std::shared_ptr<const cw::farey::Sequence> farey;
    // --count: with --farey, |F_N| is written and no item read.
    bool count = false;
    // The sign in a run of steps ("R×3") in the text; JSON keeps UTF-8's.
    std::string_view runsign = cw::runsign;

    // Without options cwrank answers as the window does.
    bool plain() const
    {
        return !info && !unbounded && cw::entry(order).calkinwilf() && !approx && !simplest && !bits && !farey
            && step == Step::none;
    }
    // Whether a result is a rank or a fraction alone, which the batch
    // writes for many items at once, in any order and width.
    // The L tree, with its 0/1 and its deeper n/1, goes an item at a time.
    bool batched() const
    {
        return !info && !approx && !simplest && !bits && !json && !farey && step == Step::none
            && cw::entry(order).samerows;
    }
    // The bytes of input read at a time, each block a worker's unit. The
    // batch's items cost nanoseconds: a large block pays for its hand-over
    // between threads. The others' cost microseconds and their answers are
    // several times their input: smaller blocks keep what is held per block
    // small and the workers evenly busy to the end.
    std::size_t block() const { return batched() ? 1 << 16 : 1 << 14; }
    // The longest item the mode reads; a longer one is refused unread.
    std::size_t maxitem() const { return unbounded ? unboundeditem : defaultitem; }
    // The longest path or bits item the mode reads: the longest it writes.
    std::size_t maxpath() const { return unbounded ? unboundedpath() : defaultitem; }
    std::size_t unboundedpath() const { return longestpath(std::max(cw::runsign.size(), runsign.size())); }
    static constexpr std::size_t defaultitem = 1000;
    static constexpr std::size_t unboundeditem = 42000000;

    // The longest path or bits text written at the depth limit of
    // --unbounded, with a run sign of sign bytes. Past cw::longestletters
    // steps a path is written a run at a time, a mark, the sign and the
    // count, a blank between runs: at most sign + 3 bytes a step, reached
    // where every run is one step (turns that alternate all the way), less
    // the last blank; the bits add "0b1 " (the --bits text after 0b).
    static constexpr std::size_t longestpath(std::size_t sign);
};

// The depth limit of --unbounded: ranks of up to 10^8 bits (30 MB written
// out), a node's rank or fraction found in a few seconds and a few hundred
// megabytes.
inline constexpr std::uint64_t unboundeddepth = 100000000;

constexpr std::size_t Mode::longestpath(std::size_t sign)
{
    return unboundeddepth * (sign + 3) - 1 + 4;
}

// With × in UTF-8 as cwrank writes it: alternating turns at depth 10^8.
static_assert(Mode::longestpath(cw::runsign.size()) == 500000003);
static_assert(cw::longestletters < unboundeddepth);

// Every answer --unbounded writes reads back: the longest is the fraction
// with the largest terms at the deepest level, two Fibonacci numbers of
// (depth + 2) * log10 of the golden ratio digits each, and a slash.
static_assert(2 * ((unboundeddepth + 2) * 0.20898764024997873 + 1) + 1 <= Mode::unboundeditem);

} // namespace cli
