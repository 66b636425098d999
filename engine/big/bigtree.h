#pragma once

#include "description.h"
#include "tree.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The trees of every order (see orders.h) on numbers of any size (GMP's).
// An index is a breadth-first index (rank + 1, so the root has index 1); its
// bits below the leading one are the path from the root, 0 for a left and 1
// for a right step. All but the L tree have the same rows; a fraction's
// Stern-Brocot path is its Calkin-Wilf path read backwards, and every other
// order's index is one of the two recoded. Pure functions.
namespace cw::big {

using Int = mpz_class;

struct Fraction {
    Int nom;
    Int denom;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

inline Int lift(std::uint64_t n)
{
    static_assert(sizeof(unsigned long) == sizeof n, "GMP takes a 64-bit number as one unsigned long");
    return Int(static_cast<unsigned long>(n));
}
inline Fraction lift(cw::Fraction f)
{
    return {lift(f.nom), lift(f.denom)};
}

// The index of nom/denom in the order, both at least 1 and in lowest terms
// (or L's 0/1), or nothing when the node lies deeper than maxdepth. Runs of
// equal path bits are the partial quotients of the continued fraction (see
// Terms), and a run that would pass maxdepth is refused before it is
// written out.
std::optional<Int> fraction2index(const Int& nom, const Int& denom, std::uint64_t maxdepth, Order order = Order::cw);

// The same from the terms of the fraction's continued fraction.
std::optional<Int> terms2index(const std::vector<Int>& terms, std::uint64_t maxdepth, Order order);

// The fraction at an index of at least 1 in the order: its runs of equal
// path bits are the terms of the fraction's continued fraction (see
// FromTerms).
Fraction index2fraction(const Int& index, Order order = Order::cw);

// The depth of an index: the position of its leading bit.
std::uint64_t depth(const Int& index);

// The index of the same row with the path read backwards; see
// cw::reversepath.
Int reversepath(const Int& index);

// 2^n - 1: n bits of ones.
Int ones(std::uint64_t n);

// The depth of the node of f's reduced form, both terms at least 1: one less
// than the sum of the terms of its continued fraction.
Int depth(const Fraction& f);

// A node's parent (none for the root) and children in the order's tree.
struct Neighbours {
    std::optional<Fraction> parent;
    Fraction leftchild;
    Fraction rightchild;
};
Neighbours neighbours(const Fraction& f, Order order);

// The description of f's node (see description.h) on numbers of any size:
// every neighbour, none marked, and the rank from f's index in the order
// where the caller has found one within its depth limit. f in lowest terms
// with both terms at least 1 and a depth below 2^64 - 1, so that every term
// of its continued fraction fits 64 bits.
using Description = DescriptionOf<Fraction, Int>;
Description describe(const Fraction& f, const std::optional<Int>& index, Order order);
std::string infotext(const Description& d);
std::string placetext(const Description& d);
std::string bitstext(const Description& d); // the index in binary, as cw::bitstext

} // namespace cw::big
