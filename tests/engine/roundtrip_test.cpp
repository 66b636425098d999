#include "oracle.h"
#include "tree.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

using oracle::fusc;

std::vector<cw::Rank> sampleranks()
{
    std::vector<cw::Rank> ranks;
    for (cw::Rank r = 0; r < (1 << 16); ++r)
        ranks.push_back(r);
    // Random ranks of every depth, so that deep ones are not drowned out by
    // the uniform draw, which is nearly always at depth 61 or 62.
    std::mt19937_64 random(20261215);
    for (int depth = 16; depth <= cw::maxdepth; ++depth) {
        const std::uint64_t low = std::uint64_t {1} << depth;
        std::uniform_int_distribution<std::uint64_t> index(low, 2 * low - 1);
        for (int i = 0; i < 2000; ++i)
            ranks.push_back(static_cast<cw::Rank>(index(random) - 1));
    }
    std::uniform_int_distribution<cw::Rank> anyrank(0, cw::maxrank);
    for (int i = 0; i < 100000; ++i)
        ranks.push_back(anyrank(random));
    ranks.push_back(cw::maxrank);
    return ranks;
}

TEST(RoundTrip, EveryRankComesBackInLowestTermsAndMatchesSternsSequence)
{
    for (const auto rank : sampleranks()) {
        const auto f = cw::rank2fraction(rank);
        const auto index = static_cast<std::uint64_t>(rank) + 1;
        ASSERT_EQ(f.nom, fusc(index)) << "rank " << rank;
        ASSERT_EQ(f.denom, fusc(index + 1)) << "rank " << rank;
        ASSERT_EQ(std::gcd(f.nom, f.denom), 1u) << "rank " << rank;
        ASSERT_EQ(cw::fraction2rank(f.nom, f.denom), rank);
    }
}

TEST(RoundTrip, LargestTermAtTheDeepestLevelIsExact)
{
    // The alternating path 0101... from the root climbs the Fibonacci numbers;
    // at depth 62 it reaches F(64), beyond 32 bits.
    const std::uint64_t index = 0b101010101010101010101010101010101010101010101010101010101010101;
    const auto rank = static_cast<cw::Rank>(index - 1);
    const auto f = cw::rank2fraction(rank);
    EXPECT_EQ(f.nom, 10610209857723u);
    EXPECT_EQ(f.denom, 6557470319842u);
    EXPECT_EQ(cw::fraction2rank(f.nom, f.denom), rank);
}

} // namespace
