// Nodes hidden for a class to guess: never under a hidden parent nor over a
// hidden child, kept by fraction, revealed one by one.
#include "hidden.h"
#include "survey.h"

#include <gtest/gtest.h>

namespace {

tree::Scene rows(int last)
{
    return tree::scene(cw::survey({1, 1}, cw::Order::cw, {last}));
}

TEST(Hidden, neverUnderOrOverAHiddenNode)
{
    const tree::Scene s = rows(3); // 1/1; 1/2 2/1; 1/3 3/2 2/3 3/1; ...
    tree::Hidden h;
    EXPECT_TRUE(h.hide(s, 1)); // 1/2
    EXPECT_FALSE(h.hide(s, 3)); // 1/3, under 1/2
    EXPECT_FALSE(h.hide(s, 0)); // the root, over 1/2
    EXPECT_TRUE(h.hide(s, 5)); // 2/3, under 2/1 which is shown
    EXPECT_TRUE(h.hidden({1, 2}));
    EXPECT_FALSE(h.hidden({1, 3}));
    h.reveal({1, 2});
    EXPECT_FALSE(h.hidden({1, 2}));
    EXPECT_TRUE(h.hide(s, 3)); // now its parent is shown
}

// A share hidden at random: about a third, each with a shown parent, the
// same for the same number; kept by fraction in another scene.
TEST(Hidden, aShareEachUnderAShownParent)
{
    for (const std::uint32_t number : {1u, 7u, 2026u}) {
        const tree::Scene s = rows(5);
        tree::Hidden h;
        h.hideshare(s, number);
        int count = 0;
        for (const tree::Node& n : s.nodes) {
            if (!h.hidden(n.fraction))
                continue;
            ++count;
            ASSERT_TRUE(n.parent);
            EXPECT_FALSE(h.hidden(s.nodes[std::size_t(*n.parent)].fraction));
        }
        EXPECT_GE(count, int(s.nodes.size()) / 6);
        EXPECT_LE(count, int(s.nodes.size()) / 3);
        const tree::Scene wider = rows(6);
        int kept = 0;
        for (const tree::Node& n : wider.nodes)
            kept += h.hidden(n.fraction);
        EXPECT_EQ(kept, count);
    }
}

} // namespace
