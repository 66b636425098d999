#pragma once

#include "bigtree.h"
#include "farey.h"
#include "mode.h"
#include "output.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// --range A..B: the fractions of ranks A to B, one a line, in order.
namespace cli {

template <typename Number> struct Bounds {
    Number first;
    Number last;
};
// The window's ranks, or ranks of any depth with --unbounded, or ranks of
// F_N with --farey.
using Range = std::variant<Bounds<cw::Rank>, Bounds<cw::big::Int>, Bounds<cw::farey::Count>>;

// Reads "A..B" with both bounds ranks of the mode and A <= B. For any other
// text, what is wrong with it: "5 is greater than 3", "'x' is not a number",
// a bound beyond the mode's highest rank.
struct RangeText {
    std::optional<Range> range;
    std::string why; // when there is no range
};
RangeText readrange(std::string_view text, const Mode& mode);

// Writes the range. In the Calkin-Wilf order each fraction comes from the
// one before it in constant time, and in the Stern-Brocot order from a walk
// along its row (constant on average), on 64-bit terms as far as the
// window's ranks go and, in the Calkin-Wilf order, on GMP numbers beyond;
// every other order, --info and --json convert the ranks one by one.
void writerange(const Range& range, const Mode& mode, Output& out);

} // namespace cli
