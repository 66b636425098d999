#pragma once

#include "reason.h"

#include <string>

// A reason in the words cwrank gives after a refusal's message: "depth 63 is
// beyond the limit 62 of the default mode", each number in decimal digits.
namespace cw::big {

// Appends the reason's words, its hint's after them, to out.
void english(const Reason& why, std::string& out);

std::string english(const Reason& why);

} // namespace cw::big
