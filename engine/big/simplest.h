#pragma once

#include "bigtree.h"
#include "reason.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// A number's simplest fraction: the fraction with the smallest denominator
// (then the smallest numerator) among all that the number, as typed, stands
// for. It is the first node of the Stern-Brocot descent that falls inside
// that interval. The descent's runs of equal steps are the terms of
// its continued fraction. FLINT finds the fraction and its terms in
// subquadratic time, so that numbers of any size are quick.
namespace cw::big {

// An interval [lo, hi] with 0 < lo <= hi, both in lowest terms, or with
// openhigh the half-open [lo, hi) with lo < hi.
struct Interval {
    Fraction lo;
    Fraction hi;
    bool openhigh = false;
    friend bool operator==(const Interval&, const Interval&) = default;
};

// An interval read, or why it cannot be, with readexact's reasons.
struct ReadInterval {
    std::optional<Interval> interval;
    Reason reason {Why::notanumber}; // when there is no interval
};

// How a number typed with its digits is read: as every number that rounds
// to it, as people round (a half up), from half a unit of its last digit
// below it to just short of half a unit above ("0.1667" as [0.16665,
// 0.16675), "3" as [2.5, 3.5), "1.5e-3" as [1.45e-3, 1.55e-3)); a fraction
// ("355/113") as itself; "A..B" as [A, B] with A and B read exactly, as
// readexact reads them. Refuses what readexact refuses, with its reasons and
// its digit limit on each number, and an interval whose first end lies above
// its second.
ReadInterval readinterval(std::string_view text, std::size_t maxdigits);

struct Simplest {
    Fraction fraction;
    // Its Stern-Brocot path as runs of equal steps: a0 right steps, a1 left
    // steps, ..., the last run one step short.
    std::vector<Int> continuedfraction;
    Int depth; // the sum of the terms, less one
};

// The simplest fraction within an interval: of all fractions in it, the one
// with the smallest denominator and then the smallest numerator.
Fraction simplestfraction(const Interval& within);
// The same with its terms and depth, which cost as much again as the
// fraction and a number for each term.
Simplest simplest(const Interval& within);

// A node the descent visits, with the open interval its subtree spans: the
// bounds the search has narrowed to on reaching it (0/1 and 1/0 around the
// root); the node is their mediant.
struct DescentStep {
    Fraction node;
    Fraction left;
    Fraction right;
};

// The descent's first maxsteps nodes from the root, the simplest fraction
// last when it is among them: for a picture, so one step a node.
std::vector<DescentStep> descent(const Interval& within, std::size_t maxsteps);

} // namespace cw::big
