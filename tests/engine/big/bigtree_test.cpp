// The trees on GMP numbers against the independent walk of bigoracle.h, at
// every small rank and at random ranks of a few thousand bits, in both orders.
#include "bigoracle.h"
#include "bigtree.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

namespace big = cw::big;

std::string text(const big::Fraction& f)
{
    return f.nom.get_str() + "/" + f.denom.get_str();
}

// Every rank of the first eleven rows, then random ranks of up to 3000 bits.
std::vector<mpz_class> ranks()
{
    std::vector<mpz_class> out;
    for (int rank = 0; rank < 2047; ++rank)
        out.emplace_back(rank);
    // Long runs of equal steps, which are set a word at a time.
    const mpz_class one = 1;
    out.push_back((one << 200) - 2); // 200 right steps: 201/1
    out.push_back((one << 300) - (one << 200) + (one << 100) - 2); // runs of 99 ones, 100 zeros, 100 ones
    out.push_back((one << 250) + (one << 130) - 1); // a one, runs of zeros around a run of 130 ones
    gmp_randclass random(gmp_randinit_default);
    random.seed(17);
    for (unsigned bits : {62u, 63u, 64u, 65u, 100u, 1000u, 3000u})
        for (int i = 0; i < 8; ++i)
            out.push_back(random.get_z_bits(bits));
    return out;
}

big::Fraction oracle(const mpz_class& rank, cw::Order order)
{
    const auto f = order == cw::Order::sb ? bigoracle::sbfraction(rank) : bigoracle::cwfraction(rank);
    return {f.nom, f.denom};
}

class BigTree : public ::testing::TestWithParam<cw::Order> { };

TEST_P(BigTree, IndexAndFractionConvertIntoEachOther)
{
    const auto order = GetParam();
    for (const auto& rank : ranks()) {
        const mpz_class index = rank + 1;
        const auto f = oracle(rank, order);
        ASSERT_EQ(text(big::index2fraction(index, order)), text(f)) << "rank " << rank;
        const auto back = big::fraction2index(f.nom, f.denom, big::depth(index), order);
        ASSERT_TRUE(back) << text(f);
        ASSERT_EQ(*back, index) << text(f);
    }
}

TEST_P(BigTree, AFractionBelowTheDepthLimitHasNoIndex)
{
    const auto order = GetParam();
    for (const char* rank : {"1", "5", "4611686018427387903", "9223372036854775806", "9223372036854775807"}) {
        const mpz_class index = mpz_class(rank) + 1;
        const auto f = oracle(mpz_class(rank), order);
        const auto depth = big::depth(index);
        EXPECT_TRUE(big::fraction2index(f.nom, f.denom, depth, order)) << rank;
        EXPECT_FALSE(big::fraction2index(f.nom, f.denom, depth - 1, order)) << rank;
    }
}

// Parent, children and successor are the nodes at index / 2, 2 * index,
// 2 * index + 1 and index + 1 of the order.
TEST_P(BigTree, NeighboursAreTheNodesAtTheirIndexes)
{
    const auto order = GetParam();
    for (const auto& rank : ranks()) {
        const mpz_class index = rank + 1;
        const auto near = big::neighbours(oracle(rank, order), order);
        EXPECT_EQ(text(near.leftchild), text(oracle(2 * index - 1, order))) << "rank " << rank;
        EXPECT_EQ(text(near.rightchild), text(oracle(2 * index, order))) << "rank " << rank;
        if (index == 1)
            EXPECT_FALSE(near.parent);
        else
            EXPECT_EQ(text(near.parent.value_or(big::Fraction {})), text(oracle(index / 2 - 1, order))) << rank;
    }
}

TEST(BigTreeSuccessor, TheNextRankInCalkinWilfOrderOnBothWidths)
{
    for (const auto& rank : ranks()) {
        const auto f = oracle(rank, cw::Order::cw);
        EXPECT_EQ(text(cw::successor(f)), text(oracle(rank + 1, cw::Order::cw))) << "rank " << rank;
        if (rank < 2000) {
            const cw::Fraction small {f.nom.get_ui(), f.denom.get_ui()};
            const auto next = oracle(rank + 1, cw::Order::cw);
            EXPECT_EQ(cw::successor(small), (cw::Fraction {next.nom.get_ui(), next.denom.get_ui()})) << rank;
        }
    }
}

TEST(BigTreePath, LettersDepthAndTheReversedPath)
{
    for (const auto& rank : ranks()) {
        const mpz_class index = rank + 1;
        std::string letters = bigoracle::path(rank);
        for (char& c : letters)
            c = c == '1' ? 'R' : 'L';
        // The path as a node's description writes it, in either order: the letters of its index there.
        for (const auto order : {cw::Order::cw, cw::Order::sb}) {
            const auto line = big::infotext(big::describe(oracle(rank, order), index, order));
            EXPECT_NE(line.find(", path " + (letters.empty() ? "-" : letters) + ","), std::string::npos) << line;
        }
        EXPECT_EQ(big::depth(index), bigoracle::path(rank).size());
        std::string reversed = bigoracle::path(rank);
        reversed.assign(reversed.rbegin(), reversed.rend());
        const mpz_class mirrored = bigoracle::rankofpath(reversed) + 1;
        EXPECT_EQ(big::reversepath(index), mirrored) << "rank " << rank;
        if (mpz_sizeinbase(index.get_mpz_t(), 2) <= 63) {
            EXPECT_EQ(cw::reversepath(index.get_ui()), mirrored.get_ui()) << "rank " << rank;
        }
    }
}

// A node's continued fraction as its description gives it: the runs of its
// path, which fold back into the fraction and add up to its depth plus one.
TEST(BigTreeContinuedFraction, TermsGiveTheFractionBack)
{
    struct Row {
        const char* fraction;
        std::vector<std::uint64_t> terms;
    };
    for (const auto& [fraction, terms] :
        std::vector<Row> {{"1/1", {1}}, {"3/5", {0, 1, 1, 2}}, {"8/5", {1, 1, 1, 2}}, {"63/1", {63}}, {"1/63", {0, 63}},
            {"355/113", {3, 7, 16}}, {"18446744073709551615/18446744073709551614", {1, 18446744073709551614u}}}) {
        const std::string s = fraction;
        const auto slash = s.find('/');
        const big::Fraction f {mpz_class(s.substr(0, slash)), mpz_class(s.substr(slash + 1))};
        EXPECT_EQ(big::describe(f, std::nullopt, cw::Order::cw).continuedfraction, terms) << fraction;
    }
    for (const auto& rank : ranks())
        for (const auto order : {cw::Order::cw, cw::Order::sb}) {
            const auto f = oracle(rank, order);
            const auto d = big::describe(f, rank + 1, order);
            EXPECT_EQ(big::lift(d.depth), big::depth(rank + 1)) << text(f);
            mpz_class sum = 0;
            for (const auto t : d.continuedfraction)
                sum += big::lift(t);
            EXPECT_EQ(sum, big::depth(rank + 1) + 1) << text(f);
            big::Fraction back {big::lift(d.continuedfraction.back()), 1};
            for (auto t = d.continuedfraction.rbegin() + 1; t != d.continuedfraction.rend(); ++t)
                back = {big::lift(*t) * back.nom + back.denom, back.nom};
            EXPECT_EQ(text(back), text(f));
        }
}

INSTANTIATE_TEST_SUITE_P(BothOrders, BigTree, ::testing::Values(cw::Order::cw, cw::Order::sb),
    [](const ::testing::TestParamInfo<cw::Order>& info) { return info.param == cw::Order::sb ? "sb" : "cw"; });

} // namespace
