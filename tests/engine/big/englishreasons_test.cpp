/*
 * Holds the English sentence for each refusal code against a table, and checks through a set of
 * the codes met that the table leaves none out. A row pairs a reason, made of a code, its numbers
 * and a hint, with the full sentence expected, and one loop turns each reason into words and
 * compares. A second test covers the form of the call that writes into a string the caller already
 * has.
 */
#include "englishreasons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

namespace big = cw::big;
using big::Hint;
using big::Why;

struct Row {
    // The numbers stand in the order in which the words use them: {63, 62} gives depth 63 and then
    // the limit 62. A number that belongs to the hint comes after the hint, as 42000000 does for
    // readsupto, and what a row leaves out takes its default.
    big::Reason why;
    const char* words;
};

// Every code with numbers as cwrank meets them, each number where its words
// put it; a number beyond 64 bits where one can be.
const Row rows[] = {
    {{Why::empty}, "empty"},
    {{Why::negativesign}, "a negative sign"},
    {{Why::notanumber}, "not a number"},
    {{Why::zero}, "zero"},
    {{Why::zerodenominator}, "a zero denominator"},
    {{Why::twoslashes}, "more than one slash"},
    {{Why::toomanydigits, {std::uint64_t {1000}}, Hint::readsupto, 42000000},
        "more than 1000 digits written out (--unbounded reads up to 42000000)"},
    {{Why::twointervals}, "more than one \"..\""},
    {{Why::endsreversed}, "a first end above the second"},
    {{Why::numeratorempty}, "the numerator is empty"},
    {{Why::numeratornotanumber}, "the numerator is not a number"},
    {{Why::denominatorempty}, "the denominator is empty"},
    {{Why::denominatornotanumber}, "the denominator is not a number"},
    {{Why::zeroterm}, "a zero term"},
    {{Why::commonfactor, {big::Int("123456789012345678901234567890")}},
        "both terms are divisible by 123456789012345678901234567890"},
    {{Why::toodeep, {std::uint64_t {63}, std::uint64_t {62}}, Hint::nolimit},
        "depth 63 is beyond the limit 62 of the default mode (--unbounded has no such limit)"},
    {{Why::toodeepunbounded, {big::Int("18446744073709551616"), std::uint64_t {100000000}}},
        "depth 18446744073709551616 is beyond the limit 100000000 of --unbounded"},
    {{Why::toodeepdigits, {std::uint64_t {21}, std::uint64_t {100000000}}},
        "depth of 21 digits is beyond the limit 100000000 of --unbounded"},
    {{Why::termtoolarge, {std::uint64_t {18446744073709551615u}}},
        "a term above 18446744073709551615, the largest of the default mode"},
    {{Why::rankbeyond, {std::uint64_t {9223372036854775806}}},
        "beyond the highest rank 9223372036854775806 of the default mode"},
    {{Why::rankbeyonddepth, {std::uint64_t {100000001}, std::uint64_t {100000000}}},
        "at depth 100000001, beyond the limit 100000000 of --unbounded"},
    {{Why::toolong, {std::uint64_t {42000000}}}, "more than 42000000 characters"},
    {{Why::nonebefore}, "1/1 is the first: no fraction before it"},
    {{Why::noneafter, {std::uint64_t {62}}, Hint::nolimit},
        "no fraction after it within the limit 62 of the default mode (--unbounded has no such limit)"},
    {{Why::noneafterunbounded, {std::uint64_t {100000000}}},
        "no fraction after it within the limit 100000000 of --unbounded"},
    {{Why::aboveone, {big::Int("99999999999999999999"), std::uint64_t {1}}}, "99999999999999999999/1 is above 1"},
    {{Why::denominatorabove, {std::uint64_t {6}, std::uint64_t {5}}}, "the denominator 6 is above N = 5"},
    {{Why::beyondlastrank, {std::uint64_t {3044}, std::uint64_t {100}}}, "beyond the last rank 3044 of F_100"},
    {{Why::rootpath}, "the root's path is empty (--info writes it as -): 0b1 or rank 0 names the root"},
    {{Why::nobinarydigits}, "no binary digits after 0b"},
    {{Why::leadingzero, {std::uint64_t {3}}}, "a leading zero at character 3: an index begins with its top bit, 1"},
    {{Why::notastep, {std::uint64_t {2}}}, "a step other than L or R at character 2"},
    {{Why::notabit, {std::uint64_t {4}}}, "a digit other than 0 or 1 at character 4"},
    {{Why::runwithoutcount, {std::uint64_t {3}}}, "a run sign without its count at character 3"},
    {{Why::zerorun, {std::uint64_t {1}}}, "a run of zero steps at character 1"},
    {{Why::depthabove, {std::uint64_t {18446744073709551615u}, std::uint64_t {62}}, big::Hint::none},
        "depth above 18446744073709551615 is beyond the limit 62 of the default mode"},
    {{Why::depthaboveunbounded, {std::uint64_t {18446744073709551614u}, std::uint64_t {100000000}}},
        "depth above 18446744073709551614 is beyond the limit 100000000 of --unbounded"},
};

TEST(EnglishReasons, EachCodeWithItsNumbers)
{
    std::set<Why> seen;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.words);
        EXPECT_EQ(big::english(row.why), row.words);
        seen.insert(row.why.code);
    }
    // A set keeps a repeated code once, so two rows for one code cannot make up for a code that
    // has none. A code added and counted in whys fails here until it gets a row.
    EXPECT_EQ(seen.size(), big::whys) << "a code without a row here";
}

TEST(EnglishReasons, AppendsToWhatIsThere)
{
    // The text already there ends in a blank, so a call that overwrote it or put in a separator of
    // its own would show.
    std::string out = "illegale breuk: ";
    // The table has this code without a hint; here the hint's words must follow it all the same.
    // The empty braces only hold the place of the numbers.
    big::english({Why::zeroterm, {}, Hint::nolimit}, out);
    EXPECT_EQ(out, "illegale breuk: a zero term (--unbounded has no such limit)");
}

} // namespace
