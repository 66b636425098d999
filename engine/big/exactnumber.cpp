/*
 * Reads typed text as an exact positive fraction in lowest terms, or says why it cannot. readtyped
 * trims the text and tests for nothing left, a negative sign and a fraction before it tries a
 * decimal, and that order decides which reason is given. A fraction is reduced by a greatest
 * common divisor; a decimal becomes a whole mantissa and a power of ten, reduced by counting
 * factors. readexact is the same reading without the last digit's place.
 */
#include "exactnumber.h"

#include "numbertext.h"
#include "wholenumber.h"

#include <algorithm>
#include <charconv>

namespace cw::big {

namespace {

ExactNumber refused(Why code)
{
    return {std::nullopt, {code}};
}

ExactNumber positive(Int nom, Int denom)
{
    // Tested before the numerator, so that 0/0 is refused for its denominator.
    if (denom == 0)
        return refused(Why::zerodenominator);
    if (nom == 0)
        return refused(Why::zero);
    const Int factor = gcd(nom, denom);
    return {Fraction {nom / factor, denom / factor}};
}

ExactNumber fraction(const FractionText& text)
{
    if (text.twoslashes)
        return refused(Why::twoslashes);
    const auto nom = readnumber(text.nom);
    const auto denom = readnumber(text.denom);
    if (!nom || !denom) {
        // Only the denominator is looked at, since readtyped has already tested the front of the
        // whole text for a sign.
        return refused(negativenumber(text.denom) ? Why::negativesign : Why::notanumber);
    }
    return positive(lifted(*nom), lifted(*denom));
}

// The decimal number's value, or why it has none.
TypedNumber decimal(std::string_view text, std::size_t maxdigits)
{
    const auto parts = readdecimal(text);
    if (!parts)
        return {refused(Why::notanumber), std::nullopt};
    const std::string_view exponent = parts->exponent;
    const std::size_t fraction = parts->fraction.size();
    std::string digits(parts->whole);
    digits.append(parts->fraction);
    // Leading zeros must not count as digits: 0.0012 gives the mantissa 12 and two significant
    // digits.
    const auto nonzero = digits.find_first_not_of('0');
    if (nonzero == std::string::npos)
        return {refused(Why::zero), std::nullopt};
    const Int mantissa(digits.substr(nonzero), 10);
    const auto significant = static_cast<long long>(digits.size() - nonzero);
    // The number is mantissa * 10^scale; its terms written out must stay
    // within the item's own size. An exponent too large to read is beyond it.
    constexpr long long huge = 1'000'000'000'000;
    long long power = 0;
    if (!exponent.empty()) {
        // from_chars takes a minus but no plus, so a plus is stepped over.
        const auto* first = exponent.data() + (exponent.front() == '+' ? 1 : 0);
        if (std::from_chars(first, exponent.data() + exponent.size(), power).ec != std::errc {})
            power = exponent.front() == '-' ? -huge : huge;
        power = std::clamp(power, -huge, huge);
    }
    const long long scale = power - static_cast<long long>(fraction);
    const long long limit = static_cast<long long>(maxdigits);
    // A positive scale gives a numerator of significant + scale digits, a negative one a
    // denominator of 1 - scale digits before reduction. With a maxdigits of 10, 1e9 passes and
    // 1e10 is refused. The test comes before the power is computed, so a vast exponent costs
    // nothing.
    if (scale > limit - significant || -scale > limit - 1)
        return {{std::nullopt, {Why::toomanydigits, {std::uint64_t {maxdigits}}}}, std::nullopt};
    const auto tens = static_cast<unsigned long>(scale < 0 ? -scale : scale);
    // 1.5e-3 has mantissa 15 and scale -3 - 1 = -4: 15/10^4, reduced to 3/2000.
    if (scale < 0)
        return {{overtwosandfives(mantissa, tens, tens)}, scale};
    Int ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, tens);
    return {{Fraction {mantissa * ten, 1}}, scale};
}

} // namespace

Fraction overtwosandfives(Int nom, unsigned long twos, unsigned long fives)
{
    // The lowest set bit's position is the number of twos in nom, which must not be zero, as zero
    // has no set bit.
    const unsigned long commontwos = std::min<unsigned long>(mpz_scan1(nom.get_mpz_t(), 0), twos);
    mpz_fdiv_q_2exp(nom.get_mpz_t(), nom.get_mpz_t(), commontwos);
    Int five = 5, rest;
    // mpz_remove takes every factor at once, by powers of five; those past
    // the denominator's go back.
    unsigned long commonfives = mpz_remove(rest.get_mpz_t(), nom.get_mpz_t(), five.get_mpz_t());
    // For 250/10 the twos leave 125, which holds three fives against the denominator's one, so 5^2
    // goes back and the result is 25/1.
    if (commonfives > fives) {
        Int extra;
        mpz_ui_pow_ui(extra.get_mpz_t(), 5, commonfives - fives);
        rest *= extra;
        commonfives = fives;
    }
    nom = std::move(rest);
    Int denom;
    mpz_ui_pow_ui(denom.get_mpz_t(), 5, fives - commonfives);
    mpz_mul_2exp(denom.get_mpz_t(), denom.get_mpz_t(), twos - commontwos);
    return {std::move(nom), std::move(denom)};
}

ExactNumber readexact(std::string_view text, std::size_t maxdigits)
{
    return readtyped(text, maxdigits).number;
}

TypedNumber readtyped(std::string_view text, std::size_t maxdigits)
{
    text = trimblanks(text);
    if (text.empty())
        return {refused(Why::empty), std::nullopt};
    if (negativenumber(text) || text.starts_with("-."))
        return {refused(Why::negativesign), std::nullopt};
    if (const auto terms = fractiontext(text))
        return {fraction(*terms), std::nullopt};
    return decimal(text, maxdigits);
}

} // namespace cw::big
