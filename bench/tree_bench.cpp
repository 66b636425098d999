// Conversion speed over inputs of every depth, and over random deep ones.
#include "tree.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr std::size_t samples = 4096; // a power of two, indexed by a mask

// Random ranks whose index has its leading bit at one of the given depths.
std::vector<cw::Rank> ranks(int lowdepth, int highdepth)
{
    std::mt19937_64 random(lowdepth * 100 + highdepth);
    std::uniform_int_distribution<int> depth(lowdepth, highdepth);
    std::vector<cw::Rank> out;
    for (std::size_t i = 0; i < samples; ++i) {
        const std::uint64_t low = std::uint64_t {1} << depth(random);
        out.push_back(
            static_cast<cw::Rank>(std::uniform_int_distribution<std::uint64_t>(low, 2 * low - 1)(random) - 1));
    }
    return out;
}

std::vector<cw::Fraction> fractions(const std::vector<cw::Rank>& rs)
{
    std::vector<cw::Fraction> out;
    for (const auto r : rs)
        out.push_back(cw::rank2fraction(r));
    return out;
}

void rank2fraction(benchmark::State& state, const std::vector<cw::Rank>& input)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cw::rank2fraction(input[i++ & (samples - 1)]));
    }
}

void fraction2rank(benchmark::State& state, const std::vector<cw::Fraction>& input)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const auto f = input[i++ & (samples - 1)];
        benchmark::DoNotOptimize(cw::fraction2rank(f.nom, f.denom));
    }
}

void BM_rank2fraction_depth(benchmark::State& state)
{
    const auto d = static_cast<int>(state.range(0));
    rank2fraction(state, ranks(d, d));
}

void BM_fraction2rank_depth(benchmark::State& state)
{
    const auto d = static_cast<int>(state.range(0));
    fraction2rank(state, fractions(ranks(d, d)));
}

void BM_rank2fraction_random_deep(benchmark::State& state)
{
    rank2fraction(state, ranks(61, 62));
}

void BM_fraction2rank_random_deep(benchmark::State& state)
{
    fraction2rank(state, fractions(ranks(61, 62)));
}

} // namespace

BENCHMARK(BM_rank2fraction_depth)->DenseRange(0, 62, 2)->Arg(61);
BENCHMARK(BM_fraction2rank_depth)->DenseRange(0, 62, 2)->Arg(61);
BENCHMARK(BM_rank2fraction_random_deep);
BENCHMARK(BM_fraction2rank_random_deep);
