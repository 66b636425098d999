// What each shortcut of cwrank --simplest on big decimals gains, against the
// longer way it replaces, in one run on random decimals of 10^4 to 10^5
// digits, the fastest of a few tries each, and that both ways agree:
//  read    the ends x -+ half a unit reduced by counting twos and fives,
//          against GMP's greatest common divisors (mpq_class);
//  flint   FLINT's search on the typed ends, against the closed interval
//          that leaves the high end out (the way only an answer at that end
//          still takes);
//  answer  the fraction and its rank from one pass over its terms, against
//          the fraction with its terms and depth kept (the --info way).
// Usage: simplest_steps [tries]
#include "bigtree.h"
#include "simplest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace big = cw::big;

namespace {

constexpr std::uint64_t depthlimit = 100'000'000;

template <typename Work> double fastest(int tries, Work work)
{
    double best = 1e9;
    for (int i = 0; i < tries; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

big::Fraction fraction(const mpq_class& q)
{
    return {q.get_num(), q.get_den()};
}

// The ends as the longer way reads them: exact -+ half, each reduced by GMP.
big::Interval bygcd(const std::string& digits, unsigned long places)
{
    big::Int unit;
    mpz_ui_pow_ui(unit.get_mpz_t(), 10, places);
    mpq_class exact(big::Int(digits, 10), unit);
    exact.canonicalize();
    mpq_class half(big::Int(1), 2 * unit);
    half.canonicalize();
    return {fraction(exact - half), fraction(exact + half), true};
}

big::Interval closedend(const big::Interval& within)
{
    mpq_class hi(within.hi.nom, within.hi.denom);
    hi -= mpq_class(big::Int(1), big::Int(2 * within.lo.denom * within.hi.denom));
    return {within.lo, fraction(hi)};
}

void row(const char* step, unsigned long digits, double longer, double shorter)
{
    std::printf("%-7s %8lu %12.5f %12.5f %7.2f\n", step, digits, longer, shorter, longer / shorter);
}

} // namespace

int main(int argc, char** argv)
{
    const int tries = argc > 1 ? std::atoi(argv[1]) : 5;
    std::mt19937_64 random(2718);
    std::printf("%-7s %8s %12s %12s %7s\n", "step", "digits", "longer_s", "shortcut_s", "gain");
    bool agree = true;
    for (const unsigned long digits : {10'000UL, 30'000UL, 100'000UL}) {
        std::string places;
        for (unsigned long i = 0; i + 1 < digits; ++i)
            places += static_cast<char>('0' + random() % 10);
        places += static_cast<char>('1' + random() % 9);
        const std::string typed = "0." + places;

        big::Interval read, gcdread;
        const double shortread = fastest(tries, [&] { read = *big::readinterval(typed, 42'000'000).interval; });
        const double gcdtime = fastest(tries, [&] { gcdread = bygcd(places, digits); });
        agree = agree && read == gcdread;
        row("read", digits, gcdtime, shortread);

        const big::Interval closed = closedend(read);
        big::Fraction quick, slow;
        const double quicktime = fastest(tries, [&] { quick = big::simplestfraction(read); });
        const double slowtime = fastest(tries, [&] { slow = big::simplestfraction(closed); });
        agree = agree && quick == slow;
        row("flint", digits, slowtime, quicktime);

        std::optional<big::Int> rank, keptrank;
        const double passtime = fastest(tries, [&] {
            const big::Fraction f = big::simplestfraction(read);
            rank = big::fraction2index(f.nom, f.denom, depthlimit, cw::Order::cw);
        });
        const double kepttime = fastest(tries, [&] {
            const big::Simplest s = big::simplest(read);
            keptrank = big::terms2index(s.continuedfraction, depthlimit, cw::Order::cw);
        });
        agree = agree && rank == keptrank;
        row("answer", digits, kepttime, passtime);
    }
    std::printf(agree ? "both ways agree at every size\n" : "THE WAYS DISAGREE\n");
    return agree ? 0 : 1;
}
