// The writers of many numbers on every instruction set this machine has,
// against the standard library's: every digit count and the values next to
// each power of ten, the largest 64-bit number, values that a quotient by
// 10^8 reached through doubles would get wrong by one, and counts that leave
// a part to the one-by-one writer.
#include "isaname.h"
#include "numberwrite.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

class NumberWrite : public ::testing::TestWithParam<cw::Isa> { };

TEST_P(NumberWrite, WritesAsToCharsDoes)
{
    std::vector<std::uint64_t> numbers {0, 1, 9, 10, 99999999, 100000000, 100000001, 9999999999999999,
        10000000000000000, 9223372036854775806, std::numeric_limits<std::uint64_t>::max(),
        std::numeric_limits<std::uint64_t>::max() - 1};
    for (std::uint64_t p = 1; p <= 10000000000000000000u / 10; p *= 10)
        numbers.insert(numbers.end(), {p - 1, p, p + 1, 7 * p + 3});
    std::mt19937_64 random(43);
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t q = random() >> (random() % 64);
        // Next to a multiple of 10^8 and of 10^16, where a quotient is nearly whole.
        numbers.push_back(q * 100000000 + (random() % 2 == 0 ? 0 : 99999999));
        numbers.push_back(random() >> (random() % 64));
    }
    std::string separators;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        separators += "/\n"[random() % 2];
    for (const std::size_t count : {numbers.size(), std::size_t {1}, std::size_t {7}, std::size_t {13}}) {
        std::string expected;
        for (std::size_t i = 0; i < count; ++i) {
            char digits[24];
            expected.append(digits, std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr);
            expected += separators[i];
        }
        std::string out(21 * count + cli::writeslack, '#');
        char* const end = cli::writenumbers(out.data(), numbers.data(), separators.data(), count, GetParam());
        ASSERT_EQ(std::string(out.data(), end), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSetHere, NumberWrite, ::testing::ValuesIn(cw::supportedisas()),
    [](const ::testing::TestParamInfo<cw::Isa>& info) { return isaname(info.param); });

} // namespace
