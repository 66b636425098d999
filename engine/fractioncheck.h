#pragma once

#include "messages.h"
#include "tree.h"

namespace cw {

// Why a fraction has a rank or has none.
enum class Verdict : std::uint8_t {
    ok,
    zeroterm, // 0/1 is not in the tree, and a zero denominator divides nothing
    commonfactor, // not in lowest terms
    toodeep, // below the depth limit
};

struct FractionCheck {
    Verdict verdict;
    Rank rank; // meaningful only for Verdict::ok
    // What the check's one Euclid finds, for a refusal's words (both 0 for
    // zeroterm): the common factor, 1 where there is none, and the depth of
    // the reduced fraction, as depth() gives it.
    Term factor;
    std::uint64_t depth;
};

// The fraction check, for any two terms; zeroterm before commonfactor
// before toodeep.
FractionCheck checkfraction(Term nom, Term denom);

// The status message that reports a verdict.
Msg verdictmsg(Verdict verdict);

} // namespace cw
