#pragma once

#include <cstddef>
#include <cstdint>

// The AVX-512 form of the batch's first step (PlainBatch::convert): the runs
// of digits of eight lines at a time, from where the lines end and how many
// slashes come before each end (scanlines), the first slash of each line
// gathered, and each line's one or two runs compressed into place. Call it
// only where cw::bestisa() allows it.
namespace cli::lineruns {

// How far it got: lines, and the runs they gave.
struct Found {
    std::size_t lines = 0, runs = 0;
};

// For lines from the first: the end and the length of each run, a line's
// whole or, after a slash, the two sides of its first slash (the first
// empty where the line has a second), and kinds[i] 1 for a line with a
// slash, 0 for one without. ends and lengths need room for eight past the
// runs they get.
Found avx512(const std::uint32_t* newlines, const std::uint32_t* slashesbefore, const std::uint32_t* slashes,
    std::size_t count, std::int64_t* ends, std::int64_t* lengths, std::uint8_t* kinds);

} // namespace cli::lineruns
