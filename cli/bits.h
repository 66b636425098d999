#pragma once

#include "item.h"
#include "mode.h"
#include "output.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

// --bits: a node's index (rank + 1) in the mode's order written in binary,
// a leading 1 and then the path from the root (0 left, 1 right), from its
// description as --info gives it.
namespace cli {

std::string bitsof(const Node& node, const Mode& mode);

// The field after a node's answer: " 1010", or with --info ", bits 1010".
void writebits(const Node& node, const Mode& mode, Output& out);

// Each byte's eight binary digits, the highest first.
inline constexpr auto bytebits = [] {
    std::array<std::array<char, 8>, 256> digits {};
    for (std::size_t byte = 0; byte < digits.size(); ++byte)
        for (std::size_t bit = 0; bit < 8; ++bit)
            digits[byte][bit] = static_cast<char>('0' + ((byte >> (7 - bit)) & 1));
    return digits;
}();

// A 64-bit index in binary at at, which has 64 bytes, as bitsof writes it
// for a node of the window's ranks, in any order; returns the end. The
// digits above a whole number of bytes one by one, then a byte at a time.
inline char* writeindexbits(char* at, std::uint64_t index)
{
    int bit = std::bit_width(index);
    for (; bit % 8 != 0; --bit)
        *at++ = static_cast<char>('0' + ((index >> (bit - 1)) & 1));
    for (; bit > 0; bit -= 8, at += 8)
        std::memcpy(at, bytebits[(index >> (bit - 8)) & 0xFF].data(), 8);
    return at;
}

} // namespace cli
