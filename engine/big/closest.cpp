/*
 * Approximates a fraction by exact arithmetic along its continued fraction, where each convergent
 * is the new term times the latest one plus the one before. closest keeps the last two convergents
 * until a denominator passes the bound, then weighs two candidates; convergents collects them as
 * they come. bestfraction instead takes a given fraction and works out its depth, rank and
 * difference.
 */
#include "closest.h"

#include "scientific.h"
#include "terms.h"

namespace cw::big {

namespace {

// |f - x| compared with |g - x|: negative, zero or positive.
int closer(const Fraction& f, const Fraction& g, const Fraction& x)
{
    // Both distances share the divisor x.denom, so it is left out, and each is multiplied by the
    // other's denominator; this needs positive denominators.
    const Int df = abs(f.nom * x.denom - f.denom * x.nom) * g.denom;
    const Int dg = abs(g.nom * x.denom - g.denom * x.nom) * f.denom;
    return cmp(df, dg);
}

} // namespace

Fraction closest(const Fraction& x, const Int& maxdenominator)
{
    if (x.denom <= maxdenominator)
        return x;
    // p0/q0 and p1/q1 the last two convergents within the bound; n/d what
    // is left of x's continued fraction.
    Int p0 = 0, q0 = 1, p1 = 1, q1 = 0, n = x.nom, d = x.denom, a;
    for (;;) {
        mpz_fdiv_q(a.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        Int q2 = q0 + a * q1;
        // x's own denominator is past the bound, so this break comes before d can reach zero. For
        // 355/113 and a bound of 50, q2 runs 1, 7, 113, leaving 3/1 and 22/7.
        if (q2 > maxdenominator)
            break;
        Int p2 = p0 + a * p1;
        p0.swap(p1);
        p1.swap(p2);
        q0.swap(q1);
        q1.swap(q2);
        Int rest = n - a * d;
        n.swap(d);
        d.swap(rest);
    }
    // The first pass has made q1 at least 1. In the same example k = (50 - 1) / 7 = 7, semi is
    // 157/50, and 22/7 wins, 1/791 away against 9/5650.
    const Int k = (maxdenominator - q0) / q1;
    Fraction semi {p0 + k * p1, q0 + k * q1};
    Fraction last {std::move(p1), std::move(q1)};
    return closer(last, semi, x) <= 0 ? last : semi;
}

std::vector<Fraction> convergents(const Fraction& x, const std::optional<Int>& maxdenominator)
{
    std::vector<Fraction> found;
    Int p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    Terms terms(x);
    for (Int a; terms.next(a);) {
        Fraction next {a * p1 + p0, a * q1 + q0};
        if (maxdenominator && next.denom > *maxdenominator)
            break;
        p0 = std::move(p1);
        q0 = std::move(q1);
        p1 = next.nom;
        q1 = next.denom;
        found.push_back(std::move(next));
    }
    return found;
}

BestFraction bestfraction(Fraction f, const Fraction& x, std::uint64_t maxdepth, Order order)
{
    std::optional<Int> rank;
    Int depth = 0;
    // Zero is no node with two positive terms, so it keeps depth 0 and no rank.
    if (f.nom != 0) {
        depth = big::depth(f);
        if (depth <= maxdepth)
            if (auto index = fraction2index(f.nom, f.denom, maxdepth, order))
                rank = *index - 1;
    }
    // Taken here because f is moved away in the return.
    const Int difference = f.nom * x.denom - f.denom * x.nom;
    std::string text = scientific(difference, f.denom * x.denom);
    return BestFraction {std::move(f), std::move(rank), std::move(depth), std::move(text)};
}

} // namespace cw::big
