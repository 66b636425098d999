// What each accelerated step of cwrank's fast path gains: the whole run of
// cwrank's default mode over an items file (bench/make_items), on the
// machine's best instruction set, side by side with the same run where one
// step takes its portable twin, in turn, the fastest of each kept. A step
// whose vectors gain less than 5% of the run's time has not earned its lines.
// Each variant's median is given beside its fastest. Given a variant's
// number (its row, from 0) it runs only that one, RUNS times, for counting
// its instructions (valgrind --tool=callgrind, which runs the AVX2 table).
// Usage: cwrank_steps ITEMS-FILE [RUNS [VARIANT]]
#include "itemwriter.h"
#include "linepipeline.h"
#include "linereader.h"
#include "steps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

double seconds(const std::string& input, const cli::Steps& steps)
{
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    std::FILE* out = std::fopen("/dev/null", "w");
    std::setvbuf(out, nullptr, _IONBF, 0);
    const auto start = std::chrono::steady_clock::now();
    {
        cli::ItemWriter writer(cli::Mode {}, out, stderr, steps);
        cli::readlines(in, writer, 1 << 16, cli::LinePipeline::cores());
        writer.finish();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::fclose(in);
    std::fclose(out);
    return took.count();
}

struct Variant {
    const char* step;
    cli::Steps steps;
    std::vector<double> times;
    double best() const { return *std::min_element(times.begin(), times.end()); }
    double median()
    {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

// Every step on one instruction set, then each step in turn on its portable
// twin, then every step portable.
std::vector<Variant> variantsof(cw::Isa isa)
{
    const cli::Steps all = cli::Steps::all(isa);
    std::vector<Variant> variants {{"all vectors", all, {}}};
    const auto without = [&](const char* step, cw::Isa cli::Steps::*field) {
        cli::Steps s = all;
        s.*field = cw::Isa::portable;
        variants.push_back({step, s, {}});
    };
    without("scan: lines and slashes (linemarks_x86)", &cli::Steps::scan);
    without("runs: digits read (numberruns_x86)", &cli::Steps::runs);
    without("convert: batch kernels (batch_x86)", &cli::Steps::convert);
    without("digits: results as text (numberwrite_x86)", &cli::Steps::digits);
    variants.push_back({"all portable", cli::Steps::all(cw::Isa::portable), {}});
    return variants;
}

// One variant alone, runs times.
void only(const std::string& input, cw::Isa isa, int runs, std::size_t variant)
{
    const Variant v = variantsof(isa).at(variant);
    for (int run = 0; run < runs; ++run)
        seconds(input, v.steps);
    std::printf("%s, %d runs\n", v.step, runs);
}

// The table of one instruction set, each variant timed runs times.
void table(const std::string& input, cw::Isa isa, int runs)
{
    std::vector<Variant> variants = variantsof(isa);
    // In turns, so that the machine's load falls on all alike, in a new
    // order each turn, so that no variant always follows the same one; noise
    // only ever adds time.
    std::vector<std::size_t> order(variants.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::mt19937 random(34);
    for (int run = 0; run < runs; ++run) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order)
            variants[i].times.push_back(seconds(input, variants[i].steps));
    }
    const double base = variants.front().best();
    const double basemedian = variants.front().median();
    std::printf("%s, fastest of %d runs, %zu bytes, %u threads\n", isa == cw::Isa::avx512 ? "AVX-512" : "AVX2", runs,
        input.size(), cli::LinePipeline::cores());
    // A step's gain: the time its portable twin adds, as a share of the
    // run's time with every step's vectors.
    std::printf("%-44s %10s %8s %10s %8s\n", "step given its portable twin", "fastest", "gain", "median", "gain");
    for (auto& v : variants)
        std::printf("%-44s %7.1f ms %7.1f%% %7.1f ms %7.1f%%\n", v.step, v.best() * 1e3, (v.best() - base) / base * 100,
            v.median() * 1e3, (v.median() - basemedian) / basemedian * 100);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: cwrank_steps ITEMS-FILE [RUNS [VARIANT]]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string input {std::istreambuf_iterator<char>(file), {}};
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    for (const cw::Isa isa : cw::supportedisas())
        if (isa != cw::Isa::portable && argc > 3)
            only(input, isa, runs, std::strtoul(argv[3], nullptr, 10));
        else if (isa != cw::Isa::portable)
            table(input, isa, runs);
}
