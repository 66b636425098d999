#pragma once

#include <cstddef>
#include <cstdint>

// The vector forms of scanlines: for each whole 64 bytes of text, the
// newlines and slashes are found by compares that give one bit a byte, and
// the places of the bits appended to newlines and slashes as offsets in the
// text; for each newline, how many slashes come before it in the text is
// appended to slashesbefore. Each form does a leading part of the words it is
// given (all of them, or none where it is not built) and says how many; the
// caller does the rest. Call one only where cw::bestisa() allows it.
namespace cli::marks {

struct Counts {
    std::size_t newlines = 0, slashes = 0;
    std::size_t words = 0; // done
};

// Each array needs room for four more entries than it gets.
Counts avx2(
    const char* text, std::size_t words, std::uint32_t* newlines, std::uint32_t* slashesbefore, std::uint32_t* slashes);
Counts avx512(
    const char* text, std::size_t words, std::uint32_t* newlines, std::uint32_t* slashesbefore, std::uint32_t* slashes);

} // namespace cli::marks
