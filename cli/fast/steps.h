#pragma once

#include "batch.h"

// The instruction set each step of the fast path runs on: cwrank gives them
// all the machine's best; the perftest (bench/cwrank_steps) gives one step
// its portable form to time what its vectors gain. Every choice gives the
// same bytes.
namespace cli {

struct Steps {
    cw::Isa scan; // lines and slashes found (scanlines)
    cw::Isa runs; // runs of digits read (readruns)
    cw::Isa convert; // ranks and fractions converted (the batch kernels)
    cw::Isa digits; // results made into text (DecimalSlots)

    // Every step on one instruction set, one of cw::supportedisas().
    static constexpr Steps all(cw::Isa isa) { return {isa, isa, isa, isa}; }
};

} // namespace cli
