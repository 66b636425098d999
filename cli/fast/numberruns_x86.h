#pragma once

#include <cstddef>
#include <cstdint>

// The vector forms of readruns. Each reads a leading part of the runs, a
// whole number of its vectors, and returns how many; the caller reads the
// rest one by one. Call one only where cw::bestisa() allows it.
namespace cli::runs {

std::size_t avx2(
    const char* base, const std::int64_t* ends, const std::int64_t* lengths, std::uint64_t* values, std::size_t count);
std::size_t avx512(
    const char* base, const std::int64_t* ends, const std::int64_t* lengths, std::uint64_t* values, std::size_t count);

} // namespace cli::runs
