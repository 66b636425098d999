/*
 * Checks that typed text becomes a 64-bit number where it fits and a GMP number above that, first
 * on chosen texts and then, over a shared list, against the reader in cw.
 */
#include "wholenumber.h"

#include "numbertext.h"
#include "numbertexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace big = cw::big;

TEST(WholeNumber, SixtyFourBitsWhereTheyFitElseGmp)
{
    using big::Number;
    EXPECT_EQ(big::readnumber(" 12\t"), Number {std::uint64_t {12}});
    EXPECT_EQ(big::readnumber("007"), Number {std::uint64_t {7}});
    EXPECT_EQ(big::readnumber("18446744073709551615"), Number {std::uint64_t {18446744073709551615u}});
    // One above 2^64 - 1, the first number that needs GMP.
    EXPECT_EQ(big::readnumber("18446744073709551616"), Number {big::Int("18446744073709551616")});
    EXPECT_EQ(big::readnumber("00123456789012345678901234567890"), Number {big::Int("123456789012345678901234567890")});
    for (const char* bad : {"", " ", "-1", "+1", "1 2", "0x10", "1/2", "12a", "1.", "1e3"})
        EXPECT_FALSE(big::readnumber(bad)) << "'" << bad << "'";
}

// Every width reads what the one reader reads, and the same number.
TEST(WholeNumber, ReadsAsTheOneReader)
{
    for (const auto& text : numbertexts()) {
        SCOPED_TRACE("\"" + text + "\"");
        const auto one = cw::readnumber(text);
        const auto wide = big::readnumber(text);
        ASSERT_EQ(wide.has_value(), one.status != cw::NumberStatus::notanumber);
        if (!wide)
            continue;
        // The kind held is checked apart from the value, as lifted makes both kinds a big::Int and
        // would hide a small number kept in GMP.
        EXPECT_EQ(std::holds_alternative<std::uint64_t>(*wide), one.status == cw::NumberStatus::ok);
        EXPECT_EQ(big::lifted(*wide), big::Int(std::string(one.digits)));
    }
}

} // namespace
