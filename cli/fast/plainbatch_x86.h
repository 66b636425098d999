#pragma once

#include <cstddef>
#include <cstdint>

// The AVX-512 form of one of the batch's steps (PlainBatch::sortitems),
// eight items at a time: the sorting of the items by the numbers read from
// their runs, each item's runs found among the next sixteen values by a
// table of where they start, and the ranks and the fractions picked out of
// the vectors by compressing them. It decides nothing of its own: an item is
// a rank or a fraction exactly where the scalar loop beside it says so, which
// the batch's tests hold it to. Call it only where cw::bestisa() allows it.
namespace cli::batchsteps {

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
