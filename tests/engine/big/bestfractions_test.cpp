// The rows both front ends list for a number: each rank checked against
// the tree's own index of the fraction in either order, the largest
// denominator kept to, and the difference of each from the number.
#include "bestfractions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace big = cw::big;

// Drains the rows into a vector until next() gives nothing. An empty most sets no limit on the
// denominator.
std::vector<big::BestFraction> all(const big::Fraction& x, std::optional<big::Int> most, cw::Order order)
{
    big::BestFractions rows(x, std::move(most), cw::maxdepth, order);
    std::vector<big::BestFraction> found;
    while (auto row = rows.next())
        found.push_back(std::move(*row));
    return found;
}

TEST(BestFractions, EachRankIsTheFractionsRankInTheOrder)
{
    for (const auto order : {cw::Order::cw, cw::Order::sb}) {
        // 1/3 with 0/1 first; 3/5 from 1/1; pi's list runs past depth 62.
        for (const big::Fraction& x : {big::Fraction {1, 3}, big::Fraction {3, 5},
                 big::Fraction {big::Int("314159265358979"), big::Int("100000000000000")}}) {
            const auto rows = all(x, std::nullopt, order);
            // Stops the test here on an empty list, since back() on an empty vector is undefined.
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.back().fraction, x);
            EXPECT_EQ(rows.back().difference, "0");
            for (const auto& row : rows) {
                SCOPED_TRACE(row.fraction.nom.get_str() + "/" + row.fraction.denom.get_str());
                // 0/1 is not a node of either tree, so it has no rank, and its depth is not
                // compared.
                if (row.fraction.nom == 0) {
                    EXPECT_FALSE(row.rank);
                    continue;
                }
                const auto index = big::fraction2index(row.fraction.nom, row.fraction.denom, cw::maxdepth, order);
                // Past maxdepth both must be empty. A mismatch ends the test before an empty rank
                // is read.
                ASSERT_EQ(row.rank.has_value(), index.has_value());
                if (index) {
                    // Ranks count from 0 and indexes from 1: 3/5 has rank 9 and index 10.
                    EXPECT_EQ(*row.rank + 1, *index);
                }
                EXPECT_EQ(row.depth, big::depth(row.fraction));
            }
        }
    }
}

TEST(BestFractions, StopAtTheLargestDenominatorIncluded)
{
    const big::Fraction x {355, 113};
    const auto whole = all(x, std::nullopt, cw::Order::cw);
    // 56 and 112 fall just short of 179/57 and 355/113, while 57 and 113 must include them.
    for (const long most : {1, 7, 56, 57, 112, 113}) {
        SCOPED_TRACE(most);
        const auto rows = all(x, big::Int(most), cw::Order::cw);
        // Counts the leading rows within the limit, which relies on denominators that never
        // decrease. 3/1 fits every limit here, so expected - 1 cannot wrap.
        std::size_t expected = 0;
        while (expected < whole.size() && whole[expected].fraction.denom <= most)
            ++expected;
        ASSERT_EQ(rows.size(), expected);
        EXPECT_EQ(rows.back().fraction, whole[expected - 1].fraction);
    }
    // 22/7 - 355/113 = 1/791, and 3/1 - 355/113 = -16/113.
    const auto rows = all(x, big::Int(7), cw::Order::sb);
    EXPECT_EQ(rows.front().difference, "-1.42e-1");
    // 1/791 is 0.001264..., given with its sign and three significant digits.
    EXPECT_EQ(rows.back().difference, "+1.26e-3");
}

} // namespace
