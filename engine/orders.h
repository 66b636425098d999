#pragma once

#include "tree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The breadth-first orders of the positive fractions, each a tree, as one
// table. Six of them hold the same fractions in each row and differ only in
// how a fraction's path from the root is written in bits; the L tree holds
// the Calkin-Wilf rows read backwards, shifted by one place so that 0/1 is
// its root. Every order counts ranks as its index (rank + 1) less one, the
// children of index i being 2i and 2i + 1.
namespace cw {

// How an order writes the Stern-Brocot path's bits (the path below an
// index's leading one), or, for the L tree, the Calkin-Wilf index.
enum class Coding : std::uint8_t {
    runs, // as they are
    gray, // each bit xor the one above it (the leading one above the first)
    alternating, // every second bit flipped, from the second step on
    shifted, // the L tree's: each Calkin-Wilf row backwards, one place on
};

struct OrderEntry {
    Order order;
    std::string_view key; // cwrank's --tree value
    std::string_view name; // as a person writes it, in either language
    Coding coding;
    bool reversed; // the coded bits read from the other end
    // Whether the order holds the same fractions at the same depths as the
    // Calkin-Wilf order (all but the L tree, which holds 0/1 besides).
    bool samerows;
    // Whether its tree has the Stern-Brocot tree's shape, a node's ancestors
    // being the Stern-Brocot ones (its path coded from the top down), or
    // its parent is one step from the node's own terms.
    bool sternbrocotshape() const { return !reversed && coding != Coding::shifted; }
    // The Stern-Brocot tree itself, whose walk down keeps each node's bounds.
    bool keepsbounds() const { return coding == Coding::runs && !reversed; }
    // The Calkin-Wilf tree itself: the main window's order, its ancestors a
    // run of equal steps at a time, its ranges by the successor formula.
    bool calkinwilf() const { return coding == Coding::runs && reversed; }
};

inline constexpr std::array<OrderEntry, 7> orders {{
    {Order::cw, "cw", "Calkin-Wilf", Coding::runs, true, true},
    {Order::sb, "sb", "Stern-Brocot", Coding::runs, false, true},
    {Order::ayt, "ayt", "Andreev\u2013Yu-Ting", Coding::gray, true, true},
    {Order::hcs, "hcs", "Hanna\u2013Czyz\u2013Self", Coding::gray, false, true},
    {Order::bird, "bird", "Bird", Coding::alternating, false, true},
    {Order::drib, "drib", "Drib", Coding::alternating, true, true},
    {Order::l, "l", "L", Coding::shifted, false, false},
}};

const OrderEntry& entry(Order order);
std::optional<Order> orderofkey(std::string_view key);
// "cw, sb, ayt, hcs, bird, drib or l", for a message.
std::string_view orderkeys();

// The index in the order of the node at a Calkin-Wilf index (of at most 63
// bits), and back; in the L tree the index can be one row deeper (63/1's is
// 2^64 - 1), and L's root 0/1 has no Calkin-Wilf index.
std::uint64_t fromcalkinwilf(std::uint64_t index, Order order);
std::optional<std::uint64_t> tocalkinwilf(std::uint64_t index, Order order);

// The index of f in the order within maxdepth, or nothing deeper; f in
// lowest terms with both terms at least 1, or 0/1.
std::optional<std::uint64_t> indexin(Fraction f, Order order);
// The fraction at an index of the order of at most 64 bits.
Fraction fractionatindex(std::uint64_t index, Order order);

// The depth of f's node in the order: the Calkin-Wilf depth (one less than
// the sum of its continued fraction's terms) but for the L tree's n/1, at
// depth n. f in lowest terms.
template <typename F, typename D> D depthin(const F& f, D calkinwilfdepth, Order order)
{
    if (entry(order).samerows || f.denom != 1)
        return calkinwilfdepth;
    return calkinwilfdepth + 1;
}

// The same of f on 64-bit terms, L's 0/1 at depth 0 among them.
std::uint64_t depthin(Fraction f, Order order);

// The reduced fraction of f and its factor as reduce() gives them, but also
// L's 0/1, its root.
std::optional<Reduced> reducein(Fraction f, Order order);

// The runs of equal steps of f's path from the root in the order, first to
// last, from the terms of f's continued fraction (a0; a1, ...: runs of
// right, left, ... steps of the Stern-Brocot path, the last one step short).
// Bird's and Drib's paths alternate, so their runs are as many as the steps:
// past longestalternation steps they are not given (none).
inline constexpr std::uint64_t longestalternation = 1000000;
struct Step {
    bool right;
    std::uint64_t length;
};
std::vector<Step> pathsteps(const std::vector<std::uint64_t>& terms, Order order);

// Whether an order's long path is written a run at a time: not where its
// runs are as many as its steps.
inline bool runsarefew(Order order)
{
    return entry(order).coding != Coding::alternating;
}

// The parent (none for the root) and children (none where a term would not
// fit) in the order's tree, of f in lowest terms at any depth, from the
// Stern-Brocot neighbours of the same fraction where the order's tree has
// the Stern-Brocot tree's shape (its parent by bounds, its children the
// mediants with them). The SB neighbours are asked only for those orders.
template <typename F> struct NeighboursOf {
    std::optional<F> parent;
    std::optional<F> leftchild;
    std::optional<F> rightchild;
};
using Neighbours = NeighboursOf<Fraction>;
Neighbours nearby(Fraction f, Order order, Neighbours (*sternbrocot)(Fraction));

// The same for any number type: W holds the terms' sums and products (up(f)
// is f's numerator in it), fits(nom, denom) makes a fraction of two Ws or
// nothing, depth is f's depth, sternbrocot(f) its Stern-Brocot neighbours.
template <typename F, typename W, typename SB, typename Fits, typename Up>
NeighboursOf<F> nearbyof(const F& f, Order order, SB sternbrocot, Fits fits, Up up, W depth)
{
    const OrderEntry& e = entry(order);
    const W n = up(f);
    const W d = up(F {f.denom, f.nom});
    NeighboursOf<F> out;
    if (e.coding == Coding::shifted) {
        // Children: of n/1 1/(n + 2) and (n + 1)/1; of any other a/b
        // b/((2q + 2)b - a), q = floor(a/b), and (a + b)/b.
        if (d == 1)
            out.leftchild = fits(1, n + 2);
        else
            out.leftchild = fits(d, (2 * (n / d) + 2) * d - n);
        out.rightchild = fits(n + d, d);
        if (n == 0)
            out.parent = std::nullopt;
        else if (n >= d)
            out.parent = fits(n - d, d);
        else
            // a left child b/((2q + 2)b - a): b = n, and q + 2 = ceil(d/n)
            out.parent = fits((2 * ((d + n - 1) / n - 2) + 2) * n - d, n);
        return out;
    }
    if (e.reversed) {
        const bool above = n > d; // above 1: a left child in AYT, right in CW and Drib
        switch (e.coding) {
        case Coding::runs:
            out.leftchild = fits(n, n + d);
            out.rightchild = fits(n + d, d);
            out.parent = above ? fits(n - d, d) : fits(n, d - n);
            break;
        case Coding::gray:
            out.leftchild = fits(n + d, d);
            out.rightchild = fits(d, n + d);
            out.parent = above ? fits(n - d, d) : fits(d - n, n);
            break;
        case Coding::alternating:
            out.leftchild = fits(d, n + d);
            out.rightchild = fits(n + d, n);
            out.parent = above ? fits(d, n - d) : fits(d - n, n);
            break;
        case Coding::shifted:
            break; // taken above
        }
        if (n == 1 && d == 1)
            out.parent = std::nullopt;
        return out;
    }
    // The Stern-Brocot tree's shape: the same parent, the children by side.
    out = sternbrocot(f);
    bool swap = false;
    switch (e.coding) {
    case Coding::runs:
        break;
    case Coding::gray:
        // A 0 repeats the step before (the root's counts as right).
        swap = !out.parent || n * up(F {out.parent->denom, out.parent->nom}) > up(*out.parent) * d;
        break;
    case Coding::alternating:
        swap = depth % 2 != 0; // the child at an even depth
        break;
    case Coding::shifted:
        break; // taken above
    }
    if (swap)
        std::swap(out.leftchild, out.rightchild);
    return out;
}

} // namespace cw
