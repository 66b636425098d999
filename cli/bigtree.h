#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Calkin-Wilf tree on numbers of any size, and what cwrank's options show
// of a node: its place in the sibling Stern-Brocot order, its path and its
// continued fraction. An index is a breadth-first index (rank + 1, so the
// root has index 1); its bits below the leading one are the path from the
// root, 0 for a left and 1 for a right step.
namespace big {

using Int = mpz_class;

struct Fraction {
    Int nom;
    Int denom;
};

// A decimal number with white space around it, as the window reads one;
// nothing for any other text.
std::optional<Int> readnumber(std::string_view text);

// The Calkin-Wilf index of nom/denom, both at least 1 and in lowest terms,
// or nothing when the node lies deeper than maxdepth. Runs of equal path
// bits are the partial quotients of the continued fraction, so each run
// costs one division, and a run that would pass maxdepth is refused before
// it is written out.
std::optional<Int> fraction2index(const Int& nom, const Int& denom, std::uint64_t maxdepth);

// The fraction at a Calkin-Wilf index of at least 1, one multiply-add per
// run of equal path bits.
Fraction index2fraction(const Int& index);

// The depth of an index: the position of its leading bit.
std::uint64_t depth(const Int& index);

// The index of the same row and mirrored path order: the bits below the
// leading one reversed. It maps a Calkin-Wilf index to the Stern-Brocot index
// of the same fraction, and back.
Int reversepath(const Int& index);

// The path as letters, L for a left and R for a right step; "-" for the root.
std::string pathletters(const Int& index);

// "[a0; a1, a2, ...]", or "[a0]" for a whole number.
std::string continuedfraction(Fraction f);

// The neighbours of a node in the Calkin-Wilf tree; the root has no parent.
std::optional<Fraction> cwparent(const Fraction& f);
Fraction cwleftchild(const Fraction& f);
Fraction cwrightchild(const Fraction& f);

// The neighbours of a node in the Stern-Brocot tree, from the two fractions
// whose mediant it is; the root has no parent.
struct Neighbours {
    std::optional<Fraction> parent;
    Fraction leftchild;
    Fraction rightchild;
};
Neighbours sbneighbours(const Fraction& f);

// The fraction after f in breadth-first Calkin-Wilf order, 1/(2*floor(f) - f + 1);
// after the last node of a row it gives the first of the next.
Fraction successor(const Fraction& f);

} // namespace big
