#pragma once

#include <cstdint>
#include <vector>

// Which entries of a worksheet are left blank: the same number always gives
// the same choice, on every system. std::mt19937 is specified to the bit by
// the standard, but std::uniform_int_distribution is not, so each draw is
// brought into its range here, by rejection: a draw of 32 bits is taken
// again while it lies in the incomplete last multiple of the range, then
// reduced modulo it.
namespace tree {

// A third (rounded down) of `count` entries, never the first (the root,
// from which the rest follow), chosen by the first draws of a Fisher-Yates
// shuffle seeded with `number`; their indices in increasing order. None
// for fewer than two entries.
std::vector<int> blanks(int count, std::uint32_t number);

} // namespace tree
