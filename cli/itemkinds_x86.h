#pragma once

#include <cstddef>
#include <cstdint>

// The AVX-512 form of the batch's sorting of its items by the numbers read
// from their runs (PlainBatch::convert): eight items at a time, each item's
// runs found among the next sixteen values by a table of where they start,
// and the ranks and the fractions picked out of the vectors by compressing
// them. Call it only where cw::bestisa() allows it.
namespace cli::kinds {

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
Sorted avx512(std::uint8_t* kinds, std::size_t count, const std::uint64_t* values, std::int64_t* ranks,
    std::uint64_t* noms, std::uint64_t* denoms, std::uint64_t maxrank, std::uint64_t notanumber);

} // namespace cli::kinds
