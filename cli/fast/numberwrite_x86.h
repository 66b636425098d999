#pragma once

#include <cstddef>
#include <cstdint>

// The AVX-512 forms of DecimalSlots::fill. Each fills the slots and digit
// counts of a leading part of the numbers, a whole number of its vectors,
// and returns how many; the caller does the rest. Call one only where
// cw::bestisa() allows it.
namespace cli::write {

// Slots of 16 bytes, for numbers below 10^16.
std::size_t avx512slots16(const std::uint64_t* numbers, std::size_t count, char* text, std::uint8_t* lengths);
// Slots of 24 bytes, for any number.
std::size_t avx512slots24(const std::uint64_t* numbers, std::size_t count, char* text, std::uint8_t* lengths);

} // namespace cli::write
