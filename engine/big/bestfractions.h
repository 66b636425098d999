#pragma once

#include "bestapprox.h"
#include "bigtree.h"

#include <cstdint>
#include <optional>
#include <string>

// A number's best fractions as cwrank --approx and the tree window list
// them: one row each, with what both front ends show of it.
namespace cw::big {

struct BestFraction {
    Fraction fraction; // 0/1, which is no node, or a node on x's path
    std::optional<Int> rank; // in the order asked for; none for 0/1 and below maxdepth
    Int depth; // the node's depth; meaningless for 0/1
    std::string difference; // fraction - x, in scientific's form
};

// The best approximations of x (see BestApproximations) by increasing
// denominator, up to and including maxdenominator when one is given. One
// row at a time, as the list without a largest denominator may be as long
// as x's terms are large.
class BestFractions {
public:
    // x: nom and denom at least 1, in lowest terms. maxdepth: the deepest
    // node whose rank is given.
    BestFractions(const Fraction& x, std::optional<Int> maxdenominator, std::uint64_t maxdepth, Order order);

    // The next row; nothing after x or past the largest denominator.
    std::optional<BestFraction> next();

private:
    Fraction x_;
    std::optional<Int> maxdenominator_;
    Order order_;
    BestApproximations list_;
};

} // namespace cw::big
