// The 64-bit walks of the trees in either order (ranks in an order, depth,
// paths, neighbours, the window's moves and a node's description) against
// the independent big-number walk of bigoracle.h, at the edges that matter:
// the root, depth 62 and 63, and terms next to 2^64; and the 64-bit
// neighbours and description against the GMP library's at any depth.
#include "ancestry.h"
#include "bigoracle.h"
#include "bigtree.h"
#include "description.h"
#include "fractiontext.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using cw::Fraction;
using cw::Order;
constexpr cw::Term top = std::numeric_limits<cw::Term>::max();

using testtext::text;

std::string text(const std::optional<Fraction>& f)
{
    return f ? text(*f) : "-";
}

mpz_class wide(std::uint64_t n)
{
    return cw::big::lift(n);
}

// The oracle's fraction at a rank, if its terms fit 64 bits.
std::optional<Fraction> oracle(const mpz_class& rank, Order order)
{
    const auto f = order == Order::sb ? bigoracle::sbfraction(rank) : bigoracle::cwfraction(rank);
    if (!f.nom.fits_ulong_p() || !f.denom.fits_ulong_p())
        return std::nullopt;
    return Fraction {f.nom.get_ui(), f.denom.get_ui()};
}

// Ranks of every depth up to 62: the first and last of each row, and random ones.
std::vector<cw::Rank> ranks()
{
    std::vector<cw::Rank> out {0, 1, 2, 8, 9, 10};
    std::mt19937_64 random(5);
    for (int depth = 1; depth <= 62; ++depth) {
        const std::uint64_t first = std::uint64_t {1} << depth;
        out.push_back(static_cast<cw::Rank>(first - 1));
        out.push_back(static_cast<cw::Rank>(2 * first - 2));
        out.push_back(static_cast<cw::Rank>(first - 1 + random() % first));
    }
    return out;
}

class Ancestry : public ::testing::TestWithParam<Order> { };

TEST_P(Ancestry, RanksInTheOrderAndDepthsAreTheOracles)
{
    const Order order = GetParam();
    for (const cw::Rank rank : ranks()) {
        const auto f = oracle(wide(static_cast<std::uint64_t>(rank)), order);
        ASSERT_TRUE(f) << rank; // within the limit every term fits
        EXPECT_EQ(cw::fractionat(rank, order), *f) << rank;
        EXPECT_EQ(cw::rankin(*f, order), rank) << text(*f);
        EXPECT_EQ(cw::depth(*f), bigoracle::path(wide(static_cast<std::uint64_t>(rank))).size()) << text(*f);
    }
    // One level too deep in either order: 64/1, 1/64, and the children of 63/1 and 1/63.
    for (const Fraction f : {Fraction {64, 1}, Fraction {1, 64}, Fraction {63, 64}, Fraction {64, 63}}) {
        EXPECT_FALSE(cw::rankin(f, order)) << text(f);
        EXPECT_EQ(cw::depth(f), 63u) << text(f);
    }
}

TEST(Ancestry, DepthsOfTermsNextTo2To64)
{
    EXPECT_EQ(cw::depth({top, 1}), top - 1);
    EXPECT_EQ(cw::depth({1, top}), top - 1);
    EXPECT_EQ(cw::depth({top, top - 1}), top - 1); // [1; top - 1]
    // 12200160415121876738/7540113804746346429, F(93)/F(92): 91 ones and a two.
    EXPECT_EQ(cw::depth({12200160415121876738u, 7540113804746346429u}), 91u);
}

TEST(Ancestry, MediantRefusesASumThatDoesNotFit)
{
    EXPECT_EQ(cw::mediant({1, 2}, {2, 3}), (Fraction {3, 5}));
    EXPECT_EQ(cw::mediant({top - 1, 1}, {1, 0}), (Fraction {top, 1}));
    EXPECT_FALSE(cw::mediant({top, 1}, {1, 0}));
    EXPECT_FALSE(cw::mediant({1, top}, {0, 1}));
}

// Every node on the lowest part of the path is the oracle's ancestor: the
// node at depth k of index i has index i >> (depth - k).
TEST_P(Ancestry, LowestPathIsTheOraclesAncestors)
{
    const Order order = GetParam();
    for (const cw::Rank rank : ranks()) {
        const std::uint64_t index = static_cast<std::uint64_t>(rank) + 1;
        const Fraction f = cw::fractionat(rank, order);
        for (const std::size_t count : {std::size_t {0}, std::size_t {1}, std::size_t {5}, std::size_t {80}}) {
            const cw::Path path = cw::lowestpath(f, order, count);
            ASSERT_EQ(path.depth, cw::depth(f));
            ASSERT_EQ(path.lowest.size(), std::min<std::uint64_t>(count, path.depth) + 1) << text(f);
            for (std::size_t k = 0; k < path.lowest.size(); ++k) {
                const std::uint64_t up = path.lowest.size() - 1 - k;
                EXPECT_EQ(text(path.lowest[k].fraction), text(*oracle(wide((index >> up) - 1), order)))
                    << text(f) << " " << up << " up";
            }
        }
    }
}

// The ancestor at any depth is the oracle's node of index i >> (depth - k),
// and far down a run it comes without walking the run.
TEST_P(Ancestry, AncestorAtAnyDepthIsTheOracles)
{
    const Order order = GetParam();
    for (const cw::Rank rank : ranks()) {
        const std::uint64_t index = static_cast<std::uint64_t>(rank) + 1;
        const Fraction f = cw::fractionat(rank, order);
        const std::uint64_t depth = cw::depth(f);
        for (const std::uint64_t k : {std::uint64_t {0}, std::uint64_t {1}, depth / 2, depth - 1, depth}) {
            if (k > depth)
                continue;
            EXPECT_EQ(text(cw::ancestorat(f, k, order)), text(*oracle(wide((index >> (depth - k)) - 1), order)))
                << text(f) << " at depth " << k;
        }
    }
    // Paths of one long run, and [1; top - 1]: right once, then left all the
    // way in Stern-Brocot, the same steps reversed in Calkin-Wilf.
    const bool sb = order == Order::sb;
    const struct {
        Fraction f;
        std::uint64_t depth;
        Fraction ancestor;
    } deep[] = {
        {{top, 1}, top - 2, {top - 1, 1}},
        {{1, top}, 9, {1, 10}},
        {{top, top - 1}, 1, sb ? Fraction {2, 1} : Fraction {1, 2}},
        {{top, top - 1}, 1000, sb ? Fraction {1001, 1000} : Fraction {1, 1001}},
        {{top, top - 1}, top - 2, sb ? Fraction {top - 1, top - 2} : Fraction {1, top - 1}},
    };
    for (const auto& d : deep)
        EXPECT_EQ(text(cw::ancestorat(d.f, d.depth, order)), text(d.ancestor)) << text(d.f) << " at " << d.depth;
}

// Parent and children are the oracle's at i / 2, 2i and 2i + 1, as far as
// their terms fit; past 2^64 a child is refused.
TEST_P(Ancestry, NeighboursAreTheOraclesWhereTheyFit)
{
    const Order order = GetParam();
    for (const cw::Rank rank : ranks()) {
        const mpz_class index = wide(static_cast<std::uint64_t>(rank)) + 1;
        const Fraction f = cw::fractionat(rank, order);
        const auto near = cw::neighbours(f, order);
        EXPECT_EQ(text(near.parent), rank == 0 ? "-" : text(oracle(index / 2 - 1, order))) << text(f);
        EXPECT_EQ(text(near.leftchild), text(oracle(2 * index - 1, order))) << text(f);
        EXPECT_EQ(text(near.rightchild), text(oracle(2 * index, order))) << text(f);
    }
}

// The 64-bit neighbours, found by walking the path down a run at a time,
// against the GMP ones, found from f alone (the Stern-Brocot parent by a
// modular inverse), at any depth: as far as their terms fit they are the
// same nodes, and past 2^64 a child is refused.
void expectsameneighbours(Fraction f, Order order)
{
    const auto near = cw::neighbours(f, order);
    const auto big = cw::big::neighbours(cw::big::lift(f), order);
    const auto fits = [](const cw::big::Fraction& g) -> std::optional<Fraction> {
        if (!g.nom.fits_ulong_p() || !g.denom.fits_ulong_p())
            return std::nullopt;
        return Fraction {g.nom.get_ui(), g.denom.get_ui()};
    };
    EXPECT_EQ(text(near.parent), big.parent ? text(fits(*big.parent)) : "-") << text(f);
    EXPECT_EQ(text(near.leftchild), text(fits(big.leftchild))) << text(f);
    EXPECT_EQ(text(near.rightchild), text(fits(big.rightchild))) << text(f);
}

TEST_P(Ancestry, NeighboursAreTheGmpOnesAtAnyDepth)
{
    const Order order = GetParam();
    const struct {
        const char* name;
        Fraction f;
    } rows[] = {
        {"the root", {1, 1}},
        {"3/5", {3, 5}},
        {"63/1, the last node within the limit", {63, 1}},
        {"1/63, the first", {1, 63}},
        {"64/1, one level too deep", {64, 1}},
        {"63/64", {63, 64}},
        {"F(64)/F(63), the largest terms at depth 62", {10610209857723, 6557470319842}},
        {"7111623405/1, a long run", {7111623405, 1}},
        {"top/1, the deepest 64-bit node", {top, 1}},
        {"1/top", {1, top}},
        {"top/(top - 1)", {top, top - 1}},
        {"(top - 1)/top", {top - 1, top}},
        {"top/2", {top, 2}},
        {"F(93)/F(92), the longest continued fraction", {12200160415121876738u, 7540113804746346429u}},
        {"F(92)/F(93)", {7540113804746346429u, 12200160415121876738u}},
        {"bounds of terms adding up to more and less than 2^64", {16025933006977532081u, 12430656055417138263u}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectsameneighbours(row.f, order);
    }
    // Seeded: nodes of depth 60 to 62 picked at random, their children just
    // past the limit, and terms of every size up to 2^64 - 1.
    std::mt19937_64 random(33);
    for (int i = 0; i < 3000; ++i) {
        const int depth = 60 + i % 3;
        const std::uint64_t first = std::uint64_t {1} << depth;
        const Fraction deep = cw::fractionat(static_cast<cw::Rank>(first - 1 + random() % first), order);
        expectsameneighbours(deep, order);
        const auto near = cw::neighbours(deep, order);
        for (const auto& child : {near.leftchild, near.rightchild})
            if (child)
                expectsameneighbours(*child, order);
        // Full 64-bit terms often lie between bounds whose terms add up to
        // more than 2^64 on one side only.
        const Fraction picks[] = {{random(), random()}, {random() >> (random() % 64), random() >> (random() % 64)}};
        for (const Fraction g : picks)
            if (g.nom != 0 && g.denom != 0)
                expectsameneighbours({g.nom / cw::gcd(g.nom, g.denom), g.denom / cw::gcd(g.nom, g.denom)}, order);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Ancestry, ::testing::Values(Order::cw, Order::sb),
    [](const auto& info) { return info.param == Order::sb ? "SternBrocot" : "CalkinWilf"; });

// One rule in both orders: children only of a node within the limit, the
// parent of a fraction with a common factor scaled by it, Home always.
TEST(Moves, OneRuleInBothOrders)
{
    struct Row {
        Fraction from;
        cw::Move move;
        Order order;
        const char* to;
    };
    const Row rows[] = {
        {{3, 5}, cw::Move::leftchild, Order::cw, "3/8"},
        {{3, 5}, cw::Move::leftchild, Order::sb, "4/7"},
        {{3, 5}, cw::Move::parent, Order::sb, "2/3"},
        {{64, 1}, cw::Move::leftchild, Order::cw, "-"},
        {{64, 1}, cw::Move::leftchild, Order::sb, "-"}, // was 127/2
        {{64, 1}, cw::Move::parent, Order::cw, "63/1"},
        {{64, 1}, cw::Move::parent, Order::sb, "63/1"},
        {{4, 6}, cw::Move::rightchild, Order::cw, "-"}, // was 10/6
        {{4, 6}, cw::Move::rightchild, Order::sb, "-"},
        {{4, 6}, cw::Move::parent, Order::cw, "4/2"},
        {{4, 6}, cw::Move::parent, Order::sb, "2/4"},
        {{0, 5}, cw::Move::parent, Order::cw, "-"},
        {{0, 5}, cw::Move::root, Order::sb, "1/1"},
        {{1, 1}, cw::Move::parent, Order::sb, "-"},
        {{63, 1}, cw::Move::rightchild, Order::cw, "64/1"},
        {{top, 1}, cw::Move::parent, Order::sb, "18446744073709551614/1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(text(cw::moveto(row.from, row.move, row.order)), row.to)
            << text(row.from) << " move " << int(row.move) << (row.order == Order::sb ? " sb" : " cw");
}

// The 64-bit description and the GMP one say the same of a node within the
// limit (the texts as cwrank --info gives them).
TEST(Description, SameOnBothNumberTypes)
{
    struct Row {
        Fraction f;
        Order order;
        const char* text;
    };
    const Row rows[] = {
        {{1, 1}, Order::cw,
            "fraction 1/1, rank 0, depth 0, parent -, left child 1/2, right child 2/1, path -, continued fraction [1]"},
        {{3, 5}, Order::cw,
            "fraction 3/5, rank 9, depth 3, parent 3/2, left child 3/8, right child 8/5, path LRL, "
            "continued fraction [0; 1, 1, 2]"},
        {{3, 5}, Order::sb,
            "fraction 3/5, rank 9, depth 3, parent 2/3, left child 4/7, right child 5/8, path LRL, "
            "continued fraction [0; 1, 1, 2]"},
        {{2, 5}, Order::cw,
            "fraction 2/5, rank 11, depth 3, parent 2/3, left child 2/7, right child 7/5, path RLL, "
            "continued fraction [0; 2, 2]"},
        {{2, 5}, Order::sb,
            "fraction 2/5, rank 8, depth 3, parent 1/3, left child 3/8, right child 3/7, path LLR, "
            "continued fraction [0; 2, 2]"},
    };
    for (const Row& row : rows) {
        const auto small = cw::describe(row.f, row.order);
        EXPECT_EQ(cw::infotext(small), row.text);
        const auto index = cw::big::fraction2index(wide(row.f.nom), wide(row.f.denom), cw::maxdepth, row.order);
        EXPECT_EQ(cw::big::infotext(cw::big::describe(cw::big::lift(row.f), index, row.order)), row.text);
    }
    // A child past the limit carries its depth on 64-bit terms only.
    const std::string line = cw::infotext(cw::describe({63, 1}, Order::cw));
    EXPECT_NE(
        line.find("rank 9223372036854775806, depth 62, parent 62/1, left child 63/64 (depth 63), "
                  "right child 64/1 (depth 63), path RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR,"),
        std::string::npos)
        << line;
}

TEST(Description, APathPastAMillionLevelsIsWrittenARunAtATime)
{
    // 999999/1 is written out; 1000002/1 and below by its runs.
    const std::string shallow = cw::infotext(cw::describe({1000001, 1}, Order::cw));
    EXPECT_NE(shallow.find(", path " + std::string(1000000, 'R') + ","), std::string::npos);
    EXPECT_NE(cw::infotext(cw::describe({1000002, 1}, Order::sb)).find(", path R\u00d71000001,"), std::string::npos);
    EXPECT_NE(
        cw::infotext(cw::describe({2, 2000003}, Order::cw)).find(", path R\u00d71 L\u00d71000001,"), std::string::npos);
    EXPECT_NE(
        cw::infotext(cw::describe({2, 2000003}, Order::sb)).find(", path L\u00d71000001 R\u00d71,"), std::string::npos);
}

} // namespace
