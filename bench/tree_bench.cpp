// Conversion speed over inputs of every depth, and over random deep ones.
#include "batch.h"
#include "tree.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr std::size_t samples = 4096; // a power of two, indexed by a mask

// Random ranks whose index has its leading bit at one of the given depths.
std::vector<cw::Rank> ranks(int lowdepth, int highdepth)
{
    // The seed depends on the depths alone, so equal arguments give equal ranks: every call with
    // 61 and 62 seeds with 6162, and the single and batch forms convert the same inputs.
    std::mt19937_64 random(lowdepth * 100 + highdepth);
    std::uniform_int_distribution<int> depth(lowdepth, highdepth);
    std::vector<cw::Rank> out;
    for (std::size_t i = 0; i < samples; ++i) {
        // The index is one more than the rank. Depth 3 gives low = 8, an index from 8 to 15 and so
        // a rank from 7 to 14; depth 0 leaves only rank 0. At depth 62 the upper bound is 2^63 -
        // 1, which still fits the unsigned type.
        const std::uint64_t low = std::uint64_t {1} << depth(random);
        out.push_back(
            static_cast<cw::Rank>(std::uniform_int_distribution<std::uint64_t>(low, 2 * low - 1)(random) - 1));
    }
    return out;
}

// Converting ranks back gives fractions of the same known depth, which drawing two terms at random
// would not.
std::vector<cw::Fraction> fractions(const std::vector<cw::Rank>& rs)
{
    std::vector<cw::Fraction> out;
    for (const auto r : rs)
        out.push_back(cw::rank2fraction(r));
    return out;
}

void rank2fraction(benchmark::State& state, const std::vector<cw::Rank>& input)
{
    // The counter runs on past the end of the input and the mask wraps it, 4096 to 0, so the input
    // must hold exactly samples entries.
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

// Steps of 2 visit even depths only; the extra 61 adds an odd one next to the deepest.
BENCHMARK(BM_rank2fraction_depth)->DenseRange(0, 62, 2)->Arg(61);
BENCHMARK(BM_fraction2rank_depth)->DenseRange(0, 62, 2)->Arg(61);
BENCHMARK(BM_rank2fraction_random_deep);
BENCHMARK(BM_fraction2rank_random_deep);

namespace {

// The batch forms over the random deep inputs, on every instruction set this
// machine has (the argument is the Isa).
void BM_rank2fraction_batch_random_deep(benchmark::State& state)
{
    const auto isa = static_cast<cw::Isa>(state.range(0));
    const auto input = ranks(61, 62);
    // Allocated once before the loop, so the timing covers the conversion and not the memory.
    std::vector<cw::Term> nom(samples);
    std::vector<cw::Term> denom(samples);
    for (auto _ : state) {
        cw::rank2fraction_batch(input.data(), nom.data(), denom.data(), samples, isa);
        benchmark::DoNotOptimize(nom.data());
        benchmark::DoNotOptimize(denom.data());
    }
    // One iteration converts the whole array, so the rate counts 4096 items for each.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * samples));
}

void BM_fraction2rank_batch_random_deep(benchmark::State& state)
{
    const auto isa = static_cast<cw::Isa>(state.range(0));
    const auto input = fractions(ranks(61, 62));
    // The batch form reads numerators and denominators from separate arrays, so the pairs are
    // split before timing starts.
    std::vector<cw::Term> nom;
    std::vector<cw::Term> denom;
    for (const auto& f : input) {
        nom.push_back(f.nom);
        denom.push_back(f.denom);
    }
    std::vector<cw::Rank> out(samples);
    for (auto _ : state) {
        cw::fraction2rank_batch(nom.data(), denom.data(), out.data(), samples, isa);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * samples));
}

// Adds one run for each instruction set found at start-up, passed as an integer that the
// benchmarks cast back to cw::Isa.
void isas(benchmark::internal::Benchmark* b)
{
    for (const auto isa : cw::supportedisas())
        b->Arg(static_cast<int>(isa));
}

} // namespace

BENCHMARK(BM_rank2fraction_batch_random_deep)->Apply(isas);
BENCHMARK(BM_fraction2rank_batch_random_deep)->Apply(isas);
