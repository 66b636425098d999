#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Finds the lines of a block of input, and in each the first '/', in one pass
// over the block: sixteen bytes at a time with SSE2 (every x86-64 has it),
// a byte at a time elsewhere.
namespace cli {

struct Lines {
    std::vector<std::string_view> lines; // without their newlines
    std::vector<std::uint32_t> slashes; // offset of a line's first '/', or noslash

    static constexpr std::uint32_t noslash = UINT32_MAX;
};

// Fills lines with every line of text that ends in a newline; returns the
// length of the lines found, newlines included (what follows is a line begun).
std::size_t scanlines(std::string_view text, Lines& lines);

} // namespace cli
