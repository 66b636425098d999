/*
 * Converts between fractions, indexes and paths in each order, with the Calkin-Wilf index as the
 * common form. Going out, fromcalkinwilf reverses that index into the Stern-Brocot path, applies
 * the order's coding and, where the table says so, reverses the result; tocalkinwilf undoes these
 * steps last to first, so the two must change together. Lookups by rank or fraction go through
 * this pair, while pathsteps repeats the codings on runs of steps, for paths that may be too long
 * for 64 bits. The L tree takes its own branch in each.
 */
#include "orders.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace cw {

namespace {

__extension__ typedef unsigned __int128 Wide;

// The index must not be 0, for which __builtin_clzll is undefined.
int depthof(std::uint64_t index)
{
    return 63 - __builtin_clzll(index);
}

// Every second bit below the leading one flipped, from the second step on:
// 0b0101... of depth bits.
std::uint64_t alternate(int depth)
{
    // For depth 5, 32 / 3 is 10, or 0b01010: the top bit is clear, so the first step keeps its
    // side.
    return (std::uint64_t {1} << depth) / 3;
}

std::uint64_t ungray(std::uint64_t x)
{
    // After the six doubling shifts each bit is the xor of itself and all bits above it, which
    // undoes x ^ (x >> 1): 0b110 becomes 0b101, then 0b100.
    for (int shift = 1; shift < 64; shift *= 2)
        x ^= x >> shift;
    return x;
}

// True for the last index of a row, such as 7. There shiftedmirror would land in the row above, on
// 3, so callers test this first.
bool allones(std::uint64_t x)
{
    return (x & (x + 1)) == 0;
}

// Within the row of depth d: the index from the other end, one place back,
// 3 * 2^d - 2 - x, without passing 64 bits at depth 63.
std::uint64_t shiftedmirror(std::uint64_t x)
{
    const std::uint64_t top = std::uint64_t {1} << depthof(x);
    // In the row 4 to 7, 4 gives (7 - 4) + 3 = 6 and 6 gives 4 back, so the same function serves
    // both directions.
    return ((top | (top - 1)) - x) + (top - 1);
}

std::optional<Fraction> fits(Wide nom, Wide denom)
{
    constexpr Wide most = std::numeric_limits<Term>::max();
    if (nom > most || denom > most)
        return std::nullopt;
    return Fraction {static_cast<Term>(nom), static_cast<Term>(denom)};
}

} // namespace

const OrderEntry& entry(Order order)
{
    const auto at = static_cast<std::size_t>(order);
    // The enum value is the position in the table, so the rows of orders must keep the enum's
    // order.
    assert(at < orders.size() && orders[at].order == order);
    return orders[at];
}

std::optional<Order> orderofkey(std::string_view key)
{
    for (const OrderEntry& e : orders)
        if (e.key == key)
            return e.order;
    return std::nullopt;
}

std::string_view orderkeys()
{
    // Written out by hand: a key added to the table must be added here too.
    return "cw, sb, ayt, hcs, bird, drib or l";
}

std::uint64_t fromcalkinwilf(std::uint64_t index, Order order)
{
    const OrderEntry& e = entry(order);
    const auto read = [&e](std::uint64_t x) { return e.reversed ? reversepath(x) : x; };
    switch (e.coding) {
    case Coding::runs:
        return read(reversepath(index));
    case Coding::gray: {
        const std::uint64_t sb = reversepath(index);
        // The shift brings the leading one down beside the first step, which is coded against it;
        // the leading one itself stays.
        return read(sb ^ (sb >> 1));
    }
    case Coding::alternating: {
        const std::uint64_t sb = reversepath(index);
        return read(sb ^ alternate(depthof(sb)));
    }
    case Coding::shifted:
        // n/1, the last of its Calkin-Wilf row, ends the next row here.
        return allones(index) ? (index << 1) | 1 : shiftedmirror(index);
    }
    return index; // not reached: every coding is named above
}

std::optional<std::uint64_t> tocalkinwilf(std::uint64_t index, Order order)
{
    const OrderEntry& e = entry(order);
    // The reversal came last on the way out, so it is undone before the coding.
    const std::uint64_t coded = e.reversed ? reversepath(index) : index;
    switch (e.coding) {
    case Coding::runs:
        return reversepath(coded);
    case Coding::gray:
        return reversepath(ungray(coded));
    case Coding::alternating:
        return reversepath(coded ^ alternate(depthof(coded)));
    case Coding::shifted:
        if (index == 1)
            return std::nullopt; // 0/1
        return allones(index) ? index >> 1 : shiftedmirror(index);
    }
    return std::nullopt; // not reached: every coding is named above
}

std::optional<std::uint64_t> indexin(Fraction f, Order order)
{
    if (f.denom == 0)
        return std::nullopt; // no node in any order
    if (f.nom == 0)
        return f.denom == 1 && !entry(order).samerows ? std::optional<std::uint64_t>(1) : std::nullopt;
    const auto rank = fraction2rank(f.nom, f.denom);
    if (!rank)
        return std::nullopt;
    const std::uint64_t index = fromcalkinwilf(static_cast<std::uint64_t>(*rank) + 1, order);
    // Checked after the conversion because L puts n/1 one row deeper than Calkin-Wilf does.
    if (depthof(index) > maxdepth)
        return std::nullopt;
    return index;
}

Fraction fractionatindex(std::uint64_t index, Order order)
{
    const auto cw = tocalkinwilf(index, order);
    // Only L's index 1 comes back empty, and its fraction is 0/1.
    if (!cw)
        return {0, 1};
    return rank2fraction(static_cast<Rank>(*cw - 1));
}

std::optional<Rank> rankin(Fraction f, Order order)
{
    const auto index = indexin(f, order);
    if (!index)
        return std::nullopt;
    return static_cast<Rank>(*index - 1);
}

Fraction fractionat(Rank rank, Order order)
{
    return fractionatindex(static_cast<std::uint64_t>(rank) + 1, order);
}

std::uint64_t depthin(Fraction f, Order order)
{
    if (f.nom == 0)
        return 0;
    return depthin(f, depth(f), order);
}

std::optional<Reduced> reducein(Fraction f, Order order)
{
    if (f.nom == 0 && indexin(f, order))
        return Reduced {f, 1};
    return reduce(f);
}

std::vector<Step> pathsteps(const std::vector<std::uint64_t>& terms, Order order)
{
    std::vector<Step> out;
    const auto push = [&out](bool right, std::uint64_t length) {
        // Dropping empty runs and merging equal neighbours lets the code below push a shortened
        // run without checking it.
        if (length == 0)
            return;
        if (!out.empty() && out.back().right == right)
            out.back().length += length;
        else
            out.push_back({right, length});
    };
    const OrderEntry& e = entry(order);
    if (e.coding == Coding::shifted && terms.size() == 1) {
        push(true, terms[0]); // n/1 at depth n, 0/1 the root
        return out;
    }
    std::vector<Step> sb;
    // The terms 0, 2, 2 of 2/5 give left 2, right 1: the empty first run is skipped, but the
    // parity of i still sets the side.
    for (std::size_t i = 0; i < terms.size(); ++i)
        if (const std::uint64_t length = terms[i] - (i + 1 == terms.size() ? 1 : 0))
            sb.push_back({i % 2 == 0, length});
    switch (e.coding) {
    case Coding::runs:
        out = std::move(sb);
        break;
    case Coding::gray: {
        bool above = true; // the leading one
        for (const Step& s : sb) {
            // A turn is coded as one right step and each repeat as a left one, so left 2, right 1
            // becomes right, left, right.
            if (s.right != above) {
                push(true, 1);
                push(false, s.length - 1);
            } else {
                push(false, s.length);
            }
            above = s.right;
        }
        break;
    }
    case Coding::alternating: {
        std::uint64_t all = 0;
        for (const Step& s : sb)
            all += s.length;
        if (all > longestalternation)
            return {};
        std::uint64_t step = 1;
        for (const Step& s : sb)
            for (std::uint64_t k = 0; k < s.length; ++k, ++step)
                push(s.right != (step % 2 == 0), 1);
        break;
    }
    case Coding::shifted: {
        // The Calkin-Wilf path backwards, each step to the other side, and
        // then one index less.
        for (auto s = sb.rbegin(); s != sb.rend(); ++s)
            push(!s->right, s->length);
        // One index less is a binary subtraction on the last runs. For 2/5 the loop leaves left 1,
        // right 2, or 0b011, and one less is 0b010: left, right, left. When the path ends in left
        // steps the borrow reaches the right run before them: for 3/2, 0b10 becomes 0b01.
        const Step last = out.back();
        out.pop_back();
        if (last.right) {
            push(true, last.length - 1);
            push(false, 1);
        } else {
            const Step before = out.back(); // a right run: not n/1, so not all left
            out.pop_back();
            push(true, before.length - 1);
            push(false, 1);
            push(true, last.length);
        }
        break;
    }
    }
    // Steps within a run are equal, so reversing the runs reverses the whole path.
    if (e.reversed)
        std::reverse(out.begin(), out.end());
    return out;
}

Neighbours nearby(Fraction f, Order order, Neighbours (*sternbrocot)(Fraction))
{
    const auto fits64 = [](const Wide& nom, const Wide& denom) -> std::optional<Fraction> { return fits(nom, denom); };
    const auto up = [](const Fraction& g) { return Wide {g.nom}; };
    // The terms are widened before nearbyof adds or multiplies them, so nothing wraps before fits
    // tests the result. 0/1 is given depth 0 without a call to depth().
    return nearbyof<Fraction, Wide>(f, order, sternbrocot, fits64, up, Wide {f.nom == 0 ? 0 : depth(f)});
}

} // namespace cw
