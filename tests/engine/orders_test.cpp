#include "ancestry.h"
#include "bigorders.h"
#include "bigtree.h"
#include "description.h"
#include "orders.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using cw::Fraction;
using cw::Order;

std::uint64_t bitsof(int depth, std::mt19937_64& rng)
{
    const std::uint64_t top = std::uint64_t {1} << depth;
    return top | (rng() & (top - 1));
}

// Random indexes at every depth to 62, the first and last of each row among them.
std::vector<std::uint64_t> indexes()
{
    std::mt19937_64 rng(41);
    std::vector<std::uint64_t> out;
    for (int depth = 0; depth <= cw::maxdepth; ++depth) {
        const std::uint64_t top = std::uint64_t {1} << depth;
        out.push_back(top);
        out.push_back(top | (top - 1));
        for (int k = 0; k < 30; ++k)
            out.push_back(bitsof(depth, rng));
    }
    return out;
}

std::string binary(std::uint64_t x)
{
    std::string out;
    for (int bit = 63 - __builtin_clzll(x); bit >= 0; --bit)
        out += (x >> bit) & 1 ? '1' : '0';
    return out;
}

// In every order an index and its fraction go both ways, on either width,
// and the path's runs are the index's bits below the leading one.
TEST(Orders, IndexFractionAndPathAgree)
{
    for (const cw::OrderEntry& e : cw::orders)
        for (const std::uint64_t index : indexes()) {
            const Fraction f = cw::fractionatindex(index, e.order);
            ASSERT_EQ(cw::indexin(f, e.order), index) << e.key << " " << index;
            const auto big = cw::big::index2fraction(cw::big::lift(index), e.order);
            ASSERT_EQ(big, cw::big::lift(f)) << e.key << " " << index;
            ASSERT_EQ(cw::big::fraction2index(big.nom, big.denom, cw::maxdepth, e.order), cw::big::lift(index));
            const cw::Description d = cw::describe(f, e.order);
            ASSERT_EQ(d.depth, std::uint64_t(63 - __builtin_clzll(index))) << e.key << " " << index;
            ASSERT_EQ(cw::bitstext(d), binary(index)) << e.key << " " << index;
        }
}

// A node's parent and children by its terms, at any depth, are those of
// its index: i / 2, 2i and 2i + 1; within the limit on 64-bit indexes,
// past it (to depth 400) on GMP's.
TEST(Orders, NeighboursAreTheIndexes)
{
    for (const cw::OrderEntry& e : cw::orders) {
        for (const std::uint64_t index : indexes()) {
            const Fraction f = cw::fractionatindex(index, e.order);
            const cw::Neighbours near = cw::neighbours(f, e.order);
            if (index == 1) {
                EXPECT_FALSE(near.parent) << e.key;
            } else {
                EXPECT_EQ(near.parent, cw::fractionatindex(index / 2, e.order)) << e.key << " " << index;
            }
            if (index < std::uint64_t {1} << 62) {
                EXPECT_EQ(near.leftchild, cw::fractionatindex(2 * index, e.order)) << e.key << " " << index;
                EXPECT_EQ(near.rightchild, cw::fractionatindex(2 * index + 1, e.order)) << e.key << " " << index;
            }
        }
        std::mt19937_64 rng(7);
        for (int depth = 63; depth < 400; depth += 7) {
            cw::big::Int index = 1;
            for (int k = 0; k < depth; ++k)
                index = 2 * index + (rng() & 1);
            const auto f = cw::big::index2fraction(index, e.order);
            const auto near = cw::big::neighbours(f, e.order);
            EXPECT_EQ(near.parent, cw::big::index2fraction(index / 2, e.order)) << e.key << " " << depth;
            EXPECT_EQ(near.leftchild, cw::big::index2fraction(2 * index, e.order)) << e.key << " " << depth;
            EXPECT_EQ(near.rightchild, cw::big::index2fraction(2 * index + 1, e.order)) << e.key << " " << depth;
            if (f.nom.fits_ulong_p() && f.denom.fits_ulong_p()) {
                const cw::Neighbours small = cw::neighbours({f.nom.get_ui(), f.denom.get_ui()}, e.order);
                EXPECT_EQ(cw::big::lift(*small.parent), *near.parent) << e.key << " " << depth;
            }
        }
    }
}

// The walks the tree window draws with: the path's nodes, one parent after
// another, and the ancestors, also of a node far below the limit.
TEST(Orders, PathsAndAncestorsClimbByParents)
{
    const std::vector<Fraction> deep {{3, 5}, {1000, 1}, {1, 999}, {514229, 832040}, {12345678901, 98765}};
    for (const cw::OrderEntry& e : cw::orders)
        for (const Fraction f : deep) {
            const cw::Path path = cw::lowestpath(f, e.order, 5);
            ASSERT_EQ(path.lowest.back().fraction, f);
            for (std::size_t i = 1; i < path.lowest.size(); ++i)
                EXPECT_EQ(cw::neighbours(path.lowest[i].fraction, e.order).parent, path.lowest[i - 1].fraction)
                    << e.key;
            Fraction up = f;
            for (std::uint64_t depth = path.depth; depth-- > path.depth - std::min<std::uint64_t>(path.depth, 40);) {
                up = *cw::neighbours(up, e.order).parent;
                EXPECT_EQ(cw::ancestorat(f, depth, e.order), up) << e.key << " " << depth;
            }
            EXPECT_EQ(cw::ancestorat(f, 0, e.order), cw::fractionatindex(1, e.order)) << e.key;
        }
}

// The L tree's own: 0/1 at its root, n/1 at depth n, so 63/1 past the
// limit; the other orders hold no 0/1.
TEST(Orders, TheLTreeStartsAtZero)
{
    EXPECT_EQ(cw::rankin({0, 1}, Order::l), 0);
    EXPECT_EQ(cw::fractionat(0, Order::l), (Fraction {0, 1}));
    EXPECT_EQ(cw::fractionat(cw::maxrank, Order::l), (Fraction {62, 1}));
    EXPECT_FALSE(cw::rankin({63, 1}, Order::l));
    EXPECT_EQ(cw::describe({0, 1}, Order::l).depth, 0u);
    EXPECT_EQ(cw::infotext(cw::describe({0, 1}, Order::l)),
        "fraction 0/1, rank 0, depth 0, parent -, left child 1/2, right child 1/1, path -, continued fraction [0]");
    for (const cw::OrderEntry& e : cw::orders) {
        EXPECT_FALSE(cw::indexin({1, 0}, e.order)) << e.key;
        EXPECT_FALSE(cw::indexin({0, 0}, e.order)) << e.key;
        EXPECT_FALSE(cw::indexin({0, 2}, e.order)) << e.key;
    }
    for (const cw::OrderEntry& e : cw::orders)
        if (e.samerows) {
            EXPECT_FALSE(cw::rankin({0, 1}, e.order)) << e.key;
        }
}

} // namespace
