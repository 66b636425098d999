// A worksheet's blanks: as many as the amount asks, never the root, each
// one solvable from a shown parent or child, the same for the same number,
// and spread over the entries across numbers.
#include "blanks.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

// Whole rows 0 to last as a worksheet has them: rank r's parent is (r - 1) / 2.
std::vector<std::optional<int>> rows(int last)
{
    std::vector<std::optional<int>> parents {std::nullopt};
    for (int i = 1; i < (2 << last) - 1; ++i)
        parents.push_back((i - 1) / 2);
    return parents;
}

bool shown(const std::set<int>& blank, int i, int count)
{
    return i < count && !blank.count(i);
}

class Blanks : public testing::TestWithParam<std::tuple<int, tree::Amount>> { };

TEST_P(Blanks, asManyAsAskedNeverTheRootEachSolvable)
{
    const auto [last, amount] = GetParam();
    const auto parents = rows(last);
    const int count = int(parents.size());
    std::set<std::vector<int>> sheets;
    for (std::uint32_t number = 1; number <= 3000; number += (number < 10 ? 1 : 37)) {
        const std::vector<int> chosen = tree::blanks(parents, amount, number);
        ASSERT_EQ(int(chosen.size()), tree::blankcount(count, amount)) << number;
        const std::set<int> blank(chosen.begin(), chosen.end());
        ASSERT_EQ(blank.size(), chosen.size()); // no entry twice
        EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end()));
        for (const int i : chosen) {
            ASSERT_GE(i, 1) << number;
            ASSERT_LT(i, count);
            // Its parent, or a child on the sheet, is shown.
            EXPECT_TRUE(!blank.count((i - 1) / 2) || shown(blank, 2 * i + 1, count) || shown(blank, 2 * i + 2, count))
                << "rows 0 to " << last << ", number " << number << ", entry " << i;
        }
        EXPECT_EQ(tree::blanks(parents, amount, number), chosen);
        sheets.insert(chosen);
    }
    EXPECT_GE(sheets.size(), last > 2 ? 40u : 5u); // the number decides the sheet (rows 0 to 2 have few ways)
}

INSTANTIATE_TEST_SUITE_P(Rows, Blanks,
    testing::Combine(
        testing::Values(2, 3, 4, 5, 6), testing::Values(tree::Amount::few, tree::Amount::third, tree::Amount::many)));

TEST(Blanks, amountsInIncreasingShares)
{
    EXPECT_EQ(tree::blankcount(31, tree::Amount::few), 5);
    EXPECT_EQ(tree::blankcount(31, tree::Amount::third), 10);
    EXPECT_EQ(tree::blankcount(31, tree::Amount::many), 12);
}

TEST(Blanks, noneOfTooFewEntries)
{
    EXPECT_TRUE(tree::blanks({}, tree::Amount::many, 1).empty());
    EXPECT_TRUE(tree::blanks({std::nullopt}, tree::Amount::many, 1).empty());
}

// Over many numbers every entry but the root is left blank by some, the
// leaves of the last row (with no child to work from) less often than the rest.
TEST(Blanks, everyEntryButTheRootSometimes)
{
    const auto parents = rows(4);
    std::vector<int> times(parents.size(), 0);
    for (std::uint32_t number = 0; number < 3000; ++number)
        for (const int i : tree::blanks(parents, tree::Amount::third, number))
            ++times[std::size_t(i)];
    EXPECT_EQ(times[0], 0);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i], 300) << i;
}

} // namespace
