// A node's index in binary, from its description: against the index that
// bigoracle.h's walk reaches written in binary, at every depth to 62 on the
// window's 64-bit terms and at thousands of levels on GMP numbers, in both
// orders; past a million levels a run at a time.
#include "bigoracle.h"
#include "bigtree.h"
#include "description.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

namespace big = cw::big;

std::string order(cw::Order o)
{
    return o == cw::Order::sb ? "sb" : "cw";
}

class Bits : public ::testing::TestWithParam<cw::Order> { };

bigoracle::Fraction oracle(const mpz_class& rank, cw::Order o)
{
    return o == cw::Order::sb ? bigoracle::sbfraction(rank) : bigoracle::cwfraction(rank);
}

TEST_P(Bits, TheIndexInBinaryAtEveryDepthTo62)
{
    const auto o = GetParam();
    std::mt19937_64 random(62);
    for (int depth = 0; depth <= cw::maxdepth; ++depth) {
        const std::uint64_t first = (std::uint64_t {1} << depth) - 1; // the row's first rank
        for (const std::uint64_t rank :
            {first, 2 * first, first + random() % (first + 1), first + random() % (first + 1)}) {
            const mpz_class index = big::lift(rank + 1);
            const auto f = oracle(big::lift(rank), o);
            SCOPED_TRACE(f.text() + " in " + order(o));
            const cw::Fraction small {f.nom.get_ui(), f.denom.get_ui()};
            EXPECT_EQ(cw::bitstext(cw::describe(small, o)), index.get_str(2));
            EXPECT_EQ(big::bitstext(big::describe({f.nom, f.denom}, std::nullopt, o)), index.get_str(2));
        }
    }
}

TEST_P(Bits, TheIndexInBinaryOnNumbersOfAnySize)
{
    const auto o = GetParam();
    gmp_randclass random(gmp_randinit_default);
    random.seed(64);
    for (const unsigned long bits : {63UL, 64UL, 65UL, 200UL, 3000UL}) {
        const mpz_class rank = random.get_z_bits(bits);
        const auto f = oracle(rank, o);
        SCOPED_TRACE(f.text() + " in " + order(o));
        EXPECT_EQ(big::bitstext(big::describe({f.nom, f.denom}, std::nullopt, o)), mpz_class(rank + 1).get_str(2));
    }
}

// The fraction of the continued fraction [a0; a1, ...].
big::Fraction fromterms(const std::vector<unsigned long>& terms)
{
    big::Fraction f {terms.back(), 1};
    for (auto term = terms.rbegin() + 1; term != terms.rend(); ++term)
        f = {*term * f.nom + f.denom, f.nom};
    return f;
}

// The Stern-Brocot path R^a0 L^a1 ... (the last run one short) is the
// Calkin-Wilf path backwards.
TEST(Bits, ARunAtATimePastAMillionLevels)
{
    struct Row {
        std::vector<unsigned long> terms;
        const char* sb;
        const char* cw;
    };
    const Row rows[] = {
        {{1000002}, "1 1\u00d71000001", "1 1\u00d71000001"},
        {{3000000, 2, 5000001}, "1 1\u00d73000000 0\u00d72 1\u00d75000000", "1 1\u00d75000000 0\u00d72 1\u00d73000000"},
        {{0, 1, 2000000}, "1 0\u00d71 1\u00d71999999", "1 1\u00d71999999 0\u00d71"},
    };
    for (const auto& row : rows) {
        const auto f = fromterms(row.terms);
        EXPECT_EQ(big::bitstext(big::describe(f, std::nullopt, cw::Order::sb)), row.sb);
        EXPECT_EQ(big::bitstext(big::describe(f, std::nullopt, cw::Order::cw)), row.cw);
    }
    // A million levels are still written a bit a step.
    const auto deepest = big::bitstext(big::describe({1000001, 1}, std::nullopt, cw::Order::cw));
    EXPECT_EQ(deepest, std::string(1000001, '1'));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Bits, ::testing::Values(cw::Order::cw, cw::Order::sb), [](const auto& info) { return order(info.param); });

} // namespace
