#include "fractioncheck.h"

#include <utility>

namespace cw {

FractionCheck checkfraction(Term nom, Term denom)
{
    if (nom == 0 || denom == 0)
        return {Verdict::zeroterm, 0, 0, 0};
    // One Euclid gives the common factor and the depth (the sum of the
    // quotients, less one): a fraction too deep is told in a few divisions,
    // not a walk of maxdepth steps.
    Term a = nom, b = denom;
    std::uint64_t quotients = 0;
    while (b != 0) {
        quotients += a / b;
        a %= b;
        std::swap(a, b);
    }
    const std::uint64_t depth = quotients - 1;
    if (a > 1)
        return {Verdict::commonfactor, 0, a, depth};
    if (depth > static_cast<std::uint64_t>(maxdepth))
        return {Verdict::toodeep, 0, 1, depth};
    if (const auto rank = fraction2rank(nom, denom))
        return {Verdict::ok, *rank, 1, depth};
    return {Verdict::toodeep, 0, 1, depth};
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
