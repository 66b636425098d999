#include "tree.h"

#include "pathbits.h"

#include <array>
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

std::optional<Reduced> reduce(Fraction f)
{
    if (f.nom == 0 || f.denom == 0)
        return std::nullopt;
    const Term factor = gcd(f.nom, f.denom);
    return Reduced {{f.nom / factor, f.denom / factor}, factor};
}

namespace {

// One step up the tree: n/d becomes its parent, and the step's path bit (1
// for a right child, d < n) is shifted into bits from below. The comparison
// is a coin toss for most fractions, so a branch on it would mispredict on
// every other level; the step uses conditional moves instead, written out,
// as GCC turns the portable form's back into branches (six times as slow in
// tree_bench) and even without its jump threading keeps a longer chain (1.6
// times as slow).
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
    return rankofpathbits(reversebits(reversed) >> 1); // bit k from step k
}

namespace {

// The moves of some steps down the tree as a matrix: the fraction n/d goes
// to (a*n + b*d)/(c*n + e*d). A right step (n += d) adds the second row to
// the first, a left step (d += n) the first to the second.
struct Moves {
    std::uint64_t a, b, c, e;

    // These moves after those of `first`.
    Moves after(const Moves& first) const
    {
        return {
            a * first.a + b * first.c, a * first.b + b * first.e, c * first.a + e * first.c, c * first.b + e * first.e};
    }
    Fraction of(const Fraction& f) const { return {a * f.nom + b * f.denom, c * f.nom + e * f.denom}; }
};

// The moves of the eight steps of every byte of an index, its top bit first.
// Eight steps make entries of at most F(9) = 34.
constexpr std::array<Moves, 256> bytemoves = [] {
    std::array<Moves, 256> table {};
    for (unsigned byte = 0; byte < 256; ++byte) {
        Moves m {1, 0, 0, 1};
        for (int bit = 7; bit >= 0; --bit) {
            if ((byte >> bit) & 1) {
                m.a += m.c;
                m.b += m.e;
            } else {
                m.c += m.a;
                m.e += m.b;
            }
        }
        table[byte] = m;
    }
    return table;
}();

} // namespace

Fraction rank2fraction(Rank rank)
{
    assert(rank >= 0 && rank <= maxrank);
    // From 0/1 the leading zeros of the index are left steps that change
    // nothing and its leading 1 is the step to the root 1/1, so all 64 bits
    // can be walked without finding the leading one. The eight bytes' moves
    // are combined as a balanced product, so the chain of dependent
    // multiplications is three long instead of 64 additions. A product of k
    // steps has entries of at most F(k+1), so 64 steps fit 64 bits.
    const auto index = static_cast<std::uint64_t>(rank) + 1;
    const auto moves = [index](int byte) -> const Moves& { return bytemoves[(index >> (56 - 8 * byte)) & 0xFF]; };
    const Fraction first = moves(1).of({moves(0).b, moves(0).e}); // 16 steps from 0/1
    const Moves second = moves(3).after(moves(2));
    const Moves last = moves(7).after(moves(6)).after(moves(5).after(moves(4)));
    return last.of(second.of(first));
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

std::uint64_t reversepath(std::uint64_t index)
{
    assert(index != 0);
    const int depth = 63 - __builtin_clzll(index);
    if (depth == 0)
        return index;
    const std::uint64_t leading = std::uint64_t {1} << depth;
    return (reversebits(index) >> (64 - depth)) | leading;
}

std::uint64_t depth(Fraction f)
{
    assert(f.nom != 0 && f.denom != 0);
    std::uint64_t sum = 0;
    while (f.denom != 0)
        sum += nextterm(f);
    return sum - 1;
}

std::optional<Fraction> mediant(Fraction a, Fraction b)
{
    const auto nom = checkedsum(a.nom, b.nom);
    const auto denom = checkedsum(a.denom, b.denom);
    if (!nom || !denom)
        return std::nullopt;
    return Fraction {*nom, *denom};
}

} // namespace cw
