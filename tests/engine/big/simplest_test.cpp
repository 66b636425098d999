// A number's simplest fraction against a brute-force search over
// denominators, for random decimals, random intervals and numbers of a
// thousand digits; how a typed number is read as an interval; the descent.
#include "bigoracle.h"
#include "englishreasons.h"
#include "exactnumber.h"
#include "simplest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace big = cw::big;

constexpr std::size_t maxdigits = 5000;

std::string text(const big::Fraction& f)
{
    return f.nom.get_str() + "/" + f.denom.get_str();
}

big::Interval interval(std::string_view typed)
{
    const auto read = big::readinterval(typed, maxdigits);
    EXPECT_TRUE(read.interval) << typed << ": " << big::english(read.reason);
    return read.interval.value_or(big::Interval {{1, 1}, {1, 1}});
}

std::uint64_t word(const big::Int& n)
{
    EXPECT_LE(mpz_sizeinbase(n.get_mpz_t(), 2), 62U);
    return n.get_ui();
}

// The smallest q with ceil(lo*q) <= floor(hi*q), with p = ceil(lo*q): each
// q's quotients carried from the last one's by adding a remainder.
big::Fraction bruteforce(const big::Interval& within)
{
    const std::uint64_t a = word(within.lo.nom), b = word(within.lo.denom);
    const std::uint64_t c = word(within.hi.nom), d = word(within.hi.denom);
    std::uint64_t low = 0, lowrest = 0, high = 0, highrest = 0; // floor(a*q/b), a*q mod b; the same for hi
    for (std::uint64_t q = 1;; ++q) {
        low += a / b;
        lowrest += a % b;
        if (lowrest >= b) {
            lowrest -= b;
            ++low;
        }
        high += c / d;
        highrest += c % d;
        if (highrest >= d) {
            highrest -= d;
            ++high;
        }
        const std::uint64_t up = low + (lowrest != 0 ? 1 : 0);
        // [lo, hi) leaves out hi itself: a p with p/q below it.
        if (up + (within.openhigh && highrest == 0 ? 1 : 0) <= high)
            return {big::lift(up), big::lift(q)};
    }
}

// The fraction, its continued fraction and its depth agree with one another.
void expectconsistent(const big::Simplest& s)
{
    const std::vector<big::Int> terms = bigoracle::continuedfraction(s.fraction.nom, s.fraction.denom);
    EXPECT_EQ(s.continuedfraction, terms) << text(s.fraction);
    big::Int sum = -1;
    for (const auto& t : terms)
        sum += t;
    EXPECT_EQ(s.depth, sum) << text(s.fraction);
}

TEST(Simplest, WorkedValues)
{
    const std::pair<const char*, const char*> rows[] = {
        {"0.1667", "1/6"},
        {"0.17", "1/6"},
        {"0.3333", "1/3"},
        {"3.14159", "355/113"},
        {"3.1416", "355/113"},
        {"2.718", "106/39"},
        {"1.414", "41/29"},
        {"0.618", "21/34"},
        {"0.1", "1/7"},
        {"0.125", "1/8"},
        {"71.47058824", "1215/17"},
        {"3", "3/1"},
        {"0.5", "1/2"},
        {"1", "1/1"},
        {"355/113", "355/113"},
        {"6/4", "3/2"},
        {"1/3..1/2", "1/2"},
        {"0.3..0.4", "1/3"},
        {"1.5e-3", "1/646"},
        {"3e2", "250/1"},
        // As people round, 1/4 is 0.3 and 1/40 0.03: not in what 0.2 and
        // 0.02 stand for; an interval typed keeps both ends.
        {"0.2", "1/5"},
        {"0.02", "1/41"},
        {"2.5", "5/2"},
        {"0.25", "1/4"},
        {"0.7", "2/3"},
        {"1/5..1/4", "1/4"},
        {"0.15..0.25", "1/4"},
    };
    for (const auto& [typed, expected] : rows) {
        SCOPED_TRACE(typed);
        const auto within = interval(typed);
        const auto s = big::simplest(within);
        EXPECT_EQ(text(s.fraction), expected);
        EXPECT_EQ(text(bruteforce(within)), expected);
        expectconsistent(s);
    }
}

TEST(ReadInterval, ATypedNumberStandsForEveryNumberThatRoundsToIt)
{
    const std::pair<const char*, std::pair<const char*, const char*>> rows[] = {
        {"0.1667", {"3333/20000", "667/4000"}},
        {"3", {"5/2", "7/2"}},
        {"1.5e-3", {"29/20000", "31/20000"}},
        {"15E-4", {"29/20000", "31/20000"}},
        {"3e2", {"250/1", "350/1"}},
        {"0.10", {"19/200", "21/200"}}, // a trailing zero is a digit typed
        {".5", {"9/20", "11/20"}},
        {"2.", {"3/2", "5/2"}},
        {" 007 ", {"13/2", "15/2"}},
        {"355/113", {"355/113", "355/113"}},
        {"6/4", {"3/2", "3/2"}},
        {"0.25..1/3", {"1/4", "1/3"}},
        {"2..2", {"2/1", "2/1"}},
        {" 1.5 .. 7 ", {"3/2", "7/1"}},
    };
    for (const auto& [typed, ends] : rows) {
        SCOPED_TRACE(typed);
        const auto within = interval(typed);
        EXPECT_EQ(text(within.lo), ends.first);
        EXPECT_EQ(text(within.hi), ends.second);
        // Only a number typed with its digits stands for a half-open interval.
        const std::string_view t = typed;
        EXPECT_EQ(within.openhigh, t.find("..") == t.npos && t.find('/') == t.npos);
    }
}

// Decimals whose digits hold more twos and fives than their places, as many,
// or none: each end as GMP's own reduction of the exact x -+ half a unit
// gives it, and the number itself as readexact reads it.
TEST(ReadInterval, EndsInLowestTermsWhateverTwosAndFivesTheDigitsHold)
{
    const char* const rows[] = {"0.62", "0.625", "1.5625", "0.000244140625", "0.00048828125", "0.5000", "12.5",
        "0.03125", "0.2", "0.12", "7.75", "0.9999", "1.0000000000000000000000000005", "0.1234567890123456789"};
    for (const std::string typed : rows) {
        SCOPED_TRACE(typed);
        const auto point = typed.find('.');
        const auto places = static_cast<unsigned long>(typed.size() - point - 1);
        big::Int unit;
        mpz_ui_pow_ui(unit.get_mpz_t(), 10, places);
        mpq_class exact(big::Int(typed.substr(0, point) + typed.substr(point + 1), 10), unit);
        exact.canonicalize();
        mpq_class half(big::Int(1), 2 * unit);
        half.canonicalize();
        const mpq_class lo = exact - half, hi = exact + half;
        const auto within = interval(typed);
        EXPECT_EQ(text(within.lo), text({lo.get_num(), lo.get_den()}));
        EXPECT_EQ(text(within.hi), text({hi.get_num(), hi.get_den()}));
        const auto value = big::readexact(typed, maxdigits).value;
        ASSERT_TRUE(value);
        EXPECT_EQ(text(*value), text({exact.get_num(), exact.get_den()}));
    }
}

TEST(ReadInterval, RefusesWithReadexactsReasons)
{
    struct Row {
        const char* typed;
        big::Why reason;
    };
    using big::Why;
    const Row rows[] = {
        {"", Why::empty},
        {"0", Why::zero},
        {"0.000", Why::zero},
        {"-0.5", Why::negativesign},
        {"abc", Why::notanumber},
        {"1/0", Why::zerodenominator},
        {"1/2/3", Why::twoslashes},
        {"1e5000", Why::toomanydigits},
        {"1e-5000", Why::toomanydigits},
        {"0.5..0.25", Why::endsreversed},
        {"1..2..3", Why::twointervals},
        {"1...2", Why::twointervals},
        {"..2", Why::empty},
        {"1..", Why::empty},
        {"0..1", Why::zero},
        {"1..x", Why::notanumber},
        {"1..1e9999", Why::toomanydigits},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const auto read = big::readinterval(row.typed, maxdigits);
        EXPECT_FALSE(read.interval);
        EXPECT_EQ(read.reason.code, row.reason);
        // The limit a number's size went beyond, the only reason here with a number.
        const std::uint64_t limit = row.reason == Why::toomanydigits ? maxdigits : 0;
        EXPECT_EQ(std::get<std::uint64_t>(read.reason.numbers[0]), limit);
    }
}

// A decimal of the given number of places, its whole part often 0 and
// otherwise up to 999; never zero.
std::string randomdecimal(std::mt19937_64& random, int places)
{
    std::string digits;
    while (digits.empty() || digits.find_first_not_of("0.") == std::string::npos) {
        digits = random() % 2 == 0 ? "0" : std::to_string(random() % 1000);
        digits += '.';
        for (int i = 0; i < places; ++i)
            digits += static_cast<char>('0' + random() % 10);
    }
    return digits;
}

// As a user types them, with 1 to 12 places, each the scan's answer.
TEST(Simplest, RandomDecimalsAgainstTheBruteForce)
{
    std::mt19937_64 random(36);
    constexpr int each = 8334; // a place count: 100,008 decimals in all
    for (int places = 1; places <= 12; ++places) {
        for (int i = 0; i < each; ++i) {
            const std::string typed = randomdecimal(random, places);
            SCOPED_TRACE(typed);
            const auto within = interval(typed);
            const auto s = big::simplest(within);
            ASSERT_EQ(text(s.fraction), text(bruteforce(within)));
            expectconsistent(s);
        }
    }
}

// Intervals between two random fractions and between two random decimals:
// wide, narrow and of a single point.
TEST(Simplest, RandomIntervalsAgainstTheBruteForce)
{
    std::mt19937_64 random(113);
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t scale = std::uint64_t {1} << (random() % 20);
        const auto end
            = [&] { return std::to_string(1 + random() % (scale * 3)) + "/" + std::to_string(1 + random() % scale); };
        std::string from = end(), to = i % 10 == 0 ? from : end();
        if (i % 3 == 0) {
            from = randomdecimal(random, 1 + i % 12);
            to = randomdecimal(random, 1 + i % 12);
        }
        auto read = big::readinterval(from + ".." + to, maxdigits);
        if (!read.interval)
            read = big::readinterval(to + ".." + from, maxdigits);
        SCOPED_TRACE(from + " " + to);
        ASSERT_TRUE(read.interval) << big::english(read.reason);
        const auto s = big::simplest(*read.interval);
        ASSERT_EQ(text(s.fraction), text(bruteforce(*read.interval)));
        expectconsistent(s);
    }
}

// p/q with q of fewer than half of n digits, rounded to n places: no other
// fraction with a denominator up to q lies within 10^-n of it, so the
// answer is p/q itself.
TEST(Simplest, NumbersOfAHundredAndAThousandDigitsAnsweredExactly)
{
    gmp_randclass random(gmp_randinit_default);
    random.seed(1215);
    for (const unsigned long places : {100UL, 1000UL}) {
        for (int i = 0; i < 20; ++i) {
            big::Int power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, places / 2 - 1);
            const big::Int q = random.get_z_range(power - 1) + 1;
            const big::Int p = random.get_z_range(5 * q) + 1;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
            const big::Int rounded = (2 * p * power + q) / (2 * q); // p/q * 10^places, to the nearest
            // rounded's digits with a point before the last places of them
            const big::Int whole = rounded / power;
            const std::string decimals = big::Int(rounded - whole * power + power).get_str().substr(1);
            const std::string digits = whole.get_str() + "." + decimals;
            SCOPED_TRACE(digits);
            const big::Int factor = gcd(p, q);
            const auto s = big::simplest(interval(digits));
            EXPECT_EQ(text(s.fraction), text({p / factor, q / factor}));
            expectconsistent(s);
        }
    }
}

// A run of a trillion steps costs one division, as do the runs of a
// thousand-digit number.
TEST(Simplest, LongRunsAtOnce)
{
    const auto s = big::simplest(interval("1000000000000"));
    EXPECT_EQ(text(s.fraction), "1000000000000/1");
    EXPECT_EQ(s.depth, big::Int("999999999999"));
    const auto small = big::simplest(interval("1e-999"));
    EXPECT_EQ(small.fraction.denom.get_str(), std::string(998, '6') + "7");
    EXPECT_EQ(small.depth, small.fraction.denom - 1);
}

TEST(Descent, StepsNarrowTheBoundsToTheSimplestFraction)
{
    for (const char* typed : {"0.1667", "3.14159", "71.47058824", "1", "2.5..2.75", "1/3", "0.0005", "17"}) {
        SCOPED_TRACE(typed);
        const auto within = interval(typed);
        const auto found = big::simplest(within);
        const auto steps = big::descent(within, 5000);
        ASSERT_EQ(big::Int(steps.size()), found.depth + 1);
        big::Fraction left {0, 1}, right {1, 0};
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const auto& step = steps[k];
            SCOPED_TRACE(text(step.node));
            EXPECT_EQ(text(step.left), text(left));
            EXPECT_EQ(text(step.right), text(right));
            EXPECT_EQ(text(step.node), text({left.nom + right.nom, left.denom + right.denom}));
            const bool below = step.node.nom * within.lo.denom < within.lo.nom * step.node.denom;
            const bool above = step.node.nom * within.hi.denom > within.hi.nom * step.node.denom;
            EXPECT_EQ(below || above, k + 1 < steps.size()) << "only the last node lies inside";
            (below ? left : right) = step.node;
        }
        EXPECT_EQ(text(steps.back().node), text(found.fraction));
    }
}

TEST(Descent, StopsAfterMaxsteps)
{
    const auto within = interval("1000000000000");
    const auto steps = big::descent(within, 4);
    ASSERT_EQ(steps.size(), 4U);
    EXPECT_EQ(text(steps[3].node), "4/1");
    EXPECT_EQ(text(steps[3].left), "3/1");
    EXPECT_EQ(text(steps[3].right), "1/0");
    EXPECT_TRUE(big::descent(within, 0).empty());
    const auto all = big::descent(interval("0.1667"), 1000);
    const auto first = big::descent(interval("0.1667"), 3);
    ASSERT_EQ(first.size(), 3U);
    for (std::size_t k = 0; k < first.size(); ++k)
        EXPECT_EQ(text(first[k].node), text(all[k].node));
}

} // namespace
