#include "fractioncheck.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using cw::Verdict;

struct Row {
    cw::Term nom, denom;
    Verdict verdict;
    cw::Term factor;
    std::uint64_t depth;
};

// The verdict in its order (a zero term, then a common factor, then the
// depth), with the factor and the depth that cwrank's messages give.
TEST(FractionCheck, VerdictFactorAndDepth)
{
    const Row rows[] = {
        {0, 5, Verdict::zeroterm, 0, 0},
        {5, 0, Verdict::zeroterm, 0, 0},
        {1, 1, Verdict::ok, 1, 0},
        {3, 5, Verdict::ok, 1, 3},
        {63, 1, Verdict::ok, 1, 62},
        {1, 63, Verdict::ok, 1, 62},
        {64, 1, Verdict::toodeep, 1, 63},
        {63, 64, Verdict::toodeep, 1, 63},
        {7, 1000000, Verdict::toodeep, 1, 142863},
        {4, 6, Verdict::commonfactor, 2, 2},
        {128, 64, Verdict::commonfactor, 64, 1},
        {700000, 7, Verdict::commonfactor, 7, 99999},
        {18446744073709551615u, 1, Verdict::toodeep, 1, 18446744073709551614u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.nom) + "/" + std::to_string(row.denom));
        const auto check = cw::checkfraction(row.nom, row.denom);
        EXPECT_EQ(check.verdict, row.verdict);
        EXPECT_EQ(check.factor, row.factor);
        EXPECT_EQ(check.depth, row.depth);
    }
}

// On random terms of every size, the factor is gcd's and the depth depth()'s.
TEST(FractionCheck, FactorAndDepthAreGcdAndDepth)
{
    std::mt19937_64 random(62);
    for (int i = 0; i < 20000; ++i) {
        const cw::Term nom = (random() >> (random() % 64)) + 1;
        const cw::Term denom = (random() >> (random() % 64)) + 1;
        SCOPED_TRACE(std::to_string(nom) + "/" + std::to_string(denom));
        const auto check = cw::checkfraction(nom, denom);
        EXPECT_EQ(check.factor, cw::gcd(nom, denom));
        EXPECT_EQ(check.depth, cw::depth({nom, denom}));
    }
}

} // namespace
