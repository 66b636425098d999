// The tree window's one question a change: every drawn node's rank is the
// one the engine gives that node alone, the description and the ranks
// around are the engine's own, and whole rows mark the path.
#include "fractiontext.h"
#include "survey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cw::Fraction;
using cw::Order;

using testtext::text;

struct Case {
    Fraction f;
    Order order;
};

std::string name(const testing::TestParamInfo<Case>& info)
{
    return std::to_string(info.param.f.nom) + "_" + std::to_string(info.param.f.denom)
        + (info.param.order == Order::cw ? "_cw" : "_sb");
}

class Survey : public testing::TestWithParam<Case> { };

// Shallow, at the limit, past it, cut above the root with ranks left on the
// top nodes (depth 99: the top at 19) and without (depth 149: the top at 69),
// a common factor, and the largest terms.
const Fraction fractions[] = {{1, 1}, {3, 5}, {63, 1}, {1, 63}, {62, 63}, {64, 1}, {100, 1}, {1, 150}, {4, 6},
    {832040, 514229}, {4294967295, 4294967294}};

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const Fraction f : fractions)
        for (const Order order : {Order::cw, Order::sb})
            out.push_back({f, order});
    return out;
}

TEST_P(Survey, NeighbourhoodRanksAreEachNodesOwn)
{
    const auto [f, order] = GetParam();
    const cw::Survey s = cw::survey(f, order, {});
    ASSERT_TRUE(s.reduced);
    ASSERT_TRUE(s.marked);
    const auto& shown = s.nodes[*s.marked];
    EXPECT_EQ(text(shown.fraction), text(s.reduced->fraction));
    EXPECT_EQ(shown.relation, cw::Relation::shown);
    for (const auto& n : s.nodes) {
        EXPECT_EQ(n.depth, cw::depth(n.fraction)) << text(n.fraction);
        const auto own = n.depth <= cw::maxdepth ? cw::rankin(n.fraction, order) : std::nullopt;
        EXPECT_EQ(n.rank, own) << text(n.fraction);
        if (!n.parent)
            continue;
        EXPECT_EQ(s.nodes[*n.parent].depth + 1, n.depth) << text(n.fraction);
        // A rank tells the side: a left child's index is even.
        if (n.rank) {
            EXPECT_EQ((*n.rank + 1) % 2 == 0, n.side == cw::Side::left) << text(n.fraction);
        }
    }
    EXPECT_EQ(s.hidden, shown.depth - std::min<std::uint64_t>(shown.depth, cw::maxancestors));
}

TEST_P(Survey, DescriptionAndRanksAroundAreTheEnginesOwn)
{
    const auto [f, order] = GetParam();
    const cw::Survey s = cw::survey(f, order, {});
    EXPECT_EQ(cw::infotext(*s.description), cw::infotext(cw::describe(s.reduced->fraction, order)));
    const bool ranked = s.reduced->factor == 1 && s.description->rank;
    const auto around = ranked ? cw::ranksaround(*s.description->rank, order, cw::reach) : std::vector<cw::Ranked> {};
    ASSERT_EQ(s.around.size(), around.size());
    for (std::size_t i = 0; i < around.size(); ++i)
        EXPECT_EQ(s.around[i].rank, around[i].rank);
}

// The index's bits after the root's 1 are the path: the rank's own binary
// digits where there is a rank, and at any depth the sides of the path's
// nodes as the walk drew them.
TEST_P(Survey, BitsAreTheIndexAndThePath)
{
    const auto [f, order] = GetParam();
    const cw::Survey s = cw::survey(f, order, {});
    ASSERT_TRUE(s.bits);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < s.bits->path.size(); ++i) {
        ASSERT_GT(s.bits->path[i].length, 0u);
        if (i > 0) {
            EXPECT_NE(s.bits->path[i].side, s.bits->path[i - 1].side); // runs, not single steps
        }
        total += s.bits->path[i].length;
    }
    EXPECT_EQ(total, s.description->depth);
    EXPECT_EQ(s.bits->steps, s.description->depth);
    EXPECT_EQ(s.bits->index.has_value(), s.description->rank.has_value());
    if (s.bits->index) {
        EXPECT_EQ(*s.bits->index, static_cast<std::uint64_t>(*s.description->rank) + 1);
        std::uint64_t index = 1;
        for (const cw::Run& run : s.bits->path)
            for (std::uint64_t k = 0; k < run.length; ++k)
                index = index * 2 + (run.side == cw::Side::right ? 1 : 0);
        EXPECT_EQ(index, *s.bits->index);
    }
    // A bit a step as cwrank writes the index, where that is a bit a step.
    if (s.description->depth <= cw::longestbits) {
        std::string written = "1";
        for (const cw::Run& run : s.bits->path)
            written.append(run.length, run.side == cw::Side::right ? '1' : '0');
        EXPECT_EQ(written, cw::bitstext(*s.description));
    }
    // The drawn path from its node up, each node hanging on its side, against
    // the runs read from their end.
    auto run = s.bits->path.rbegin();
    std::uint64_t left = run == s.bits->path.rend() ? 0 : run->length;
    for (auto at = s.marked; at && s.nodes[*at].parent; at = s.nodes[*at].parent) {
        if (left == 0 && ++run != s.bits->path.rend())
            left = run->length;
        ASSERT_NE(run, s.bits->path.rend());
        EXPECT_EQ(s.nodes[*at].side, run->side) << text(s.nodes[*at].fraction);
        --left;
    }
}

// Whole rows: rank r at index r, its parent at index (r + 1) / 2 - 1, and
// the path marked down to the node or, for a deeper one, to its ancestor on
// the last row.
TEST_P(Survey, RowsMarkThePath)
{
    const auto [f, order] = GetParam();
    const int last = 4;
    const cw::Survey s = cw::survey(f, order, {last});
    ASSERT_EQ(s.nodes.size(), (std::size_t {2} << last) - 1);
    const std::uint64_t depth = s.description->depth;
    const std::uint64_t lowest = std::min<std::uint64_t>(depth, last);
    const Fraction bottom = cw::ancestorat(s.reduced->fraction, lowest, order);
    ASSERT_TRUE(s.marked);
    EXPECT_EQ(text(s.nodes[*s.marked].fraction), text(bottom));
    EXPECT_EQ(s.nodes[*s.marked].relation, lowest < depth ? cw::Relation::lowest : cw::Relation::shown);
    std::size_t onpath = 0;
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
        const std::uint64_t index = i + 1;
        EXPECT_EQ(s.nodes[i].rank, cw::rankin(s.nodes[i].fraction, order)) << i;
        EXPECT_EQ(s.nodes[i].depth, std::uint64_t(63 - __builtin_clzll(index))) << i;
        EXPECT_EQ(s.nodes[i].parent, i == 0 ? std::nullopt : std::optional<std::size_t>(index / 2 - 1)) << i;
        onpath += s.nodes[i].relation == cw::Relation::ancestor ? 1 : 0;
    }
    EXPECT_EQ(onpath, lowest);
}

INSTANTIATE_TEST_SUITE_P(Table, Survey, testing::ValuesIn(cases()), name);

TEST(SurveyZeroTerm, DrawsRowsButNoNode)
{
    const cw::Survey near = cw::survey({0, 5}, Order::cw, {});
    EXPECT_FALSE(near.reduced);
    EXPECT_TRUE(near.nodes.empty());
    EXPECT_FALSE(near.marked);
    const cw::Survey rows = cw::survey({7, 0}, Order::sb, {3});
    EXPECT_EQ(rows.nodes.size(), 15u);
    EXPECT_FALSE(rows.marked);
    EXPECT_TRUE(rows.around.empty());
}

} // namespace
