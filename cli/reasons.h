#pragma once

#include "numbertext.h"

#include <string>
#include <string_view>

// The words cwrank gives after a refusal's message, saying why.
namespace cli {

// The pieces of a reason, one after the other. (Appending, not operator+,
// which GCC 12 warns of wrongly when a piece is a string_view's copy.)
template <typename... Piece> std::string words(const Piece&... pieces)
{
    std::string out;
    out.reserve((std::string_view(pieces).size() + ...));
    (out.append(pieces), ...);
    return out;
}

// After a limit of the default mode, and then, only where --unbounded
// would answer the item, the hint.
inline constexpr std::string_view defaultlimit = " of the default mode";
inline constexpr std::string_view unboundedhint = " (--unbounded has no such limit)";

inline std::string_view hintif(bool unboundedanswers)
{
    return unboundedanswers ? unboundedhint : std::string_view {};
}

using cw::negativenumber;

} // namespace cli
