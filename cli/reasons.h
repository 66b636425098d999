#pragma once

#include "numbertext.h"
#include "reason.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The pieces of cwrank's words, and the reasons of its refusals.
namespace cli {

// The pieces one after the other. (Appending, not operator+, which GCC 12
// warns of wrongly when a piece is a string_view's copy.)
template <typename... Piece> std::string words(const Piece&... pieces)
{
    std::string out;
    out.reserve((std::string_view(pieces).size() + ...));
    (out.append(pieces), ...);
    return out;
}

// After a limit of the default mode, the hint only where --unbounded would
// answer the item.
inline cw::big::Hint hintif(bool unboundedanswers)
{
    return unboundedanswers ? cw::big::Hint::nolimit : cw::big::Hint::none;
}

// Which number of an item could not be read.
enum class Role : std::uint8_t { number, numerator, denominator };

// Why a number's text cannot be read: empty, a negative sign, or not a number.
inline cw::big::Why unreadable(std::string_view text, Role role)
{
    using cw::big::Why;
    struct Unread {
        Why empty;
        Why notanumber;
    };
    static constexpr Unread byrole[] = {
        {Why::empty, Why::notanumber},
        {Why::numeratorempty, Why::numeratornotanumber},
        {Why::denominatorempty, Why::denominatornotanumber},
    };
    const Unread& words = byrole[static_cast<std::size_t>(role)];
    if (cw::trimblanks(text).empty())
        return words.empty;
    if (cw::negativenumber(text))
        return Why::negativesign;
    return words.notanumber;
}

using cw::negativenumber;

} // namespace cli
