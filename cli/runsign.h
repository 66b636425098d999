#pragma once

#include "output.h"

#include <string_view>

namespace cli {

// The sign between a step and its count in a run of a path or a descent
// ("R×3"): × as the character set of the user's locale (LC_CTYPE, LANG)
// writes it, or x where that set has no ×, as under LC_ALL=C.
std::string_view localrunsign();

// text at out, each × in it (as the engine writes it, in UTF-8) as sign.
void appendruns(Output& out, std::string_view text, std::string_view sign);

} // namespace cli
