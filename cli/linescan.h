#pragma once

#include "batch.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Finds the lines of a block of input, and in each the first '/', in two
// passes: the newlines and slashes are marked, one bit a byte, 64 bytes to
// a word, by the widest compare the instruction set has (AVX-512 or AVX2
// vectors, or eight bytes in a word elsewhere); then the lines are read off
// the marks without looking at the bytes again.
namespace cli {

struct Lines {
    std::vector<std::string_view> lines; // without their newlines
    std::vector<std::uint32_t> slashes; // offset of a line's first '/', or noslash
    std::vector<std::uint64_t> newlinemarks, slashmarks; // the first pass's, kept for their room

    static constexpr std::uint32_t noslash = UINT32_MAX;
};

// Fills lines with every line of text that ends in a newline; returns the
// length of the lines found, newlines included (what follows is a line begun).
// isa must be one of cw::supportedisas(); every one gives the same lines.
std::size_t scanlines(std::string_view text, Lines& lines, cw::Isa isa);

} // namespace cli
