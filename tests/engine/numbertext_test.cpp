#include "numbertext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cw::NumberStatus;

TEST(NumberText, ReadsDecimalDigitsOnly)
{
    struct Case {
        std::string text;
        NumberStatus status;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"0", NumberStatus::ok, 0},
        {"007", NumberStatus::ok, 7},
        {" 12\t\r\n", NumberStatus::ok, 12},
        {"18446744073709551615", NumberStatus::ok, 18446744073709551615u},
        {std::string(100, '0') + "1", NumberStatus::ok, 1},
        {"18446744073709551616", NumberStatus::toolarge, 0},
        {std::string(100, '9'), NumberStatus::toolarge, 0},
        {"", NumberStatus::notanumber, 0},
        {"   ", NumberStatus::notanumber, 0},
        {"1 2", NumberStatus::notanumber, 0},
        {"-5", NumberStatus::notanumber, 0},
        {"+5", NumberStatus::notanumber, 0},
        {"0x1F", NumberStatus::notanumber, 0},
        {"12a", NumberStatus::notanumber, 0},
        {"\xd9\xa3", NumberStatus::notanumber, 0}, // an Arabic-Indic digit
        {std::string("1\0"
                     "2",
             3),
            NumberStatus::notanumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const auto read = cw::readnumber(c.text);
        EXPECT_EQ(read.status, c.status);
        if (c.status == NumberStatus::ok) {
            EXPECT_EQ(read.value, c.value);
        }
    }
}

} // namespace
