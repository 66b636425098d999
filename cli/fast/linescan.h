#pragma once

#include "batch.h"

#include <cstdint>
#include <memory>
#include <string_view>

// Finds the lines of a block of input and its slashes: the newlines and
// slashes are marked, one bit a byte, 64 bytes to a word, by the widest
// compare the instruction set has (AVX-512 or AVX2 vectors, or eight bytes
// in a word elsewhere), and the places of the marks read off each word,
// with the count of the slashes before each newline: what a line holds of
// slashes is then known without walking the two lists side by side.
namespace cli {

struct Lines {
    std::string_view text;
    std::size_t count = 0; // of complete lines
    // Room for the worst case, a newline or slash in every byte, left
    // uncleared: only the part that a block's places fill is ever touched.
    std::unique_ptr<std::uint32_t[]> newlines; // offsets in text, the first count of them meaningful
    std::unique_ptr<std::uint32_t[]> slashesbefore; // for each newline, how many slashes precede it in text
    std::unique_ptr<std::uint32_t[]> slashes; // offsets in text of every '/', ended by noslash
    std::size_t room = 0;

    static constexpr std::uint32_t noslash = UINT32_MAX;

    // Line i, without its newline.
    std::string_view line(std::size_t i) const
    {
        const std::size_t start = i == 0 ? 0 : newlines[i - 1] + 1;
        return text.substr(start, newlines[i] - start);
    }
};

// Fills lines with every line of text that ends in a newline; returns the
// length of the lines found, newlines included (what follows is a line begun).
// The text must be shorter than 4 GiB. isa must be one of
// cw::supportedisas(); every one gives the same lines.
std::size_t scanlines(std::string_view text, Lines& lines, cw::Isa isa);

} // namespace cli
