/*
 * Holds the conversions between ranks and Calkin-Wilf fractions, the gcd and the single moves in
 * the tree to fixed values. A table of known nodes is run in both directions, and the two ends of
 * the rows 0 to 62 are derived from the row's number and run the same way. Input without an answer
 * is pinned as well: nodes too deep for a rank, pairs outside the tree, and moves whose result
 * would not fit a term. Failures are reported without stopping the loops, so the traces say which
 * entry a message belongs to.
 */
#include "tree.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using cw::Fraction;
using cw::Rank;

// A rank counts from 0, so the node's index in the tree is rank + 1, whose bits after the leading
// 1 are the path from the root. Rank 9 has index 10, binary 1010: left to 1/2, right to 3/2, left
// to 3/5.
struct Node {
    Rank rank;
    Fraction fraction;
};

std::string name(Fraction f)
{
    return std::to_string(f.nom) + "/" + std::to_string(f.denom);
}

// Worked values and neighbours of the extremes, each checked in both directions.
const Node nodes[] = {
    {0, {1, 1}},
    {1, {1, 2}},
    {2, {2, 1}},
    {3, {1, 3}},
    {4, {3, 2}},
    {5, {2, 3}},
    {6, {3, 1}},
    {7, {1, 4}},
    {8, {4, 3}},
    {9, {3, 5}},
    {10, {5, 2}},
    {11, {2, 5}},
    {12, {5, 3}},
    {13, {3, 4}},
    {14, {4, 1}},
    {15, {1, 5}},
    {29, {4, 5}},
    {19, {3, 8}},
    {20, {8, 5}},
    {25, {5, 8}},
    {75024, {909, 719}},
    {16777216, {25, 24}},
    {1073741824, {31, 30}},
    {5592405, {28657, 39603}},
    {11184810, {75025, 28657}},
    {9223372036854775806, {63, 1}},
    {4611686018427387903, {1, 63}},
    {4611686018427387902, {62, 1}},
    {9223372036854775805, {62, 63}},
    {4611686018427387904, {63, 62}},
    {2305843009213693951, {1, 62}},
};

TEST(Tree, WorkedValuesConvertBothWays)
{
    for (const auto& [rank, fraction] : nodes) {
        SCOPED_TRACE(name(fraction));
        EXPECT_EQ(cw::fraction2rank(fraction.nom, fraction.denom), rank);
        EXPECT_EQ(cw::rank2fraction(rank), fraction);
    }
}

TEST(Tree, EveryDepthUpToTheLimitHasItsEdgesAndNoDeeperOne)
{
    // The leftmost node of depth k is 1/(k+1), the rightmost (k+1)/1.
    for (cw::Term k = 0; k <= 62; ++k) {
        SCOPED_TRACE("depth " + std::to_string(k));
        // Row k holds 2^k nodes, from rank 2^k - 1 to rank 2^(k+1) - 2: row 2 runs from rank 3,
        // which is 1/3, to rank 6, which is 3/1.
        const Rank first = static_cast<Rank>((std::uint64_t {1} << k) - 1);
        // For k = 62 the shift gives 2^63, too large for a signed 64-bit number, so the 2 is taken
        // off while the value is still unsigned.
        const Rank last = static_cast<Rank>((std::uint64_t {2} << k) - 2);
        EXPECT_EQ(cw::fraction2rank(1, k + 1), first);
        EXPECT_EQ(cw::fraction2rank(k + 1, 1), last);
        EXPECT_EQ(cw::rank2fraction(first), (Fraction {1, k + 1}));
        EXPECT_EQ(cw::rank2fraction(last), (Fraction {k + 1, 1}));
    }
}

TEST(Tree, FractionsBelowTheDepthLimitHaveNoRank)
{
    // A node's depth is the sum of its continued fraction's terms less one: 63/64 is [0; 1, 63],
    // so it lies at depth 63, one row too deep, just as 64/1 does.
    const Fraction tooDeep[] = {{64, 1}, {1, 64}, {999999, 1}, {63, 64}, {64, 63}, {1, 1000000}};
    for (const auto f : tooDeep) {
        SCOPED_TRACE(name(f));
        EXPECT_EQ(cw::fraction2rank(f.nom, f.denom), std::nullopt);
    }
}

TEST(Tree, FractionToRankCannotChangeItsInputs)
{
    // The terms are taken by value, so the caller's fraction stays as it was.
    static_assert(std::is_same_v<decltype(&cw::fraction2rank), std::optional<Rank> (*)(cw::Term, cw::Term)>);
    cw::Term nom = 75025;
    cw::Term denom = 28657;
    EXPECT_EQ(cw::fraction2rank(nom, denom), 11184810);
    EXPECT_EQ(nom, 75025u);
    EXPECT_EQ(denom, 28657u);
}

TEST(Tree, InputsThatAreNotInLowestTermsStillReturn)
{
    // The walk of these never reaches the root; what matters is that it ends.
    const Fraction odd[] = {{2, 2}, {4, 6}, {0, 5}, {5, 0}, {18446744073709551615u, 3}};
    for (const auto f : odd) {
        SCOPED_TRACE(name(f));
        // The last pair shares the factor 3, and taking off 3 at a time would need about 6 × 10^18
        // steps, so a walk by single subtractions would not end in practice.
        EXPECT_EQ(cw::fraction2rank(f.nom, f.denom), std::nullopt);
    }
}

TEST(Tree, Gcd)
{
    struct Case {
        cw::Term a, b, gcd;
    };
    // A zero term gives back the other one, and the last pair are neighbouring Fibonacci numbers,
    // which cost Euclid's algorithm the most steps for their size.
    const Case cases[] = {{0, 7, 7}, {12, 18, 6}, {5, 5, 5}, {7, 1, 1}, {10610209857723u, 6557470319842u, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        EXPECT_EQ(cw::gcd(c.a, c.b), c.gcd);
    }
}

TEST(Tree, Moves)
{
    using Move = std::optional<Fraction> (*)(Fraction);
    struct Case {
        const char* name;
        Move move;
        Fraction from;
        std::optional<Fraction> to;
    };
    // The largest term. A child needs the sum of both terms: for 1/top that would wrap to 0, so no
    // child is expected, while (top - 1)/1 adds up to exactly top.
    constexpr cw::Term top = 18446744073709551615u;
    const Case cases[] = {
        {"parent of 3/5", cw::parent, {3, 5}, Fraction {3, 2}},
        {"parent of 5/3", cw::parent, {5, 3}, Fraction {2, 3}},
        {"left child of 3/5", cw::leftchild, {3, 5}, Fraction {3, 8}},
        {"right child of 3/5", cw::rightchild, {3, 5}, Fraction {8, 5}},
        {"parent of 2/2 leaves a zero", cw::parent, {2, 2}, Fraction {2, 0}},
        {"parent of 63/64", cw::parent, {63, 64}, Fraction {63, 1}},
        {"root has no parent", cw::parent, {1, 1}, std::nullopt},
        {"0/1 has no parent", cw::parent, {0, 1}, std::nullopt},
        {"1/0 has no parent", cw::parent, {1, 0}, std::nullopt},
        {"parent of 0/5 does not wrap", cw::parent, {0, 5}, Fraction {0, 5}},
        {"parent of 5/0 does not wrap", cw::parent, {5, 0}, Fraction {5, 0}},
        {"left child at the top", cw::leftchild, {1, top}, std::nullopt},
        {"right child at the top", cw::rightchild, {top, 1}, std::nullopt},
        {"right child just fits", cw::rightchild, {top - 1, 1}, Fraction {top, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.move(c.from), c.to);
    }
}

} // namespace
