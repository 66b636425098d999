#pragma once

#include "bigtree.h"
#include "terms.h"

#include <cstdint>
#include <optional>

// The best rational approximations of a positive rational x, found by
// walking down the Stern-Brocot tree towards x. Pure arithmetic on GMP
// numbers; the continued fraction of x comes from FLINT a chunk of terms at
// a time, as the walk needs it.
namespace cw::big {

struct Approximation {
    Fraction fraction; // 0/1 (not in the trees) or a node on x's path
    Int depth; // the node's depth; meaningless for 0/1
    std::optional<Int> sbindex; // its Stern-Brocot index, while depth <= maxdepth
};

// Lists, by increasing denominator, first the whole number nearest x (the
// smaller one when x lies halfway), then every fraction that is closer to x
// than every fraction with a smaller denominator; the last is x itself.
// These are the nodes on x's path where a run of equal steps has passed its
// middle: a node in the first half of a run is farther from x than the node
// the run started from, so the walk skips that half in one multiplication.
class BestApproximations {
public:
    // x: nom and denom at least 1 (not necessarily in lowest terms).
    // maxdepth: the deepest node whose index is worked out.
    BestApproximations(const Fraction& x, std::uint64_t maxdepth);

    // The next approximation; nothing after x.
    std::optional<Approximation> next();

private:
    Approximation start();
    bool nextrun(); // false when x's continued fraction has ended
    bool nextterm(Int& term); // the lookahead first
    std::optional<Int> indexat(const Int& steps) const;

    Fraction x_;
    std::uint64_t maxdepth_;
    Terms terms_; // x's continued fraction
    std::optional<Int> lookahead_; // a term read ahead, not yet walked
    bool started_ = false;
    bool ended_ = false;
    // The run of equal steps being walked: candidates prev + j * last for j
    // up to term, at depth runstart + j - 1.
    Fraction prev_ {1, 0}, last_ {0, 1};
    Int term_ = 0, j_ = 1;
    Fraction candidate_;
    Int runstart_ = 0; // the depth of the run's first node
    std::optional<Int> runindex_; // the Stern-Brocot index of that node
    bool rightrun_ = true; // the run's steps: right (x above) or left; a0's run first
    Int bestdistance_, bestdenom_; // |p/q - x| = bestdistance / (bestdenom * x.denom)
};

} // namespace cw::big
