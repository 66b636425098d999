/*
 * Checks Farey sequence code against three independent judges: a table of published sizes, FLINT's
 * neighbours, and the identity that holds between adjacent terms. Tests that need a rank or a size
 * build a farey::Sequence for the order, while neighbours, next, previous, check and mediant are
 * called without one, which is how the tests reach orders up to 2^64 - 1. Random terms go through
 * expectterm, which ties a term, its rank and the terms on both sides together, so an error in one
 * function shows up as a disagreement with another.
 */
#include "farey.h"
#include "fractiontext.h"

#include <gtest/gtest.h>

#include <flint/fmpq.h>
#include <flint/fmpz.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

namespace farey = cw::farey;
using cw::Fraction;
using farey::Count;

using testtext::text;

std::string in(const std::string& what, std::uint64_t n)
{
    std::string out = what;
    out.append(" in F_").append(std::to_string(n));
    return out;
}

// Two terms are neighbours in F_n exactly when bc - ad = 1 and b + d > n.
void expectneighbours(Fraction a, Fraction c, std::uint64_t n)
{
    SCOPED_TRACE(in(text(a).append(" < ").append(text(c)), n));
    // Widened to Count before multiplying, since two 64-bit terms can have a product that would
    // wrap in 64 bits.
    EXPECT_EQ(Count(a.denom) * c.nom - Count(a.nom) * c.denom, Count {1});
    // Rules out a pair with a term between them: 0/1 and 1/1 pass the line above, but in F_2 their
    // denominators add up to only 2, and 1/2 lies between.
    EXPECT_GT(Count(a.denom) + c.denom, Count {n});
    // The identity alone would also accept terms that are not in F_n, such as 1/2 and 1/1 for n =
    // 1.
    EXPECT_LE(a.denom, n);
    EXPECT_LE(c.denom, n);
}

// FLINT's neighbours of x in F_n, as the library peer.
farey::Neighbours flintneighbours(Fraction x, std::uint64_t n)
{
    fmpq_t left, right, at;
    fmpz_t order;
    fmpq_init(left);
    fmpq_init(right);
    fmpq_init(at);
    fmpz_init(order);
    // Numerator and denominator are set directly, with no reduction, so x must already be in
    // lowest terms, with a denominator of at most n. It must also lie strictly between 0/1 and
    // 1/1, where both neighbours are ordinary non-negative fractions.
    fmpz_set_ui(fmpq_numref(at), x.nom);
    fmpz_set_ui(fmpq_denref(at), x.denom);
    fmpz_set_ui(order, n);
    fmpq_farey_neighbors(left, right, at, order);
    // Copied into plain 64-bit fractions before the FLINT values are cleared.
    const farey::Neighbours out {Fraction {fmpz_get_ui(fmpq_numref(left)), fmpz_get_ui(fmpq_denref(left))},
        Fraction {fmpz_get_ui(fmpq_numref(right)), fmpz_get_ui(fmpq_denref(right))}};
    fmpq_clear(left);
    fmpq_clear(right);
    fmpq_clear(at);
    fmpz_clear(order);
    return out;
}

// |F_(10^k)| = 1 + A002088(10^k), as OEIS A005728 lists it (A064018 + 1).
struct Published {
    int exponent;
    // Kept as text because from 10^10 on the sizes no longer fit in 64 bits.
    const char* size;
};
// The rows must run from exponent 1 without a gap: the test multiplies n by ten for each row and
// uses the exponent only to label a failure.
constexpr Published published[] = {
    {1, "33"},
    {2, "3045"},
    {3, "304193"},
    {4, "30397487"},
    {5, "3039650755"},
    {6, "303963552393"},
    {7, "30396356427243"},
    {8, "3039635516365909"},
    {9, "303963551173008415"},
    {10, "30396355092886216367"},
    {11, "3039635509283386211141"},
    {12, "303963550927059804025911"},
};

TEST(Farey, SizeOfPowersOfTenAsPublished)
{
    std::uint64_t n = 1;
    for (const auto& row : published) {
        n *= 10;
        SCOPED_TRACE(row.exponent);
        EXPECT_EQ(farey::digits(farey::Sequence(n).size()), row.size);
    }
}

// What must hold of a term at a rank in F_n: its rank, the neighbours by
// the extended-Euclid rule and their ranks, the next and previous terms, and
// FLINT's neighbours.
void expectterm(const farey::Sequence& f, Fraction t, Count rank)
{
    const std::uint64_t n = f.order();
    SCOPED_TRACE(in(text(t).append(" at rank ").append(farey::digits(rank)), n));
    ASSERT_EQ(farey::check(t, n).verdict, farey::Verdict::term);
    EXPECT_EQ(farey::digits(f.rank(t)), farey::digits(rank));
    const auto around = farey::neighbours(t, n);
    // Both neighbours are dereferenced below, so t must not be 0/1 or 1/1; this also keeps rank -
    // 1 from going below zero.
    ASSERT_TRUE(around.left && around.right);
    expectneighbours(*around.left, t, n);
    expectneighbours(t, *around.right, n);
    const auto peer = flintneighbours(t, n);
    EXPECT_EQ(*around.left, *peer.left);
    EXPECT_EQ(*around.right, *peer.right);
    // Consecutive ranks, consecutive terms (rank() is one-to-one).
    EXPECT_EQ(farey::digits(f.rank(*around.right)), farey::digits(rank + 1));
    EXPECT_EQ(farey::digits(f.rank(*around.left)), farey::digits(rank - 1));
    // Two consecutive terms determine the third: in F_5, 1/3 and 2/5 must give 1/2. The next line
    // runs the same step backwards.
    EXPECT_EQ(farey::next(*around.left, t, n), around.right);
    EXPECT_EQ(farey::previous(t, *around.right, n), around.left);
}

// Random terms and random ranks of large orders, with the checks that need
// no list of the terms.
class FareyLarge : public testing::TestWithParam<std::pair<std::uint64_t, int>> { };

TEST_P(FareyLarge, RandomTermsAndRanks)
{
    const auto [n, count] = GetParam();
    const farey::Sequence f(n);
    // Seeding with the order makes each run draw the same terms.
    std::mt19937_64 random(n);
    for (int i = 0; i < count; ++i) {
        // A random term: a random denominator, a numerator made coprime.
        const std::uint64_t q = std::uniform_int_distribution<std::uint64_t>(2, n)(random);
        std::uint64_t p = std::uniform_int_distribution<std::uint64_t>(1, q - 1)(random);
        // Stops below q at the latest, because q - 1 is coprime to q, so the fraction stays
        // strictly between 0 and 1.
        while (cw::gcd(p, q) != 1)
            ++p;
        const Fraction t {p, q};
        const Count rank = f.rank(t);
        EXPECT_EQ(f.term(rank), t);
        expectterm(f, t, rank);
    }
    for (int i = 0; i < count; ++i) {
        // One 64-bit draw would not reach every rank: F_(10^12) has about 3 * 10^23 terms.
        const Count wide = Count(random()) << 64 | random();
        // Gives ranks 1 to size - 2, leaving out both ends, which lack a neighbour. With 33 terms
        // that is 1 to 31.
        const Count rank = wide % (f.size() - 2) + 1;
        const auto t = f.term(rank);
        ASSERT_TRUE(t);
        expectterm(f, *t, rank);
    }
}

// Each pair is an order and a count; the count applies to both loops, so order 1000000 checks 40
// random terms and 40 random ranks.
INSTANTIATE_TEST_SUITE_P(Orders, FareyLarge,
    testing::Values(std::pair<std::uint64_t, int> {1000000, 40}, std::pair<std::uint64_t, int> {1000000000, 10},
        std::pair<std::uint64_t, int> {1000000000000, 2}),
    [](const auto& info) { return std::string("N").append(std::to_string(info.param.first)); });

TEST(Farey, EndsAndPastTheLast)
{
    // Order 1 is the smallest case, just 0/1 and 1/1, where {1, n} and {n - 1, n} below become the
    // ends themselves.
    for (const std::uint64_t n : {1ULL, 2ULL, 7ULL, 1000000ULL}) {
        SCOPED_TRACE(n);
        const farey::Sequence f(n);
        EXPECT_EQ(f.term(0), (Fraction {0, 1}));
        EXPECT_EQ(f.term(f.size() - 1), (Fraction {1, 1}));
        EXPECT_EQ(f.term(f.size()), std::nullopt);
        EXPECT_EQ(f.rank({0, 1}), Count {0});
        EXPECT_EQ(f.rank({1, 1}), f.size() - 1);
        EXPECT_EQ(farey::neighbours({0, 1}, n).left, std::nullopt);
        EXPECT_EQ(farey::neighbours({0, 1}, n).right, (Fraction {1, n}));
        EXPECT_EQ(farey::neighbours({1, 1}, n).left, (Fraction {n - 1, n}));
        EXPECT_EQ(farey::neighbours({1, 1}, n).right, std::nullopt);
        EXPECT_EQ(farey::next({n - 1, n}, {1, 1}, n), std::nullopt);
        EXPECT_EQ(farey::previous({0, 1}, {1, n}, n), std::nullopt);
    }
}

// Neighbours and next terms need no table: any 64-bit order, against FLINT.
TEST(Farey, NeighboursOfAnyOrderAgreeWithFlint)
{
    std::mt19937_64 random(44);
    // At the last order, 2^64 - 1, the denominators of two neighbours always add up to at least
    // 2^64, so the sum never fits in 64 bits.
    for (const std::uint64_t n : {std::uint64_t {1} << 42, std::uint64_t {1} << 63, ~std::uint64_t {0}}) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t q = std::uniform_int_distribution<std::uint64_t>(2, n)(random);
            std::uint64_t p = std::uniform_int_distribution<std::uint64_t>(1, q - 1)(random);
            while (cw::gcd(p, q) != 1)
                ++p;
            const Fraction t {p, q};
            const auto ours = farey::neighbours(t, n);
            const auto peer = flintneighbours(t, n);
            SCOPED_TRACE(in(text(t), n));
            EXPECT_EQ(*ours.left, *peer.left);
            EXPECT_EQ(*ours.right, *peer.right);
            expectneighbours(*ours.left, t, n);
            expectneighbours(t, *ours.right, n);
            EXPECT_EQ(farey::next(*ours.left, t, n), ours.right);
            EXPECT_EQ(farey::previous(t, *ours.right, n), ours.left);
        }
    }
}

struct CheckRow {
    Fraction f;
    std::uint64_t n;
    farey::Verdict verdict;
    // Compared only for commonfactor rows; elsewhere the 1 is a filler.
    cw::Term factor;
};

TEST(Farey, CheckSaysTheFirstReason)
{
    using V = farey::Verdict;
    // Several rows break more than one rule to fix the order of the checks: 9/6 in F_5 is above
    // one, has a denominator above 5 and shares the factor 3, yet must report aboveone.
    const CheckRow rows[] = {
        {{2, 5}, 5, V::term, 1},
        {{0, 1}, 1, V::term, 1},
        {{1, 1}, 1, V::term, 1},
        {{1, 0}, 5, V::zerodenominator, 1},
        {{6, 5}, 5, V::aboveone, 1},
        {{9, 6}, 5, V::aboveone, 1},
        {{1, 6}, 5, V::denominatorabove, 1},
        {{2, 8}, 5, V::denominatorabove, 1},
        {{2, 4}, 5, V::commonfactor, 2},
        {{0, 2}, 5, V::commonfactor, 2},
        {{6, 9}, 9, V::commonfactor, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(in(text(row.f), row.n));
        const auto check = farey::check(row.f, row.n);
        EXPECT_EQ(check.verdict, row.verdict);
        if (row.verdict == V::commonfactor) {
            EXPECT_EQ(check.factor, row.factor);
        }
    }
}

TEST(Farey, NewTermsAreTheMediantsOfTheirNeighbours)
{
    // F_4 to F_5: 1/5, 2/5, 3/5, 4/5.
    const std::vector<farey::NewTerm> expected = {
        {{1, 5}, {0, 1}, {1, 4}},
        {{2, 5}, {1, 3}, {1, 2}},
        {{3, 5}, {1, 2}, {2, 3}},
        {{4, 5}, {3, 4}, {1, 1}},
    };
    const auto got = farey::newterms(4);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].term, expected[i].term);
        EXPECT_EQ(got[i].left, expected[i].left);
        EXPECT_EQ(got[i].right, expected[i].right);
    }
    // Every new term of F_(n+1) for n to 60: a mediant of neighbours of F_n,
    // none in F_n, and as many as phi(n + 1).
    for (std::uint64_t n = 1; n <= 60; ++n) {
        const farey::Sequence before(n), after(n + 1);
        const auto terms = farey::newterms(n);
        // For n = 4 this is 11 - 7 = 4, the four fractions listed above.
        EXPECT_EQ(Count(terms.size()), after.size() - before.size());
        for (const auto& t : terms) {
            expectneighbours(t.left, t.right, n);
            EXPECT_EQ(farey::mediant(t.left, t.right)->term, t.term);
            EXPECT_EQ(farey::mediant(t.left, t.right)->order, n + 1);
            // A new term has denominator n + 1, so it must be refused for order n.
            EXPECT_EQ(farey::check(t.term, n).verdict, farey::Verdict::denominatorabove);
        }
    }
}

TEST(Farey, WalkAndTermsGiveConsecutiveRanks)
{
    const farey::Sequence f(1000);
    // F_1000 has 304193 terms, so ranks 100000 to 100499 all exist and the list must come back
    // full.
    const auto run = f.terms(100000, 500);
    ASSERT_EQ(run.size(), 500U);
    for (std::size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(f.rank(run[i]), Count(100000 + i)) << text(run[i]);
    // Past the last the list stops at 1/1.
    EXPECT_EQ(f.terms(f.size() - 3, 10).size(), 3U);
    EXPECT_EQ(f.terms(f.size(), 10).size(), 0U);
}

} // namespace
