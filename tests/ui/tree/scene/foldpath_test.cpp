// A long path's middle folded out of a neighbourhood: what is left, where it
// moved, and the edges across the gap.
#include "survey.h"
#include "treescene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Case {
    cw::Fraction fraction;
    cw::Order order;
    int top;
    int levels;
};

class FoldPath : public testing::TestWithParam<Case> { };

bool onpath(const tree::Node& n)
{
    return n.kind == tree::Kind::ancestor || n.kind == tree::Kind::current;
}

TEST_P(FoldPath, keepsTheTopAndTheLastLevelsUnderOneAnother)
{
    const Case c = GetParam();
    const tree::Scene given = tree::scene(cw::survey(c.fraction, c.order, {}));
    const tree::Scene folded = tree::fold(given, c.top, c.levels);
    ASSERT_TRUE(folded.gap);
    EXPECT_EQ(folded.gap->levels, std::uint64_t(c.levels));
    EXPECT_EQ(folded.gap->y, c.top);
    // Every node of the given scene is kept, moved up, or in the gap.
    std::map<std::pair<cw::Term, cw::Term>, tree::Slot> kept;
    for (const tree::Node& n : folded.nodes)
        kept[{n.fraction.nom, n.fraction.denom}] = n.slot;
    std::size_t gone = 0;
    for (const tree::Node& n : given.nodes) {
        const bool ingap = n.slot.y >= c.top && n.slot.y < c.top + c.levels;
        const auto at = kept.find({n.fraction.nom, n.fraction.denom});
        EXPECT_EQ(at == kept.end(), ingap) << n.fraction.nom << '/' << n.fraction.denom;
        gone += ingap;
        if (at != kept.end()) {
            EXPECT_EQ(at->second.y, n.slot.y < c.top ? n.slot.y : n.slot.y - c.levels + 1);
        }
    }
    EXPECT_EQ(folded.nodes.size(), given.nodes.size() - gone);
    ASSERT_TRUE(folded.marked);
    EXPECT_EQ(folded.nodes[std::size_t(*folded.marked)].fraction, given.nodes[std::size_t(*given.marked)].fraction);
    // Parents drawn one row up, or across the gap from the path's node over
    // it, which stands over the gap's words and the path below.
    for (const tree::Node& n : folded.nodes) {
        if (!n.parent)
            continue;
        const tree::Node& up = folded.nodes[std::size_t(*n.parent)];
        EXPECT_EQ(up.slot.y, n.slot.y - (n.folded ? 2 : 1));
        EXPECT_EQ(n.folded, n.slot.y == c.top + 1);
        if (n.folded) {
            EXPECT_TRUE(onpath(up));
            EXPECT_EQ(up.slot.x, folded.gap->x);
            if (onpath(n)) {
                EXPECT_NEAR(n.slot.x, up.slot.x, 1e-9);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FoldPath,
    testing::Values(Case {{1, 63}, cw::Order::cw, 2, 55}, Case {{1, 63}, cw::Order::sb, 1, 57},
        Case {{832040, 514229}, cw::Order::cw, 2, 20}, Case {{63, 1}, cw::Order::sb, 2, 2},
        Case {{3, 5}, cw::Order::cw, 1, 1}));

// No level to fold, a fold from the root, or whole rows: nothing to fold.
TEST(FoldPath, leavesWhatItCannotFoldAlone)
{
    const tree::Scene path = tree::scene(cw::survey({1, 63}, cw::Order::cw, {}));
    const tree::Scene rows = tree::scene(cw::survey({3, 5}, cw::Order::cw, {5}));
    for (const auto& [scene, top, levels] : {std::tuple(path, 2, 0), std::tuple(path, 0, 10), std::tuple(rows, 2, 3)}) {
        const tree::Scene same = tree::fold(scene, top, levels);
        EXPECT_FALSE(same.gap);
        ASSERT_EQ(same.nodes.size(), scene.nodes.size());
        for (std::size_t i = 0; i < same.nodes.size(); ++i)
            EXPECT_EQ(same.nodes[i].slot.y, scene.nodes[i].slot.y);
    }
}

} // namespace
