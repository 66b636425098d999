// The cost of F_N's positions at one N: building the sequence (the Mertens
// table and |F_N|; the median of three), a rank, and a term from its rank
// (medians of five), with the term's time in ranks' time. Times are the process's
// processor time, which a machine shared with other work disturbs less than
// the clock on the wall. One line of figures, for farey_bench.sh to set side
// by side over N and to measure the memory of.
// Usage: farey_bench N
#include "farey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

namespace {

double now()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double seconds(double since)
{
    return now() - since;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const std::uint64_t n = std::strtoull(argv[1], nullptr, 10);
    std::vector<double> builds;
    for (int i = 0; i < 2; ++i) {
        const double start = now();
        const cw::farey::Sequence again(n);
        builds.push_back(seconds(start));
    }
    double start = now();
    const cw::farey::Sequence f(n);
    builds.push_back(seconds(start));
    const double build = median(builds);
    std::mt19937_64 random(n);
    std::vector<double> ranks, terms;
    volatile unsigned sink = 0;
    for (int i = 0; i < 5; ++i) {
        const std::uint64_t q = std::uniform_int_distribution<std::uint64_t>(n / 2, n)(random);
        std::uint64_t p = std::uniform_int_distribution<std::uint64_t>(1, q - 1)(random);
        while (cw::gcd(p, q) != 1)
            ++p;
        start = now();
        const auto rank = f.rank({p, q});
        ranks.push_back(seconds(start));
        start = now();
        sink = sink + static_cast<unsigned>(f.term(rank + 1)->denom);
        terms.push_back(seconds(start));
    }
    std::printf("%llu %.4f %.6f %.4f %.1f %s\n", static_cast<unsigned long long>(n), build, median(ranks),
        median(terms), median(terms) / median(ranks), cw::farey::digits(f.size()).c_str());
    return sink == 0 ? 1 : 0;
}
