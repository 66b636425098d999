#pragma once

#include <cstdint>
#include <optional>

// Arithmetic of the Calkin-Wilf tree: root 1/1, the left child of a/b is
// a/(a+b), the right child (a+b)/b. The rank of a node is its breadth-first
// index minus one; the tree is cut off at depth 62, so ranks run from 0 to
// maxrank. Pure functions; nothing here keeps state or reports anything.
namespace cw {

using Term = std::uint64_t;
using Rank = std::int64_t;

inline constexpr Rank maxrank = 9223372036854775806; // 63/1, rightmost at depth 62
inline constexpr int maxdepth = 62;

struct Fraction {
    Term nom;
    Term denom;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The breadth-first order that ranks count in: one of the trees of
// orders.h, where each is described.
enum class Order : std::uint8_t { cw, sb, ayt, hcs, bird, drib, l };

// Greatest common divisor. b must not be zero; gcd(0, b) is b.
Term gcd(Term a, Term b);

// A fraction in lowest terms and the common factor divided out of it (1 for
// a fraction already in lowest terms); nothing for a fraction with a zero
// term, which is no node in any form.
struct Reduced {
    Fraction fraction;
    Term factor;
};
std::optional<Reduced> reduce(Fraction f);

// The rank of nom/denom, or nothing when the walk to the root needs more than
// maxdepth steps. The fraction must be in lowest terms with both terms
// non-zero; for any other input the answer means nothing, but it still comes
// within maxdepth steps.
std::optional<Rank> fraction2rank(Term nom, Term denom);

// The fraction at a rank. Takes only 0 <= rank <= maxrank; every term of
// such a fraction fits a Term (the largest is F(64), at depth 62).
Fraction rank2fraction(Rank rank);

// The same in the order (see orders.h): the rank of f in the order, under
// the contract of fraction2rank (and L's 0/1), and the fraction at a rank
// of the order (0 to maxrank).
std::optional<Rank> rankin(Fraction f, Order order);
Fraction fractionat(Rank rank, Order order);

// One step of Euclid under a continued fraction: its next term, of the rest
// f, which becomes the rest after the term; the fraction has ended when the
// rest's denominator is zero. f.denom must not be zero.
inline Term nextterm(Fraction& rest)
{
    const Term term = rest.nom / rest.denom;
    rest = {rest.denom, rest.nom % rest.denom};
    return term;
}

// The depth of the node of f's reduced form: one less than the sum of the
// terms of f's continued fraction, found by Euclid in at most about 93
// divisions. Both terms at least 1; the result is at most 2^64 - 2 (for
// 18446744073709551615/1), as the sum never exceeds the larger term.
std::uint64_t depth(Fraction f);

// The Calkin-Wilf tree moves. The child moves give nothing when a sum would
// not fit a Term. The parent move gives nothing for a fraction with both
// terms at most 1 (the root, and the zero-term fractions 0/1, 1/0, 0/0);
// from equal terms it leaves a zero denominator, and it never wraps. The
// parent step is the same for 64-bit terms and GMP's.
std::optional<Fraction> leftchild(Fraction f);
std::optional<Fraction> rightchild(Fraction f);
template <typename F> std::optional<F> calkinwilfparent(const F& f)
{
    if (f.nom <= 1 && f.denom <= 1)
        return std::nullopt;
    if (f.denom < f.nom)
        return F {f.nom - f.denom, f.denom};
    return F {f.nom, f.denom - f.nom};
}
inline std::optional<Fraction> parent(Fraction f)
{
    return calkinwilfparent(f);
}

// The mediant (a.nom + b.nom)/(a.denom + b.denom), or nothing when a sum
// would not fit a Term.
std::optional<Fraction> mediant(Fraction a, Fraction b);

// The index (rank + 1, at least 1) of the same row with the path read
// backwards: the bits below the leading one reversed. It maps a Calkin-Wilf
// index to the Stern-Brocot index of the same fraction, and back.
std::uint64_t reversepath(std::uint64_t index);

// The fraction after f in breadth-first Calkin-Wilf order,
// 1/(2*floor(f) - f + 1): after the last node of a row, the first of the
// next. For any number type with integer division (64-bit terms, GMP's);
// for 64-bit terms within the depth limit the result fits, being below
// 2*nom + denom.
template <typename F> F successor(const F& f)
{
    return {f.denom, (2 * (f.nom / f.denom) + 1) * f.denom - f.nom};
}

} // namespace cw
