// Whole rows wrapped to a width, as the tree window lays them out before it
// draws them: the first rows as a tree while they fit across, each deeper
// row as lines in the order shown, under its heading, nothing overlapping
// and nothing wider than asked.
#include "survey.h"
#include "treescene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

struct Case {
    int lastrow;
    int columns;
    cw::Order order;
};

std::string name(const testing::TestParamInfo<Case>& info)
{
    return "rows" + std::to_string(info.param.lastrow) + "_across" + std::to_string(info.param.columns)
        + (info.param.order == cw::Order::cw ? "_cw" : "_sb");
}

class WrapRows : public testing::TestWithParam<Case> { };

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const auto order : {cw::Order::cw, cw::Order::sb})
        for (const int lastrow : {1, 4, 5, 10})
            for (const int columns : {1, 3, 16, 21, 31, 32, 1000})
                all.push_back({lastrow, columns, order});
    return all;
}

// The slots' grid has whole and half rows; two y closer than this are one line.
bool sameline(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

TEST_P(WrapRows, keepsEveryNodeInItsOrderWithinTheWidth)
{
    const auto [lastrow, columns, order] = GetParam();
    const tree::Scene given = tree::scene(cw::survey({3, 5}, order, {lastrow}));
    const tree::Scene wrapped = tree::wrap(given, columns);
    ASSERT_EQ(wrapped.nodes.size(), given.nodes.size());
    ASSERT_EQ(wrapped.marked, given.marked);
    int intree = 0; // rows drawn as a tree: each as long as fits across
    while (intree <= lastrow && (1 << intree) <= columns)
        ++intree;
    ASSERT_EQ(int(wrapped.headings.size()), lastrow + 1 - intree);
    for (std::size_t i = 0; i < wrapped.nodes.size(); ++i) {
        const tree::Node& n = wrapped.nodes[i];
        EXPECT_EQ(n.fraction, given.nodes[i].fraction);
        EXPECT_EQ(n.kind, given.nodes[i].kind);
        EXPECT_EQ(n.listed, int(n.depth) >= intree) << i;
        // Within `columns` slots, centred on the root.
        EXPECT_GE(n.slot.x - 0.5, -columns / 2.0 - 1e-9) << i;
        EXPECT_LE(n.slot.x + 0.5, columns / 2.0 + 1e-9) << i;
        if (i == 0)
            continue;
        // Read like text, left to right and down, in the order shown; one
        // slot apart at least on a line.
        const tree::Slot before = wrapped.nodes[i - 1].slot;
        if (sameline(before.y, n.slot.y))
            EXPECT_GE(n.slot.x - before.x, 1 - 1e-9) << i;
        else
            EXPECT_GE(n.slot.y - before.y, n.listed && !wrapped.nodes[i - 1].listed ? 0.5 : 1 - 1e-9) << i;
    }
    // A heading over each listed row, half a row above its first line and
    // below the row before; it names the row and its nodes.
    for (const tree::Heading& h : wrapped.headings) {
        const tree::Node& first = wrapped.nodes[std::size_t(h.first)];
        EXPECT_EQ(int(first.depth), h.row);
        EXPECT_EQ(h.count, 1 << h.row);
        EXPECT_DOUBLE_EQ(first.slot.y - h.slot.y, 0.5);
        EXPECT_DOUBLE_EQ(first.slot.x, h.slot.x);
        if (h.first > 0) {
            EXPECT_GE(h.slot.y - wrapped.nodes[std::size_t(h.first - 1)].slot.y, 1 - 1e-9);
        }
        // As few lines as the width allows, as even as can be: their
        // lengths differ by one at most.
        std::map<double, int> lengths;
        for (int i = h.first; i < h.first + h.count; ++i)
            ++lengths[wrapped.nodes[std::size_t(i)].slot.y];
        EXPECT_EQ(int(lengths.size()), (h.count + columns - 1) / columns);
        const auto [shortest, longest] = std::minmax_element(
            lengths.begin(), lengths.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_LE(longest->second, columns);
        EXPECT_LE(longest->second - shortest->second, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WrapRows, testing::ValuesIn(cases()), name);

// A neighbourhood is not whole rows and is left as it is.
TEST(WrapRows, leavesANeighbourhoodAlone)
{
    const tree::Scene given = tree::scene(cw::survey({3, 5}, cw::Order::cw, {}));
    const tree::Scene wrapped = tree::wrap(given, 2);
    ASSERT_EQ(wrapped.nodes.size(), given.nodes.size());
    EXPECT_TRUE(wrapped.headings.empty());
    for (std::size_t i = 0; i < given.nodes.size(); ++i) {
        EXPECT_EQ(wrapped.nodes[i].slot.x, given.nodes[i].slot.x);
        EXPECT_EQ(wrapped.nodes[i].slot.y, given.nodes[i].slot.y);
        EXPECT_FALSE(wrapped.nodes[i].listed);
    }
}

} // namespace
