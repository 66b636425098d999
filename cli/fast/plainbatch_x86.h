#pragma once

#include <cstddef>
#include <cstdint>

// The AVX-512 forms of two of the batch's steps (PlainBatch::convert), eight
// lines or items at a time: the runs of digits of the lines, from where the
// lines end and how many slashes come before each end (scanlines), the first
// slash of each line gathered and each line's one or two runs compressed
// into place; and the sorting of the items by the numbers read from their
// runs, each item's runs found among the next sixteen values by a table of
// where they start, and the ranks and the fractions picked out of the
// vectors by compressing them. Call them only where cw::bestisa() allows it.
namespace cli::batchsteps {

// How far it got: lines, and the runs they gave.
struct Found {
    std::size_t lines = 0, runs = 0;
};

// For lines from the first: the end and the length of each run, a line's
// whole or, after a slash, the two sides of its first slash (the first
// empty where the line has a second), and kinds[i] 1 for a line with a
// slash, 0 for one without. ends and lengths need room for eight past the
// runs they get.
Found findruns(const std::uint32_t* newlines, const std::uint32_t* slashesbefore, const std::uint32_t* slashes,
    std::size_t count, std::int64_t* ends, std::int64_t* lengths, std::uint8_t* kinds);

// How far the sorting got: items, and the runs, ranks and fractions kept.
struct Sorted {
    std::size_t items = 0, runs = 0, ranks = 0, fractions = 0;
};

// kinds[i] is 1 for an item of two runs (after a slash) and 0 for one of
// one on entry, and on return, for the items sorted, 0 for a rank up to
// maxrank (kept in ranks), 1 for a fraction of two numbers above 0 (kept in
// noms and denoms) and 2 for anything else; a run's value is notanumber
// where it holds none. Sixteen values past the last run's must be readable,
// and ranks, noms and denoms need room for eight past what they keep.
Sorted sortitems(std::uint8_t* kinds, std::size_t count, const std::uint64_t* values, std::int64_t* ranks,
    std::uint64_t* noms, std::uint64_t* denoms, std::uint64_t maxrank, std::uint64_t notanumber);

} // namespace cli::batchsteps
