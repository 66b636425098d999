#pragma once

#include "batch.h"

#include <cstddef>
#include <cstdint>

// Many numbers written in decimal at once, for the batch's result lines,
// each followed by its separator ('/' or '\n'). The AVX2 and AVX-512 forms
// turn the 24 digits of four or eight numbers (with leading '0's) into text
// in vectors, and then copy out each number's own digits as one 24-byte
// move that starts past its leading '0's; elsewhere the digits are written
// one number after another, eight at a time.
namespace cli {

// How many bytes past the end writenumbers may write.
inline constexpr std::size_t writeslack = 24;

// Writes numbers[i] and separators[i] for every i at out; returns the end.
// out must have room for 21 bytes a number, and writeslack after them. isa
// is one of cw::supportedisas(); every one writes the same.
char* writenumbers(char* out, const std::uint64_t* numbers, const char* separators, std::size_t count, cw::Isa isa);

} // namespace cli
