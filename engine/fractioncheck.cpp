#include "fractioncheck.h"

namespace cw {

FractionCheck checkfraction(Term nom, Term denom)
{
    if (nom == 0 || denom == 0)
        return {Verdict::zeroterm, 0};
    if (gcd(nom, denom) > 1)
        return {Verdict::commonfactor, 0};
    // The depth first, by Euclid: a fraction too deep is told in a few
    // divisions, not a walk of maxdepth steps.
    if (depth({nom, denom}) > static_cast<std::uint64_t>(maxdepth))
        return {Verdict::toodeep, 0};
    if (const auto rank = fraction2rank(nom, denom))
        return {Verdict::ok, *rank};
    return {Verdict::toodeep, 0};
}

Msg verdictmsg(Verdict verdict)
{
    switch (verdict) {
    case Verdict::ok:
        return Msg::newrank;
    case Verdict::zeroterm:
    case Verdict::toodeep:
        return Msg::illegalfraction;
    case Verdict::commonfactor:
        return Msg::commonfactor;
    }
    return Msg::none; // not reached: every verdict is named above
}

} // namespace cw
