#pragma once

#include <cstddef>
#include <cstdint>

// The vector forms of the first pass of scanlines: for each whole 64 bytes
// of text, bit k of newlines[i] is set when byte 64 * i + k is '\n', and of
// slashes[i] when it is '/'. Each fills words words; call one only where
// cw::bestisa() allows it.
namespace cli::marks {

void avx2(const char* text, std::size_t words, std::uint64_t* newlines, std::uint64_t* slashes);
void avx512(const char* text, std::size_t words, std::uint64_t* newlines, std::uint64_t* slashes);

} // namespace cli::marks
