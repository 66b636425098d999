#include "tree.h"

#include <bit>
#include <cassert>
#include <limits>
#include <numeric>

namespace cw {

Term gcd(Term a, Term b)
{
    assert(b != 0);
    return std::gcd(a, b);
}

namespace {

// One step up the tree: n/d becomes its parent, and the step's path bit (1
// for a right child, d < n) is shifted into bits from below. The comparison
// is a coin toss for most fractions, so a branch on it would mispredict on
// every other level; the step uses conditional moves instead, which GCC does
// not reliably keep on its own.
inline void upstep(Term& n, Term& d, std::uint64_t& bits)
{
#if defined(__x86_64__) && defined(__GNUC__)
    Term upn;
    Term upd;
    __asm__("mov %[n], %[upn]\n\t"
            "sub %[d], %[upn]\n\t" // the parent of a right child
            "mov %[d], %[upd]\n\t"
            "sub %[n], %[upd]\n\t" // the parent of a left child; carry when d < n
            "cmovb %[upn], %[n]\n\t"
            "cmovae %[upd], %[d]\n\t"
            "adc %[bits], %[bits]"
            : [n] "+r"(n), [d] "+r"(d), [bits] "+r"(bits), [upn] "=&r"(upn), [upd] "=&r"(upd)
            :
            : "cc");
#else
    const bool right = d < n;
    const Term upn = n - d;
    const Term upd = d - n;
    n = right ? upn : n;
    d = right ? d : upd;
    bits = bits * 2 + right;
#endif
}

std::uint64_t reversebits(std::uint64_t x)
{
    x = ((x >> 1) & 0x5555555555555555) | ((x & 0x5555555555555555) << 1);
    x = ((x >> 2) & 0x3333333333333333) | ((x & 0x3333333333333333) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0F) | ((x & 0x0F0F0F0F0F0F0F0F) << 4);
    x = ((x >> 8) & 0x00FF00FF00FF00FF) | ((x & 0x00FF00FF00FF00FF) << 8);
    x = ((x >> 16) & 0x0000FFFF0000FFFF) | ((x & 0x0000FFFF0000FFFF) << 16);
    return (x >> 32) | (x << 32);
}

} // namespace

std::optional<Rank> fraction2rank(Term nom, Term denom)
{
    if ((nom | denom) <= 1)
        return 0;
    // Walk up to the root in a fixed number of steps, unrolled, so that no
    // branch depends on the fraction. Past the root the walk goes on to 1/0
    // by a left step and stays there by right steps, so the run of ones at
    // the top of the path bits tells where the root was met.
    Term n = nom;
    Term d = denom;
    std::uint64_t reversed = 0; // the bit of the first step ends up highest
#pragma GCC unroll 63
    for (int step = 0; step <= maxdepth; ++step)
        upstep(n, d, reversed);
    if (n != 1 || d != 0)
        return std::nullopt; // the root was not met within maxdepth steps
    const std::uint64_t bits = reversebits(reversed) >> 1; // bit k from step k
    const int depth = 63 - std::countl_one(bits | (std::uint64_t {1} << 63));
    const std::uint64_t leading = std::uint64_t {1} << depth;
    return static_cast<Rank>(((bits & (leading - 1)) | leading) - 1);
}

namespace {

// A fraction, or a column of a matrix of moves, taking one step down per bit:
// a 1 is a right step (n += d), a 0 a left step (d += n).
struct Column {
    Term n;
    Term d;

    void step(bool right)
    {
        const Term sum = n + d;
        n = right ? sum : n;
        d = right ? d : sum;
    }
};

} // namespace

Fraction rank2fraction(Rank rank)
{
    assert(rank >= 0 && rank <= maxrank);
    // From 0/1 the leading zeros of the index are left steps that change
    // nothing and its leading 1 is the step to the root 1/1, so every rank
    // takes the same steps and no leading bit needs to be found. The high
    // half of the bits walks the fraction while the low half composes its
    // moves into a matrix alongside: two independent chains of 32 steps
    // instead of one of 64. Within 32 steps no entry reaches 2^32, so the
    // matrix's two columns share one word, in its low and high halves.
    auto high = static_cast<std::uint64_t>(rank) + 1; // the index; its top bit comes first
    auto low = high << 32;
    Column v {0, 1};
    Column m {1, std::uint64_t {1} << 32}; // the identity: column 0 low, column 1 high
#pragma GCC unroll 32
    for (int i = 0; i < 32; ++i) {
        v.step(static_cast<std::int64_t>(high) < 0);
        m.step(static_cast<std::int64_t>(low) < 0);
        high <<= 1;
        low <<= 1;
    }
    constexpr std::uint64_t half = 0xFFFFFFFF;
    return {(m.n & half) * v.n + (m.n >> 32) * v.d, (m.d & half) * v.n + (m.d >> 32) * v.d};
}

namespace {

std::optional<Term> checkedsum(Term a, Term b)
{
    if (a > std::numeric_limits<Term>::max() - b)
        return std::nullopt;
    return a + b;
}

} // namespace

std::optional<Fraction> leftchild(Fraction f)
{
    const auto denom = checkedsum(f.denom, f.nom);
    if (!denom)
        return std::nullopt;
    return Fraction {f.nom, *denom};
}

std::optional<Fraction> rightchild(Fraction f)
{
    const auto nom = checkedsum(f.nom, f.denom);
    if (!nom)
        return std::nullopt;
    return Fraction {*nom, f.denom};
}

std::optional<Fraction> parent(Fraction f)
{
    if (f.nom <= 1 && f.denom <= 1)
        return std::nullopt;
    if (f.denom < f.nom)
        return Fraction {f.nom - f.denom, f.denom};
    return Fraction {f.nom, f.denom - f.nom};
}

} // namespace cw
