#pragma once

#include "batch.h"
#include "linescan.h"
#include "tree.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Items without options, many at a time: the plain forms (a rank, or a
// fraction a/b, in digits only) are read on a fast path and converted by the
// engine's batch forms; every other item, and every fraction the batch finds
// no rank for, is left to the single item's path, which also words the
// refusal. The answers are the same either way.
namespace cli {

class PlainBatch {
public:
    enum class Kind : std::uint8_t { rank, fraction, other };

    // Reads and converts the items, given with the offset of each one's first
    // '/' (or Lines::noslash); the answers are then read in order.
    void convert(std::span<const std::string_view> items, std::span<const std::uint32_t> slashes);

    Kind kind(std::size_t item) const { return kinds_[item]; }
    // For the next rank item, in order: its fraction.
    cw::Fraction nextfraction() { return {fractionnom_[nextrank_], fractiondenom_[nextrank_++]}; }
    // For the next fraction item, in order: its rank, or cw::norank.
    cw::Rank nextrank() { return ranks_[nextfraction_++]; }

private:
    std::vector<Kind> kinds_;
    std::vector<cw::Rank> rankitems_;
    std::vector<cw::Term> fractionnom_, fractiondenom_;
    std::vector<cw::Term> nomitems_, denomitems_;
    std::vector<cw::Rank> ranks_;
    std::size_t nextrank_ = 0;
    std::size_t nextfraction_ = 0;
};

} // namespace cli
