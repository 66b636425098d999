#pragma once

#include "batch.h"
#include "linescan.h"
#include "steps.h"
#include "tree.h"

#include <cstdint>
#include <vector>

// Items of a rank or a fraction, many at a time: a faster way through the
// same decision as the one reading's (readitem), which it only executes. Its
// contract: an item it takes is one the one reading answers with a 64-bit
// node, in every mode it runs in, and its answer is the same bytes; every
// other item it leaves to the one reading. It takes the plain forms only (a
// rank up to maxrank, or a fraction a/b of two non-zero terms with a rank,
// in digits only, 1 to 19 of them), read word-wise and converted by the
// engine's batch forms; a fraction the batch finds no rank for (a common
// factor, too deep) goes to the one reading's decision with the terms read
// (fractionitem), which words the refusal or, with --unbounded, goes on in
// GMP numbers. The line reader's test on every
// instruction set and the fuzz target hold it to that.
namespace cli {

class PlainBatch {
public:
    enum class Kind : std::uint8_t { rank, fraction, other };

    // Reads and converts the lines, each an item, in the order given. The
    // runlookback bytes before the text and the runlookahead after it must
    // be readable. Each step's instruction set is one of cw::supportedisas().
    void convert(const Lines& lines, cw::Order order, const Steps& steps);

    Kind kind(std::size_t item) const { return kinds_[item]; }
    // The answers, in the order of their items: the fractions of the rank
    // items, and the ranks of the fraction items (cw::norank where a
    // fraction has none).
    std::size_t rankitems() const { return rankcount_; }
    const cw::Term* noms() const { return fractionnom_.data(); }
    const cw::Term* denoms() const { return fractiondenom_.data(); }
    std::size_t fractionitems() const { return fractioncount_; }
    const cw::Rank* ranks() const { return ranks_.data(); }
    // The terms of the fraction items, as read.
    cw::Fraction terms(std::size_t fraction) const { return {nomitems_[fraction], denomitems_[fraction]}; }

private:
    // The steps of convert, in order.
    void grow(std::size_t items);
    // Each line's one or two runs of digits; returns how many.
    std::size_t findruns(const Lines& lines);
    // Each item's kind from its runs' values, and the numbers of the rank
    // and the fraction items gathered for the batch conversions.
    void sortitems(std::size_t items);
    void answer(cw::Order order, cw::Isa convert);

    std::vector<Kind> kinds_;
    std::vector<cw::Rank> rankitems_;
    std::vector<cw::Term> fractionnom_, fractiondenom_;
    std::vector<cw::Term> nomitems_, denomitems_;
    std::vector<cw::Rank> ranks_;
    std::vector<std::int64_t> ends_, lengths_; // of the runs of digits
    std::vector<std::uint64_t> values_;
    std::size_t rankcount_ = 0;
    std::size_t fractioncount_ = 0;
};

} // namespace cli
