// The best approximations of a number, from the walk down the Stern-Brocot
// tree: the list, the depth and index of each node, and the limit on how
// deep an index is worked out.
#include "bestapprox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace big = cw::big;

std::string text(const big::Fraction& f)
{
    return f.nom.get_str() + "/" + f.denom.get_str();
}

std::vector<big::Approximation> all(const big::Fraction& x, std::uint64_t maxdepth)
{
    big::BestApproximations list(x, maxdepth);
    std::vector<big::Approximation> found;
    while (auto a = list.next())
        found.push_back(std::move(*a));
    EXPECT_FALSE(list.next()) << "the list stays ended";
    EXPECT_FALSE(list.next());
    return found;
}

TEST(BestApproximations, ListsByIncreasingDenominatorToTheNumber)
{
    struct Row {
        big::Fraction x;
        std::vector<std::string> list;
    };
    const Row rows[] = {
        {{355, 113},
            {"3/1", "13/4", "16/5", "19/6", "22/7", "179/57", "201/64", "223/71", "245/78", "267/85", "289/92",
                "311/99", "333/106", "355/113"}},
        {{1, 3}, {"0/1", "1/2", "1/3"}},
        {{2, 6}, {"0/1", "1/2", "1/3"}}, // not in lowest terms
        {{3, 5}, {"1/1", "1/2", "2/3", "3/5"}}, // past the middle: 1/1 first
        {{5, 2}, {"2/1", "5/2"}}, // halfway: the smaller whole number
        {{1, 4}, {"0/1", "1/3", "1/4"}}, // 1/2 is as far as 0/1
        {{11, 24}, {"0/1", "1/2", "3/7", "4/9", "5/11", "6/13", "11/24"}}, // 6/13 is a closer middle node
        {{7, 1}, {"7/1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(text(row.x));
        std::vector<std::string> got;
        for (const auto& a : all(row.x, 62))
            got.push_back(text(a.fraction));
        EXPECT_EQ(got, row.list);
    }
}

// Each node's depth and index are those of its fraction in the tree; past
// maxdepth the index is left out.
TEST(BestApproximations, DepthAndIndexOfEachNode)
{
    for (const std::uint64_t maxdepth : {0UL, 5UL, 24UL, 62UL}) {
        for (const auto& a : all({355, 113}, maxdepth)) {
            SCOPED_TRACE(text(a.fraction) + " within depth " + std::to_string(maxdepth));
            const auto index = big::fraction2index(a.fraction.nom, a.fraction.denom, 1000, cw::Order::sb);
            ASSERT_TRUE(index);
            EXPECT_EQ(a.depth, big::Int(big::depth(*index)));
            if (big::depth(*index) <= maxdepth) {
                ASSERT_TRUE(a.sbindex);
                EXPECT_EQ(*a.sbindex, *index);
            } else {
                EXPECT_FALSE(a.sbindex);
            }
        }
    }
    const auto below = all({1, 1000}, 62);
    EXPECT_EQ(text(below.front().fraction), "0/1");
    EXPECT_FALSE(below.front().sbindex);
    EXPECT_EQ(below.back().depth, 999);
}

} // namespace
