#pragma once

#include "bestfractions.h"
#include "bigtree.h"

#include <cstdint>
#include <optional>
#include <vector>

// Single answers about a number's approximations, each in the time of
// taking its continued fraction once, a division a term, where the list of
// BestFractions walks every best fraction on the way: the closest fraction
// under a bound, and the convergents. Pure arithmetic on GMP numbers.
namespace cw::big {

// Of all fractions with a denominator up to maxdenominator (at least 1),
// the closest to x (nom and denom at least 1, in lowest terms), as Python's
// Fraction(x).limit_denominator(maxdenominator) gives it: x itself when its
// denominator is within the bound, else the last convergent within it or the
// semiconvergent past it with the largest denominator within it, whichever
// is closer, the convergent of two as close. 0/1 where that is closest.
Fraction closest(const Fraction& x, const Int& maxdenominator);

// The convergents of x's continued fraction [a0; a1, ...], a0/1 first (0/1
// for x below 1), x itself last, up to the last whose denominator is at most
// maxdenominator when one is given.
std::vector<Fraction> convergents(const Fraction& x, const std::optional<Int>& maxdenominator);

// The row BestFractions would give for f as an approximation of x: its rank
// in the order when f is a node no deeper than maxdepth, its depth, and its
// difference from x.
BestFraction bestfraction(Fraction f, const Fraction& x, std::uint64_t maxdepth, Order order);

} // namespace cw::big
