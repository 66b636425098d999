// cwrank's word-wise digits against the standard library's writer and the
// engine's one reader of a number.
#include "decimal.h"

#include "numbertext.h"
#include "numbertexts.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>

namespace {

TEST(Decimal, WritesEveryLengthAsToChars)
{
    std::vector<std::uint64_t> values {0, 1, 9, 10, 99, 100, 9999, 10000, 99999999, 100000000, 9999999999999999,
        10000000000000000, 9223372036854775806, std::numeric_limits<std::uint64_t>::max()};
    for (std::uint64_t p = 1; p <= 10000000000000000000u / 10; p *= 10)
        values.insert(values.end(), {p - 1, p, p + 1, 3 * p + 7});
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i)
        values.push_back(random() >> (random() % 64));
    for (const auto value : values) {
        char expected[24];
        const auto end = std::to_chars(expected, expected + 24, value).ptr;
        char got[32];
        std::fill(std::begin(got), std::end(got), '#');
        char* written = cli::decimal::write(got, value);
        ASSERT_EQ(std::string(got + 0, written), std::string(expected + 0, end));
        ASSERT_EQ(cli::decimal::digitcount(value), end - expected) << value;
    }
}

// Reads the run between two guards; the padding after it stays readable.
bool read(const std::string& digits, std::uint64_t& value)
{
    const std::string padded = "\n" + digits + "\n" + std::string(16, 'x');
    return cli::decimal::read(padded.data() + 1, padded.data() + 1 + digits.size(), value);
}

TEST(Decimal, ReadsRunsOfUpTo19DigitsAndNothingElse)
{
    std::mt19937_64 random(6);
    for (int length = 1; length <= 19; ++length) {
        for (int i = 0; i < 200; ++i) {
            std::string digits;
            for (int k = 0; k < length; ++k)
                digits += static_cast<char>('0' + random() % 10);
            std::uint64_t value = 0;
            ASSERT_TRUE(read(digits, value)) << digits;
            EXPECT_EQ(value, cw::readnumber(digits).value) << digits;
            // Any byte that is no digit, anywhere in the run, refuses it.
            for (const char bad : {'/', ':', ' ', '\r', '\0', 'a', '\xb0', '\xff'}) {
                std::string spoilt = digits;
                spoilt[random() % length] = bad;
                ASSERT_FALSE(read(spoilt, value)) << spoilt;
            }
        }
    }
    std::uint64_t value = 0;
    EXPECT_FALSE(read("", value));
    EXPECT_FALSE(read("12345678901234567890", value)); // 20 digits: left to the single path
    EXPECT_TRUE(read("9999999999999999999", value));
    EXPECT_EQ(value, 9999999999999999999u);
}

// Each edge text read whole: a value only for 1 to 19 digits alone, and
// then the one reader's.
TEST(Decimal, EdgeTextsAsTheOneReader)
{
    for (const auto& text : numbertexts()) {
        const auto one = cw::readnumber(text);
        const bool takes = one.status == cw::NumberStatus::ok && one.digits.size() == text.size() && text.size() <= 19;
        std::uint64_t value = 0;
        ASSERT_EQ(read(text, value), takes) << "'" << text << "'";
        if (takes) {
            EXPECT_EQ(value, one.value) << "'" << text << "'";
        }
    }
}

} // namespace
