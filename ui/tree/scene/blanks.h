#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// Which entries of a worksheet are left blank: the same number always gives
// the same choice, on every system. std::mt19937 is specified to the bit by
// the standard, but std::uniform_int_distribution is not, so each draw is
// brought into its range here, by rejection: a draw of 32 bits is taken
// again while it lies in the incomplete last multiple of the range, then
// reduced modulo it.
namespace tree {

// A draw from 0 to range - 1 (range >= 1), each as likely, from the
// generator's 32 bits.
std::uint32_t below(std::mt19937& generator, std::uint32_t range);

// How many entries a sheet leaves blank.
enum class Amount : std::uint8_t {
    few, // a sixth
    third,
    many, // two fifths: about as many as can each still be worked out from a shown neighbour
};

// The number of blanks of `count` entries for the amount, rounded down.
int blankcount(int count, Amount amount);

// Blanks among entries given as their parents (parents[i] the index of
// entry i's parent, none for the root; a parent before its children), each
// of which can be worked out from an entry that is shown: its parent, or
// one of its children. Never the root. The candidates are taken in the order
// of a Fisher-Yates shuffle seeded with `number`, each kept while every
// blank stays so; where that ends short of blankcount (rare: the first
// choices can block too many), the shuffle is drawn again from the same
// generator, up to a bound, and the longest choice kept. Indices in
// increasing order; none for fewer than two entries.
std::vector<int> blanks(const std::vector<std::optional<int>>& parents, Amount amount, std::uint32_t number);

} // namespace tree
