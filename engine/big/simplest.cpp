#include "simplest.h"

#include "exactnumber.h"
#include "flintlib.h"
#include "terms.h"

namespace cw::big {

namespace {

ReadInterval refused(Why code)
{
    return {std::nullopt, {code}};
}

ReadInterval refused(const ExactNumber& number)
{
    return {std::nullopt, number.reason};
}

Fraction fraction(const mpq_class& q)
{
    return {q.get_num(), q.get_den()};
}

// Every number that rounds to value, typed with its last digit at 10^lastplace.
Interval around(const Fraction& value, long long lastplace)
{
    if (lastplace < 0) {
        // (2 value 10^k -+ 1) / (2 10^k), k places: reduced by counting twos
        // and fives, as the value was.
        const auto places = static_cast<unsigned long>(-lastplace);
        Int twice;
        mpz_ui_pow_ui(twice.get_mpz_t(), 10, places);
        mpz_divexact(twice.get_mpz_t(), twice.get_mpz_t(), value.denom.get_mpz_t());
        twice *= 2 * value.nom;
        return {overtwosandfives(twice - 1, places + 1, places), overtwosandfives(twice + 1, places + 1, places), true};
    }
    Int power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(lastplace));
    mpq_class half(power, Int(2));
    half.canonicalize();
    mpq_class exact(value.nom, value.denom);
    return {fraction(exact - half), fraction(exact + half), true};
}

// The high end of the closed interval with the same simplest fraction as
// the half-open [lo, hi): it holds the same fractions of a denominator up to
// lo's as [lo, hi - 1/(2qs)], q and s the denominators of lo and hi (any
// other fraction p/n with n <= q lies at least 1/(ns) from hi), and the
// simplest fraction of either has a denominator no larger than lo's, lo
// being in both.
Fraction closedhigh(const Interval& within)
{
    mpq_class hi(within.hi.nom, within.hi.denom);
    hi -= mpq_class(Int(1), Int(2 * within.lo.denom * within.hi.denom));
    return fraction(hi);
}

Fraction simplestclosed(const Fraction& low, const Fraction& high)
{
    const flint::Rational lo(low), hi(high);
    flint::Rational mid;
    flint::calls().simplestbetween(mid.get(), lo.get(), hi.get());
    return mid.fraction();
}

ReadInterval between(std::string_view text, std::size_t dots, std::size_t maxdigits)
{
    if (text.find("..", dots + 1) != std::string_view::npos)
        return refused(Why::twointervals);
    const ExactNumber from = readexact(text.substr(0, dots), maxdigits);
    if (!from.value)
        return refused(from);
    const ExactNumber to = readexact(text.substr(dots + 2), maxdigits);
    if (!to.value)
        return refused(to);
    if (from.value->nom * to.value->denom > to.value->nom * from.value->denom)
        return refused(Why::endsreversed);
    return {Interval {*from.value, *to.value}};
}

Fraction mediant(const Fraction& left, const Fraction& right)
{
    return {left.nom + right.nom, left.denom + right.denom};
}

} // namespace

ReadInterval readinterval(std::string_view text, std::size_t maxdigits)
{
    if (const auto dots = text.find(".."); dots != std::string_view::npos)
        return between(text, dots, maxdigits);
    const TypedNumber typed = readtyped(text, maxdigits);
    if (!typed.number.value)
        return refused(typed.number);
    const Fraction& value = *typed.number.value;
    if (!typed.lastplace)
        return {Interval {value, value}};
    return {around(value, *typed.lastplace)};
}

// FLINT's simplest fraction in the closed [lo, hi]. Of a half-open
// interval it is the answer unless it is hi itself: only then is the closed
// interval that leaves hi out needed, whose end has about twice the bits
// and takes FLINT four times as long.
Fraction simplestfraction(const Interval& within)
{
    Fraction found = simplestclosed(within.lo, within.hi);
    if (within.openhigh && found == within.hi)
        return simplestclosed(within.lo, closedhigh(within));
    return found;
}

Simplest simplest(const Interval& within)
{
    Simplest found;
    found.fraction = simplestfraction(within);
    Terms terms(found.fraction);
    found.depth = -1;
    for (Int term; terms.next(term);) {
        found.depth += term;
        found.continuedfraction.push_back(std::move(term));
    }
    return found;
}

std::vector<DescentStep> descent(const Interval& within, std::size_t maxsteps)
{
    const Simplest found = simplest(within);
    const auto& terms = found.continuedfraction;
    std::vector<DescentStep> steps;
    Fraction left {0, 1}, right {1, 0};
    // The runs of equal steps: a0 right, a1 left, ..., the last one short.
    for (std::size_t i = 0; i < terms.size() && steps.size() < maxsteps; ++i) {
        const Int length = i + 1 == terms.size() ? Int(terms[i] - 1) : terms[i];
        for (Int j = 0; j < length && steps.size() < maxsteps; ++j) {
            Fraction node = mediant(left, right);
            steps.push_back({node, left, right});
            (i % 2 == 0 ? left : right) = std::move(node);
        }
    }
    if (steps.size() < maxsteps)
        steps.push_back({found.fraction, std::move(left), std::move(right)});
    return steps;
}

} // namespace cw::big
