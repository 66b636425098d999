#pragma once

#include "tree.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The Farey view's drawing without Qt: F_n on a number line from 0 to 1,
// each term at x = left + width * p/q with its Ford circle, the circle of
// centre (p/q, 1/(2q^2)) and radius 1/(2q^2) in units of the line's width,
// standing on the line; its label on a row below the line, the first row
// where it clears the labels already placed. The new terms of F_n (those
// of denominator n) carry the neighbours in F_(n-1) whose mediant they are.
namespace fareylayout {

inline constexpr std::uint64_t lowest = 1;
inline constexpr std::uint64_t highest = 12; // F_12 has 47 terms: their labels still fit in rows

struct Term {
    cw::Fraction fraction;
    std::size_t rank; // the number of terms below it
    std::optional<cw::Fraction> left; // the neighbours in F_n
    std::optional<cw::Fraction> right;
    double x; // on the line
    double radius; // of the circle, whose centre is (x, baseline - radius)
    int labelrow; // 0 the row just under the line
    double labelleft; // the label's left edge
    std::optional<std::pair<cw::Fraction, cw::Fraction>> mediantof; // for a new term: the two it parts
    // The row of the Stern-Brocot tree (of the Calkin-Wilf tree alike) the
    // term is a node of, from the engine; none for 0/1, which starts the tree.
    std::optional<std::uint64_t> row;
};

struct Layout {
    std::uint64_t order;
    double left;
    double width;
    double baseline;
    int labelrows;
    std::vector<Term> terms;
};

// The terms of F_n (n >= 1) in increasing order, by the next-term rule from
// 0/1 and 1/n.
std::vector<cw::Fraction> sequence(std::uint64_t n);

// Lays out F_n, lowest <= n <= highest, on a line `width` long from `left`
// at height `baseline` (y grows downwards); labelwidth gives a term's label
// width and gap the room kept between two labels on a row.
Layout layout(std::uint64_t n, double left, double width, double baseline,
    const std::function<double(cw::Fraction)>& labelwidth, double gap);

// The term of the layout at f, if f is one.
std::optional<std::size_t> find(const Layout& layout, cw::Fraction f);

// Whether two circles touch: the distance of their centres is the sum of
// their radii, within tolerance.
bool touching(const Term& a, const Term& b, double baseline, double tolerance);

} // namespace fareylayout
