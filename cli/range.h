#pragma once

#include "mode.h"
#include "stream.h"

#include <optional>
#include <string>
#include <string_view>

// --range A..B: the fractions of ranks A to B, one a line, in order.
namespace cli {

struct Range {
    std::string first;
    std::string last;
};

// Reads "A..B" with both bounds ranks of the mode and A <= B; nothing for
// any other text.
std::optional<Range> readrange(std::string_view text, const Mode& mode);

// Writes the range. In Calkin-Wilf order each fraction comes from the one
// before it in constant time; in the other order, and with --info, the
// ranks are converted one by one.
void writerange(const Range& range, const Mode& mode, Output& out);

} // namespace cli
