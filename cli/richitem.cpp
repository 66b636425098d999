/*
 * Converts one item in two stages: resolve turns its text into a node or a refusal, and appendnode
 * writes the node. A slash makes the item a fraction, and the mode selects 64-bit conversion or
 * GMP numbers. Both routes end in the same BigNode, whose index is the rank plus one in the mode's
 * order. The conversions between fraction and index work in the Calkin-Wilf order, so toorder and
 * fromorder translate on the way out and in.
 */
#include "richitem.h"

#include "bigtree.h"
#include "item.h"
#include "numbertext.h"

#include <variant>

namespace cli {

namespace {

// A node of the tree: its fraction and its index in the mode's order.
struct BigNode {
    big::Fraction fraction;
    big::Int index;
};

using Resolved = std::variant<cw::Msg, BigNode>;

// The two orders read a node's path from opposite ends and keep its depth. 3/2 has Calkin-Wilf
// index 5, binary 101, and Stern-Brocot index 6, binary 110: the leading 1 stays and the bits
// after it are reversed.
big::Int toorder(const big::Int& cwindex, Order order)
{
    return order == Order::sb ? big::reversepath(cwindex) : cwindex;
}

// Reversing twice gives the path back, so the same call serves both directions.
big::Int fromorder(const big::Int& index, Order order)
{
    return order == Order::sb ? big::reversepath(index) : index;
}

big::Int lift(std::uint64_t n)
{
    static_assert(sizeof(unsigned long) == sizeof n, "GMP takes a term as one unsigned long");
    return big::Int(static_cast<unsigned long>(n));
}

// Within the window's limits, the window's own conversion decides.
Resolved boundedfraction(std::string_view item, Order order)
{
    const auto c = convert(item);
    if (c.refusal != cw::Msg::none)
        return c.refusal;
    const auto& f = c.node.fraction;
    // The rank is lifted before 1 is added, so the sum is made in GMP and cannot overflow.
    return BigNode {{lift(f.nom), lift(f.denom)}, toorder(lift(static_cast<std::uint64_t>(c.node.rank)) + 1, order)};
}

Resolved boundedrank(std::string_view item, Order order)
{
    const auto rank = cw::readrank(item);
    if (rank.refusal != cw::Msg::none)
        return rank.refusal;
    const big::Int index = lift(static_cast<std::uint64_t>(*rank.value)) + 1;
    // The same depth in either order, so the window's limits hold.
    const big::Int cwrank = fromorder(index, order) - 1;
    const auto f = cw::rank2fraction(static_cast<cw::Rank>(cwrank.get_ui()));
    return BigNode {{lift(f.nom), lift(f.denom)}, index};
}

Resolved unboundedfraction(std::string_view nomtext, std::string_view denomtext, Order order)
{
    const auto nom = big::readnumber(nomtext);
    const auto denom = big::readnumber(denomtext);
    // The missing values are tested first, since the zero tests dereference them. A zero term has
    // no place in the tree.
    if (!nom || !denom || *nom == 0 || *denom == 0)
        return cw::Msg::illegalfraction;
    // Only reduced fractions are nodes: 6/4 has the common factor 2 and is refused, not reduced.
    if (gcd(*nom, *denom) != 1)
        return cw::Msg::commonfactor;
    // The depth limit goes into the conversion, and a fraction without an index under it is
    // refused.
    const auto cwindex = big::fraction2index(*nom, *denom, unboundeddepth);
    if (!cwindex)
        return cw::Msg::illegalfraction;
    return BigNode {{*nom, *denom}, toorder(*cwindex, order)};
}

Resolved unboundedrank(std::string_view item, Order order)
{
    const auto rank = big::readnumber(item);
    if (!rank)
        return cw::Msg::invalidrank;
    big::Int index = *rank + 1;
    // The depth is checked before the fraction is computed, so no work is spent on a rank that
    // will be refused.
    if (big::depth(index) > unboundeddepth)
        return cw::Msg::ranktoohigh;
    // Braces evaluate their parts from left to right, so fromorder has read index before it is
    // moved from. Parentheses would not promise that order.
    return BigNode {big::index2fraction(fromorder(index, order)), std::move(index)};
}

Resolved resolve(std::string_view item, const Mode& mode, bool& wasfraction)
{
    // Only the first slash splits: "1/2/3" leaves "2/3" as the denominator's text. wasfraction is
    // set even when the item is then refused.
    const auto slash = item.find('/');
    wasfraction = slash != std::string_view::npos;
    if (!mode.unbounded)
        return wasfraction ? boundedfraction(item, mode.order) : boundedrank(item, mode.order);
    return wasfraction ? unboundedfraction(item.substr(0, slash), item.substr(slash + 1), mode.order)
                       : unboundedrank(item, mode.order);
}

void append(std::string& out, const big::Fraction& f)
{
    out += f.nom.get_str();
    out += '/';
    out += f.denom.get_str();
}

// A neighbour as --info shows it: within the window's limits only while
// its terms fit the window's 64-bit terms.
void append(std::string& out, std::string_view label, const std::optional<big::Fraction>& f, const Mode& mode)
{
    out += label;
    // In base 2 mpz_sizeinbase is the exact bit count, so 2^64 - 1 still fits and 2^64, with 65
    // bits, shows as "-". A child's terms can pass the limit though its node's do not.
    const auto fits = [](const big::Int& n) { return mpz_sizeinbase(n.get_mpz_t(), 2) <= 64; };
    if (f && (mode.unbounded || (fits(f->nom) && fits(f->denom))))
        append(out, *f);
    else
        out += '-';
}

void appendinfo(std::string& out, const BigNode& node, const Mode& mode)
{
    out += "fraction ";
    append(out, node.fraction);
    out += ", rank ";
    out += big::Int(node.index - 1).get_str();
    out += ", depth ";
    out += std::to_string(big::depth(node.index));
    if (mode.order == Order::cw) {
        append(out, ", parent ", big::cwparent(node.fraction), mode);
        append(out, ", left child ", big::cwleftchild(node.fraction), mode);
        append(out, ", right child ", big::cwrightchild(node.fraction), mode);
    } else {
        const auto sb = big::sbneighbours(node.fraction);
        append(out, ", parent ", sb.parent, mode);
        append(out, ", left child ", sb.leftchild, mode);
        append(out, ", right child ", sb.rightchild, mode);
    }
    out += ", path ";
    out += big::pathletters(node.index);
    out += ", continued fraction ";
    out += big::continuedfraction(node.fraction);
}

// Without --info the answer is the opposite of what was asked: a fraction gets its rank, a rank
// its fraction.
void appendnode(const BigNode& node, bool wasfraction, const Mode& mode, std::string& out)
{
    if (mode.info)
        appendinfo(out, node, mode);
    else if (wasfraction)
        out += big::Int(node.index - 1).get_str();
    else
        append(out, node.fraction);
}

} // namespace

cw::Msg convertrich(std::string_view item, const Mode& mode, std::string& out)
{
    bool wasfraction = false;
    const auto resolved = resolve(item, mode, wasfraction);
    if (const auto* refusal = std::get_if<cw::Msg>(&resolved))
        return *refusal;
    appendnode(std::get<BigNode>(resolved), wasfraction, mode, out);
    return cw::Msg::none;
}

void appendrank(std::string_view rank, const Mode& mode, std::string& out)
{
    bool wasfraction = false;
    // The rank must be valid: on a refusal std::get throws bad_variant_access. The false makes the
    // fraction the answer.
    appendnode(std::get<BigNode>(resolve(rank, mode, wasfraction)), false, mode, out);
}

} // namespace cli
