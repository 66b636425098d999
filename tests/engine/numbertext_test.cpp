/*
 * Tests the reading of typed numbers, both whole numbers that must fit in 64 bits and decimals
 * split into their parts. Two tables pin down chosen texts by hand. A longer list is then judged
 * by bythesyntax, a separate scanner that decides which texts are valid, while std::from_chars
 * supplies the expected value and tells when it overflows.
 */
#include "numbertext.h"

#include "numbertexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <string>

namespace {

using cw::NumberStatus;

TEST(NumberText, ReadsDecimalDigitsOnly)
{
    struct Case {
        // A std::string rather than a C string, so that a case can hold a zero byte in its middle.
        std::string text;
        NumberStatus status;
        std::uint64_t value;
    };
    // The limit is on the value, not the length: a hundred zeros and a 1 read as 1, while 2^64 is
    // one too large. In the last case the literal is split so that the 2 is not taken into the
    // octal escape, and the length 3 keeps what follows the zero byte.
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
        {"1.", NumberStatus::notanumber, 0},
        {"1e3", NumberStatus::notanumber, 0},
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

TEST(NumberText, DecimalPartsAsTyped)
{
    struct Case {
        std::string text;
        const char* whole;
        // Tells "2" from "2.", whose other parts are the same.
        bool point;
        const char* fraction;
        const char* exponent;
    };
    // Parts stay text exactly as typed: leading zeros and the exponent's sign survive, and only
    // the surrounding white space goes.
    const Case cases[] = {
        {"3.14159", "3", true, "14159", ""},
        {" .5 ", "", true, "5", ""},
        {"2", "2", false, "", ""},
        {"2.", "2", true, "", ""},
        {"1.5e-3", "1", true, "5", "-3"},
        {"6.02E+23", "6", true, "02", "+23"},
        {"007e5", "007", false, "", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const auto parts = cw::readdecimal(c.text);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->whole, c.whole);
        EXPECT_EQ(parts->point, c.point);
        EXPECT_EQ(parts->fraction, c.fraction);
        EXPECT_EQ(parts->exponent, c.exponent);
    }
    for (const char* bad :
        {"", ".", "e5", ".e5", "1e", "1e+", "1e5.", "1.2.3", "-1", "+1", "1 .5", "1..", "1/2", "0x1"})
        EXPECT_FALSE(cw::readdecimal(bad)) << "'" << bad << "'";
}

// The syntax written out once more, from the C library's character classes:
// white space around, digits, a point and digits (a digit on one side at
// least), an exponent; a whole number has neither point nor exponent.
struct Syntax {
    // Both flags false means the text is refused, which is what the early returns of {} give.
    bool decimal = false;
    bool whole = false;
    std::string digits; // a whole number's
};
Syntax bythesyntax(std::string_view text)
{
    // Reads 0 past the end, which is neither space nor digit, so the loops below stop without
    // checking the length. The unsigned char keeps bytes above 127 within what isspace and isdigit
    // accept.
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    std::size_t i = 0;
    while (std::isspace(at(i)))
        ++i;
    const std::size_t first = i;
    while (std::isdigit(at(i)))
        ++i;
    const std::size_t wholeend = i;
    bool point = false;
    if (at(i) == '.') {
        point = true;
        ++i;
    }
    const std::size_t fractionstart = i;
    while (std::isdigit(at(i)))
        ++i;
    // No digit on either side of the point: "." ends with i equal to fractionstart, while ".5"
    // moves one further.
    if (wholeend == first && i == fractionstart)
        return {};
    bool exponent = false;
    if (at(i) == 'e' || at(i) == 'E') {
        exponent = true;
        ++i;
        if (at(i) == '+' || at(i) == '-')
            ++i;
        const std::size_t exponentstart = i;
        while (std::isdigit(at(i)))
            ++i;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" fail here.
        if (i == exponentstart)
            return {};
    }
    while (std::isspace(at(i)))
        ++i;
    // Anything left over refuses the text: "1 e5" stops at the e, and a zero byte inside the text
    // stops the scan too.
    if (i != text.size())
        return {};
    return {true, !point && !exponent, std::string(text.substr(first, wholeend - first))};
}

TEST(NumberText, EdgeTextsAsTheSyntaxSays)
{
    std::vector<std::string> texts = numbertexts();
    for (const char* more : {"1.5e-3", ".5", "2.", "1e+7", "1e", "e1", " 3.25E2\t", "1.2.3", "1e5 ", "1 e5"})
        texts.emplace_back(more);
    for (const auto& text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        const Syntax syntax = bythesyntax(text);
        ASSERT_EQ(cw::readdecimal(text).has_value(), syntax.decimal);
        const auto read = cw::readnumber(text);
        // Covers refused texts as well as valid decimals such as "2." and "1e+7", which readnumber
        // must not accept.
        if (!syntax.whole) {
            EXPECT_EQ(read.status, NumberStatus::notanumber);
            continue;
        }
        // Checked before the status, so the digits must come back even when the value is too
        // large.
        EXPECT_EQ(read.digits, syntax.digits);
        std::uint64_t value = 0;
        const auto& digits = syntax.digits;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // A whole number has at least one digit here, so overflow is the only error from_chars can
        // report.
        EXPECT_EQ(read.status, error == std::errc {} ? NumberStatus::ok : NumberStatus::toolarge);
        if (read.status == NumberStatus::ok) {
            EXPECT_EQ(read.value, value);
            EXPECT_EQ(cw::readterm(text), value);
        }
    }
}

} // namespace
