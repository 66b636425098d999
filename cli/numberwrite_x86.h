#pragma once

#include <cstddef>
#include <cstdint>

// The vector forms of writenumbers. Each writes a leading part of the
// numbers, a whole number of its vectors, moving out on, and returns how
// many; the caller writes the rest. Call one only where cw::bestisa() allows
// it.
namespace cli::write {

std::size_t avx2(char*& out, const std::uint64_t* numbers, const char* separators, std::size_t count);
std::size_t avx512(char*& out, const std::uint64_t* numbers, const char* separators, std::size_t count);

} // namespace cli::write
