#pragma once

#include "mode.h"
#include "output.h"
#include "simplest.h"

#include <optional>
#include <string>
#include <vector>

// --simplest: the simplest fraction within the interval an item stands for.
namespace cli {

// The terms and the depth only with --info: without them the answer costs
// FLINT's search and one pass over the terms for the rank, none of them kept.
struct SimplestAnswer {
    cw::big::Fraction fraction;
    std::optional<cw::big::Int> rank; // in the mode's order, while within its depth limit
    std::optional<cw::big::Simplest> found; // with --info
};
SimplestAnswer answersimplest(const cw::big::Interval& within, const Mode& mode);

// The Stern-Brocot descent to it a run of equal steps at a time: its
// continued fraction's terms, the last one less, without empty runs.
struct DescentRun {
    char step; // 'R' or 'L'
    cw::big::Int length;
};
std::vector<DescentRun> descentruns(const cw::big::Simplest& found);
// The same as text, "R×3 L×7 R×15"; "-" for the root.
std::string descenttext(const cw::big::Simplest& found);

// The line of an item without its newline: the fraction, its rank ("-"
// past the mode's depth limit) and the interval as "lo..hi"; with --info
// ", depth 25, descent R×3 L×7 R×15" after them.
void writesimplest(const cw::big::Interval& within, const Mode& mode, Output& out);

} // namespace cli
