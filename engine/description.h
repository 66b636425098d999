#pragma once

#include "ancestry.h"
#include "runtext.h"
#include "tree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What is known of one node in one order: what cwrank --info writes of it
// and the tree window's line shows, as numbers, so that the text, the JSON
// and the window word the same facts. The tree window's survey describes its
// node once for all its readers; each of cwrank's writers describes the node
// it writes, so that --info --bits describes it twice. The number types are
// the 64-bit ones here and GMP's in bigtree.h.
namespace cw {

template <typename F> struct Neighbour {
    F fraction;
    std::uint64_t depth;
};

template <typename F, typename R> struct DescriptionOf {
    F fraction;
    Order order;
    std::optional<R> rank; // in the order; none past the describer's depth limit
    std::uint64_t depth;
    std::optional<Neighbour<F>> parent; // none for the root
    std::optional<Neighbour<F>> leftchild; // none where a term would not fit
    std::optional<Neighbour<F>> rightchild;
    // a0; a1, ...: the runs of equal steps of the Stern-Brocot path (right,
    // left, ..., the last one step short); the Calkin-Wilf path reversed.
    std::vector<std::uint64_t> continuedfraction;
    // A neighbour past maxdepth carries its depth, as one cwrank would
    // refuse at the window's limits.
    bool markdeep;
};

// A run of equal steps of a path from the root.
struct Run {
    Side side;
    std::uint64_t length;
};

// The path from the root in the order as its runs, first to last, from a
// node's continued fraction as cw::pathsteps reads it: at most two runs a
// term (and two more in the L tree), so a few hundred on 64-bit terms, but
// for Bird's and Drib's paths, a run a step, and none past
// longestalternation steps.
std::vector<Run> pathruns(const std::vector<std::uint64_t>& continuedfraction, Order order);

// Paths down to this depth are written a letter a step; deeper ones a run
// at a time, as "R×7111623404", so that the text stays short.
inline constexpr std::uint64_t longestletters = 1000000;

// On the window's 64-bit terms: the rank within maxdepth, neighbours while
// their terms fit, and for a node within maxdepth the neighbours past it
// marked with their depth. f in lowest terms with both terms at least 1, at
// any depth; bounded time and memory (a few hundred terms at most); only the
// texts below grow with the depth, by the path's letters.
using Description = DescriptionOf<Fraction, Rank>;
Description describe(Fraction f, Order order);
// The same from f's rank in the order (none below maxdepth) and its
// neighbours, where a walk that drew f's path has found them already.
Description describe(Fraction f, Order order, std::optional<Rank> rank, const Neighbours& near);

// "fraction 3/5, rank 9, depth 3, parent 3/2, left child 3/8, right child
// 8/5, path LRL, continued fraction [0; 1, 1, 2]", with "-" for a missing
// rank or neighbour; placetext is the part from ", depth" on.
std::string infotext(const Description& d);
std::string placetext(const Description& d);
// The node's index (rank + 1) in binary, known at any depth but in Bird's
// and Drib's trees past longestletters steps ("1 -"): "1010" for 3/5 in the
// Calkin-Wilf order; see described::bitstext.
std::string bitstext(const Description& d);

} // namespace cw
