#pragma once

#include "batch.h"

#include <cstddef>
#include <cstdint>

// Runs of decimal digits read into numbers many at a time, for the batch:
// each run given by where it ends, as an offset from a base, and its length.
// The AVX2 and AVX-512 forms read four or eight runs at once, each as the
// three words that end where it ends, the bytes before its start taken as
// '0's; elsewhere the word-wise reader of decimal.h reads one after another.
namespace cli {

// The value of a run that is not 1 to 19 digits: above every such number.
inline constexpr std::uint64_t notanumber = UINT64_MAX;

// How many bytes before a run's end, and after it, may be read.
inline constexpr std::size_t runlookback = 24;
inline constexpr std::size_t runlookahead = 8;

// values[i] = the number of the run of lengths[i] bytes ending at base +
// ends[i], or notanumber. isa is one of cw::supportedisas(); every one gives
// the same values.
void readruns(const char* base, const std::int64_t* ends, const std::int64_t* lengths, std::uint64_t* values,
    std::size_t count, cw::Isa isa);

} // namespace cli
