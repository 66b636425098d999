// The decimal slots of many numbers on each form of the step this machine
// has, against the standard library's text: every digit count and the values
// next to each power of ten, the largest number of each width, values that a
// quotient by 10^8 reached through doubles would get wrong by one, and counts
// that leave a part to the one-by-one form.
#include "isaname.h"
#include "numberwrite.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Numbers below limit (or of any size, for 0).
std::vector<std::uint64_t> numbersbelow(std::uint64_t limit)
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
    if (limit != 0)
        std::erase_if(numbers, [&](std::uint64_t x) { return x >= limit; });
    return numbers;
}

template <std::size_t Width> void expectwrittenasbytochars(const std::vector<std::uint64_t>& numbers, cw::Isa isa)
{
    cli::DecimalSlots<Width> slots;
    std::vector<std::size_t> counts;
    for (std::size_t count = 1; count <= 20; ++count)
        counts.push_back(count);
    counts.push_back(numbers.size());
    for (const std::size_t count : counts) {
        std::string expected;
        for (std::size_t i = 0; i < count; ++i) {
            char digits[24];
            expected.append(digits, std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr);
            expected += '\n';
        }
        slots.fill(numbers.data(), count, isa);
        std::string out((Width + 1) * count + cli::copyslack, '#');
        char* at = out.data();
        for (std::size_t i = 0; i < count; ++i) {
            at = slots.copy(at, i);
            *at++ = '\n';
        }
        ASSERT_EQ(std::string(out.data(), at), expected) << count << " numbers in slots of " << Width;
    }
}

class NumberWrite : public OnEveryIsa { };

TEST_P(NumberWrite, SlotsOf16HoldEveryNumberBelow10To16)
{
    expectwrittenasbytochars<16>(numbersbelow(10000000000000000), GetParam());
}

TEST_P(NumberWrite, SlotsOf24HoldEveryNumber)
{
    expectwrittenasbytochars<24>(numbersbelow(0), GetParam());
}

// The step has no AVX2 form; AVX2 gives the portable one.
INSTANTIATE_TEST_SUITE_P(
    EveryInstructionSet, NumberWrite, ::testing::Values(cw::Isa::portable, cw::Isa::avx512), isatestname);

} // namespace
