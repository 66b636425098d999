// The lesson's steps from the root to a fraction, a node of the path or a
// whole row a step, each node worked out by the rule of its order with the
// numbers filled in.
#include "fractiontext.h"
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

using testtext::text;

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

struct RowsCase {
    const char* name;
    cw::Order order;
    std::vector<std::string> path; // the marked node after each step
    std::vector<std::vector<std::string>> rules; // of each row, in the order shown
};

const RowsCase rowscases[] = {
    {"cw", cw::Order::cw, {"1/1", "1/2", "3/2", "3/5"},
        {{""}, {"1/2 = 1/(1+1)", "2/1 = (1+1)/1"}, {"1/3 = 1/(1+2)", "3/2 = (1+2)/2", "2/3 = 2/(2+1)", "3/1 = (2+1)/1"},
            {"1/4 = 1/(1+3)", "4/3 = (1+3)/3", "3/5 = 3/(3+2)", "5/2 = (3+2)/2", "2/5 = 2/(2+3)", "5/3 = (2+3)/3",
                "3/4 = 3/(3+1)", "4/1 = (3+1)/1"}}},
    {"sb", cw::Order::sb, {"1/1", "1/2", "2/3", "3/5"},
        {{"1/1 = (0+1)/(1+0)"}, {"1/2 = (0+1)/(1+1)", "2/1 = (1+1)/(1+0)"},
            {"1/3 = (0+1)/(1+2)", "2/3 = (1+1)/(2+1)", "3/2 = (1+2)/(1+1)", "3/1 = (2+1)/(1+0)"},
            {"1/4 = (0+1)/(1+3)", "2/5 = (1+1)/(3+2)", "3/5 = (1+2)/(2+3)", "3/4 = (2+1)/(3+1)", "4/3 = (1+3)/(1+2)",
                "5/3 = (3+2)/(2+1)", "5/2 = (2+3)/(1+1)", "4/1 = (3+1)/(1+0)"}}},
};

class LessonRows : public testing::TestWithParam<RowsCase> { };

// Rows 0 to 3 around 3/5: each step the next row, every node with its rule,
// the cut holding the rows so far in their places, the path's lowest node
// drawn marked until the fraction's own row comes.
TEST_P(LessonRows, aRowAStepWithEveryRuleFilledIn)
{
    const RowsCase& c = GetParam();
    const tree::Scene scene = tree::scene(cw::survey({3, 5}, c.order, {3}));
    const auto steps = tree::rowsteps(scene, c.order);
    ASSERT_EQ(steps.size(), c.rules.size());
    std::size_t before = 0; // nodes in the rows above
    for (std::size_t row = 0; row < steps.size(); ++row) {
        std::vector<std::string> rules;
        for (const tree::Step& s : steps[row]) {
            EXPECT_EQ(scene.nodes[std::size_t(s.node)].depth, row);
            rules.push_back(s.rule);
        }
        EXPECT_EQ(rules, c.rules[row]) << row;
        const tree::Scene cut = tree::rowsupto(scene, row);
        before += steps[row].size();
        ASSERT_EQ(cut.nodes.size(), before) << row;
        for (std::size_t i = 0; i < cut.nodes.size(); ++i) {
            EXPECT_EQ(cut.nodes[i].fraction, scene.nodes[i].fraction);
            EXPECT_EQ(cut.nodes[i].slot.x, scene.nodes[i].slot.x); // in its place
            EXPECT_EQ(cut.nodes[i].parent, scene.nodes[i].parent);
        }
        ASSERT_TRUE(cut.marked) << row;
        const tree::Node& marked = cut.nodes[std::size_t(*cut.marked)];
        EXPECT_EQ(text(marked.fraction), c.path[row]);
        EXPECT_EQ(text(cut.shown), c.path[row]);
        EXPECT_EQ(marked.kind, row + 1 < steps.size() ? tree::Kind::lowest : tree::Kind::current) << row;
        const auto lowest = std::count_if(
            cut.nodes.begin(), cut.nodes.end(), [](const tree::Node& n) { return n.kind == tree::Kind::lowest; });
        EXPECT_EQ(lowest, row + 1 < steps.size() ? 1 : 0) << row;
    }
    EXPECT_EQ(tree::rowsupto(scene, 7).nodes.size(), scene.nodes.size()); // past the last row: all of them
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LessonRows, testing::ValuesIn(rowscases), [](const auto& info) { return std::string(info.param.name); });

// A neighbourhood has no rows to step through; a fraction deeper than the
// rows drawn keeps its path's lowest node marked to the last row.
TEST(LessonRows, onlyWholeRowsAndAFractionDeeperDown)
{
    EXPECT_TRUE(tree::rowsteps(tree::scene(cw::survey({3, 5}, cw::Order::cw, {})), cw::Order::cw).empty());
    const tree::Scene deep = tree::scene(cw::survey({3, 5}, cw::Order::cw, {2}));
    ASSERT_EQ(tree::rowsteps(deep, cw::Order::cw).size(), 3U);
    const tree::Scene cut = tree::rowsupto(deep, 2);
    ASSERT_TRUE(cut.marked);
    EXPECT_EQ(text(cut.nodes[std::size_t(*cut.marked)].fraction), "3/2");
    EXPECT_EQ(cut.nodes[std::size_t(*cut.marked)].kind, tree::Kind::lowest);
}

} // namespace
