// A worksheet's blanks: a third of the entries, never the root, the same
// for the same number, and spread evenly over the entries across numbers.
#include "blanks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class Blanks : public testing::TestWithParam<int> { };

TEST_P(Blanks, aThirdOfTheEntriesNeverTheRootTheSameForTheSameNumber)
{
    const int count = GetParam();
    std::set<std::vector<int>> sheets;
    for (const std::uint32_t number : {1u, 2u, 3u, 1234u, 999999u, 4294967295u}) {
        const std::vector<int> chosen = tree::blanks(count, number);
        EXPECT_EQ(int(chosen.size()), count < 2 ? 0 : count / 3);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            EXPECT_GE(chosen[i], 1);
            EXPECT_LT(chosen[i], count);
            if (i > 0) {
                EXPECT_LT(chosen[i - 1], chosen[i]); // increasing, so no entry twice
            }
        }
        EXPECT_EQ(tree::blanks(count, number), chosen);
        sheets.insert(chosen);
    }
    if (count >= 15) { // so many ways to choose that six numbers give six sheets
        EXPECT_EQ(sheets.size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, Blanks, testing::Values(0, 1, 2, 3, 7, 15, 31, 63, 127));

// Over many numbers each entry but the root is left blank about as often as
// any other.
TEST(Blanks, everyEntryAsLikely)
{
    const int count = 31;
    const int sheets = 30000;
    std::vector<int> times(count, 0);
    for (int number = 0; number < sheets; ++number)
        for (const int i : tree::blanks(count, std::uint32_t(number)))
            ++times[std::size_t(i)];
    EXPECT_EQ(times[0], 0);
    const double expected = double(sheets) * (count / 3) / (count - 1);
    for (int i = 1; i < count; ++i) {
        EXPECT_GT(times[std::size_t(i)], expected * 0.95) << i;
        EXPECT_LT(times[std::size_t(i)], expected * 1.05) << i;
    }
}

} // namespace
