// The lesson's steps from the root to a fraction, each node worked out by
// the rule of its order with the numbers filled in.
#include "lesson.h"
#include "survey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    cw::Order order;
    cw::Fraction to;
    std::vector<std::string> nodes;
    std::vector<std::string> rules;
};

const Case cases[] = {
    {"cw 3/5", cw::Order::cw, {3, 5}, {"1/1", "1/2", "3/2", "3/5"},
        {"", "1/2 = 1/(1+1)", "3/2 = (1+2)/2", "3/5 = 3/(3+2)"}},
    {"sb 3/5", cw::Order::sb, {3, 5}, {"1/1", "1/2", "2/3", "3/5"},
        {"1/1 = (0+1)/(1+0)", "1/2 = (0+1)/(1+1)", "2/3 = (1+1)/(2+1)", "3/5 = (1+2)/(2+3)"}},
    {"cw 1/1", cw::Order::cw, {1, 1}, {"1/1"}, {""}},
    {"sb 5/1", cw::Order::sb, {5, 1}, {"1/1", "2/1", "3/1", "4/1", "5/1"},
        {"1/1 = (0+1)/(1+0)", "2/1 = (1+1)/(1+0)", "3/1 = (2+1)/(1+0)", "4/1 = (3+1)/(1+0)", "5/1 = (4+1)/(1+0)"}},
};

std::string text(cw::Fraction f)
{
    return std::to_string(f.nom) + '/' + std::to_string(f.denom);
}

class Lesson : public testing::TestWithParam<Case> { };

TEST_P(Lesson, stepsFromTheRootWithTheRuleFilledIn)
{
    const Case& c = GetParam();
    const tree::Scene scene = tree::scene(cw::survey(c.to, c.order, {}));
    const std::vector<tree::Step> steps = tree::pathsteps(scene, c.order);
    ASSERT_EQ(steps.size(), c.nodes.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(text(scene.nodes[std::size_t(steps[i].node)].fraction), c.nodes[i]) << i;
        EXPECT_EQ(steps[i].rule, c.rules[i]) << i;
        // Cut to the step: the path so far, each under the one before, the last current.
        const tree::Scene cut = tree::upto(scene, steps, i);
        ASSERT_EQ(cut.nodes.size(), i + 1);
        EXPECT_EQ(cut.marked, int(i));
        EXPECT_EQ(text(cut.shown), c.nodes[i]);
        for (std::size_t k = 0; k <= i; ++k) {
            EXPECT_EQ(text(cut.nodes[k].fraction), c.nodes[k]);
            EXPECT_EQ(cut.nodes[k].parent, k == 0 ? std::nullopt : std::optional(int(k) - 1));
            EXPECT_EQ(cut.nodes[k].kind, k == i ? tree::Kind::current : tree::Kind::ancestor);
            EXPECT_EQ(cut.nodes[k].slot.x, scene.nodes[std::size_t(steps[k].node)].slot.x); // in its place
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Lesson, testing::ValuesIn(cases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

// A fraction with a zero term has no node: no steps.
TEST(Lesson, noStepsWithoutANode)
{
    const tree::Scene scene = tree::scene(cw::survey({0, 1}, cw::Order::cw, {}));
    EXPECT_TRUE(tree::pathsteps(scene, cw::Order::cw).empty());
}

} // namespace
