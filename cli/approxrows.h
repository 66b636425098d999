#pragma once

#include "bestfractions.h"
#include "mode.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace cli {

// The rows --approx gives for a number x, as the mode picks them: every
// best fraction (walked one at a time, as that list may be very long), the
// convergents only, or the last alone (the closest within the largest
// denominator, computed without the list). The text and the JSON writers
// both take their rows from here.
class ApproxRows {
public:
    ApproxRows(const cw::big::Fraction& x, const Mode& mode);

    // The next row; nothing after the last.
    std::optional<cw::big::BestFraction> next();

private:
    const cw::big::Fraction& x_;
    std::uint64_t maxdepth_;
    cw::Order order_;
    std::optional<cw::big::BestFractions> all_;
    std::vector<cw::big::Fraction> picked_; // for the convergents or the last
    std::size_t taken_ = 0;
};

} // namespace cli
