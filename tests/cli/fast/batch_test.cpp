// The batch conversions on every instruction set this machine has, against
// the single calls: random input of every depth, the refusals, odd counts.
#include "batch.h"
#include "isaname.h"
#include "tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ranks of every depth, the extremes included, in a shuffled order.
std::vector<cw::Rank> ranks()
{
    std::mt19937_64 random(13);
    std::vector<cw::Rank> out {0, 1, 2, cw::maxrank, cw::maxrank - 1, 4611686018427387903};
    for (int depth = 0; depth <= cw::maxdepth; ++depth) {
        const std::uint64_t low = std::uint64_t {1} << depth;
        for (int i = 0; i < 40; ++i)
            out.push_back(static_cast<cw::Rank>(low + random() % low - 1));
    }
    std::shuffle(out.begin(), out.end(), random);
    return out;
}

// Every count up to two of the widest groups (48) and a few past them, so that
// the items past the last whole group, one by one or in a group of their own,
// are answered in every number; and all of them.
std::vector<std::size_t> counts(std::size_t all)
{
    std::vector<std::size_t> out;
    for (std::size_t count = 1; count <= 100; ++count)
        out.push_back(count);
    out.push_back(all);
    return out;
}

class Batch : public OnEveryIsa { };

TEST_P(Batch, Rank2fractionAgreesWithTheSingleCall)
{
    const auto input = ranks();
    for (const std::size_t count : counts(input.size())) {
        std::vector<cw::Term> nom(count);
        std::vector<cw::Term> denom(count);
        cw::rank2fraction_batch(input.data(), nom.data(), denom.data(), count, GetParam());
        for (std::size_t i = 0; i < count; ++i) {
            const auto f = cw::rank2fraction(input[i]);
            ASSERT_EQ(nom[i], f.nom) << "rank " << input[i];
            ASSERT_EQ(denom[i], f.denom) << "rank " << input[i];
        }
    }
}

TEST_P(Batch, Fraction2rankAgreesWithTheSingleCall)
{
    std::vector<cw::Term> nom;
    std::vector<cw::Term> denom;
    const auto add = [&](cw::Term n, cw::Term d) {
        nom.push_back(n);
        denom.push_back(d);
    };
    // First, runs of fractions of one term over 64 times the other, whose
    // whole groups need no walk, and among them, in some groups only, one
    // of a rank at depth 62 or a term just 64 times the other's.
    for (cw::Term n = 450; n < 450 + 4 * 48; ++n)
        add(n % 5 == 0 ? 7 * n : n, 7); // with a common factor too
    for (cw::Term d = 1; d <= 2 * 48; ++d)
        add(d, 64 * d + 64);
    const std::pair<cw::Term, cw::Term> among[] = {{63, 1}, {1, 63}, {64, 1}, {1, 64}, {640, 10}, {649, 10}};
    for (std::size_t k = 0; k < std::size(among); ++k) {
        nom[60 + 50 * k] = among[k].first;
        denom[60 + 50 * k] = among[k].second;
    }
    for (const auto rank : ranks()) {
        const auto f = cw::rank2fraction(rank);
        add(f.nom, f.denom);
        add(f.nom * 3, f.denom * 3); // a common factor
        add(f.nom + f.denom, f.denom); // one level deeper: refused at depth 62
        add(f.nom, f.denom + f.nom);
    }
    constexpr cw::Term top = std::numeric_limits<cw::Term>::max();
    for (const auto& [n, d] : std::vector<std::pair<cw::Term, cw::Term>> {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2},
             {5, 0}, {0, 5}, {64, 1}, {1, 64}, {63, 64}, {64, 63}, {top, 1}, {1, top}, {top, top}, {top, top - 1},
             {std::uint64_t {1} << 63, 3}, {3, std::uint64_t {1} << 63}})
        add(n, d);
    std::mt19937_64 random(14);
    for (int i = 0; i < 3000; ++i)
        add(random() >> (random() % 64), random() >> (random() % 64));
    for (const std::size_t count : counts(nom.size())) {
        std::vector<cw::Rank> out(count);
        cw::fraction2rank_batch(nom.data(), denom.data(), out.data(), count, GetParam());
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(out[i], cw::fraction2rank(nom[i], denom[i]).value_or(cw::norank)) << nom[i] << "/" << denom[i];
    }
}

// cwrank leaves every norank to the single check, which words the refusal; a
// rank for a fraction with a common factor would be printed as if it were one.
TEST_P(Batch, AFractionWithACommonFactorHasNoRank)
{
    std::vector<cw::Term> nom;
    std::vector<cw::Term> denom;
    std::mt19937_64 random(15);
    for (const auto& [n, d] : std::vector<std::pair<cw::Term, cw::Term>> {{2, 2}, {4, 6}, {6, 4}, {63, 63}, {126, 2},
             {2, 126}, {std::uint64_t {1} << 62, std::uint64_t {1} << 62}}) {
        nom.push_back(n);
        denom.push_back(d);
    }
    for (int i = 0; i < 2000; ++i) {
        const auto f = cw::rank2fraction(static_cast<cw::Rank>(random() % 100000000));
        const cw::Term factor = 2 + random() % 1000;
        nom.push_back(f.nom * factor);
        denom.push_back(f.denom * factor);
    }
    std::vector<cw::Rank> out(nom.size());
    cw::fraction2rank_batch(nom.data(), denom.data(), out.data(), nom.size(), GetParam());
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], cw::norank) << nom[i] << "/" << denom[i];
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, Batch, ::testing::ValuesIn(everyisa), isatestname);

// The choice at run time against what the processor reports of itself: a
// machine with AVX-512 (F, CD, BW and DQ) that ran the portable or the AVX2
// forms, or one without it that was handed them, would fail here.
TEST(BatchIsas, TheBestIsWhatTheProcessorReports)
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line) && line.rfind("flags", 0) != 0) { }
    if (line.empty())
        GTEST_SKIP() << "no /proc/cpuinfo flags to compare with";
    std::istringstream words(line.substr(line.find(':') + 1));
    const std::set<std::string> flags {std::istream_iterator<std::string>(words), {}};
    const auto has = [&](const char* flag) { return flags.contains(flag); };
    const cw::Isa expected = has("avx512f") && has("avx512cd") && has("avx512bw") && has("avx512dq") ? cw::Isa::avx512
        : has("avx2")                                                                                ? cw::Isa::avx2
                      : cw::Isa::portable;
    EXPECT_EQ(isaname(cw::bestisa()), isaname(expected));
    const auto isas = cw::supportedisas();
    EXPECT_EQ(isas.size(), static_cast<std::size_t>(expected) + 1);
}

} // namespace
