// The two fractions a Stern-Brocot node lies between, as the lesson writes
// its rule from them: a table worked out by hand and by a descent in Python,
// and over whole rows, each node their mediant, the bounds neighbours in the
// Farey sense, the parent one of them, and a child's bounds one step down by
// Between.
#include "ancestry.h"
#include "fractiontext.h"
#include "orders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using cw::Between;
using cw::Fraction;
constexpr cw::Term top = std::numeric_limits<cw::Term>::max();

using testtext::text;

std::string text(const Between& b)
{
    return text(b.low) + " " + text(b.high);
}

struct Case {
    Fraction node;
    Fraction low;
    Fraction high;
};

const Case cases[] = {
    {{1, 1}, {0, 1}, {1, 0}},
    {{1, 2}, {0, 1}, {1, 1}},
    {{2, 1}, {1, 1}, {1, 0}},
    {{3, 5}, {1, 2}, {2, 3}},
    {{5, 3}, {3, 2}, {2, 1}},
    {{3, 8}, {1, 3}, {2, 5}},
    {{8, 5}, {3, 2}, {5, 3}},
    {{13, 8}, {8, 5}, {5, 3}},
    {{1, 63}, {0, 1}, {1, 62}},
    {{63, 1}, {62, 1}, {1, 0}},
    // Depth 62 with the largest terms there, and terms next to 2^64, far
    // deeper: bounded in time all the same.
    {{10610209857723, 6557470319842}, {4052739537881, 2504730781961}, {6557470319842, 4052739537881}},
    {{top, 1}, {top - 1, 1}, {1, 0}},
    {{1, top}, {0, 1}, {1, top - 1}},
    {{top, top - 1}, {1, 1}, {top - 1, top - 2}},
};

class SternBrocotBounds : public testing::TestWithParam<Case> { };

TEST_P(SternBrocotBounds, AreTheTables)
{
    const Case& c = GetParam();
    const Between b = cw::sternbrocotbounds(c.node);
    EXPECT_EQ(text(b), text(Between {c.low, c.high}));
    EXPECT_EQ(text(b.node()), text(c.node));
}

INSTANTIATE_TEST_SUITE_P(Nodes, SternBrocotBounds, testing::ValuesIn(cases),
    [](const auto& info) { return std::to_string(info.param.node.nom) + "_" + std::to_string(info.param.node.denom); });

__extension__ typedef unsigned __int128 Wide;

// What holds of every node's bounds: the node is their mediant, they are
// Farey neighbours (high × low's denominator − low × high's denominator = 1,
// so nothing simpler lies between them), the parent is one of them, and each
// child's bounds are one step down from the node's.
void expectbounds(std::uint64_t index)
{
    const Fraction f = cw::fractionatindex(index, cw::Order::sb);
    const Between b = cw::sternbrocotbounds(f);
    ASSERT_EQ(text(b.node()), text(f)) << index;
    ASSERT_EQ(Wide(b.high.nom) * b.low.denom - Wide(b.low.nom) * b.high.denom, Wide(1)) << text(f);
    if (index > 1) {
        const Fraction parent = cw::fractionatindex(index / 2, cw::Order::sb);
        ASSERT_TRUE(b.low == parent || b.high == parent) << text(f) << " " << text(b);
    }
    if (index < std::uint64_t {1} << cw::maxdepth) { // children within the depth limit
        for (const cw::Side side : {cw::Side::left, cw::Side::right}) {
            const std::uint64_t child = 2 * index + (side == cw::Side::right ? 1 : 0);
            ASSERT_EQ(text(cw::sternbrocotbounds(cw::fractionatindex(child, cw::Order::sb))), text(b.down(side)))
                << text(f);
        }
    }
}

TEST(SternBrocotBounds, EveryNodeOfRows0To16IsTheirMediant)
{
    for (std::uint64_t index = 1; index < std::uint64_t {1} << 17; ++index)
        expectbounds(index);
}

TEST(SternBrocotBounds, NodesOfEveryDeeperRowAreTheirMediant)
{
    std::mt19937_64 random(43);
    for (int depth = 17; depth <= cw::maxdepth; ++depth) {
        const std::uint64_t first = std::uint64_t {1} << depth;
        for (const std::uint64_t index : {first, 2 * first - 1, first + random() % first, first + random() % first})
            expectbounds(index);
    }
}

} // namespace
