/*
 * Splits typed text into the parts of a decimal number and turns them into whole numbers, terms
 * and ranks, with every failure reported in the result. The syntax is settled once, in
 * readdecimal; readnumber narrows its result to plain digits and converts them, and readterm and
 * readrank build on that. No characters are copied: the views handed back point into the caller's
 * text, which must outlive them.
 */
#include "numbertext.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace cw {

namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view digitsat(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && isdigit(text[end]))
        ++end;
    return text.substr(0, end);
}

std::string_view trimblanks(std::string_view text)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<DecimalText> readdecimal(std::string_view text)
{
    text = trimblanks(text);
    DecimalText parts {digitsat(text), false, {}, {}};
    text.remove_prefix(parts.whole.size());
    if (text.starts_with('.')) {
        parts.point = true;
        parts.fraction = digitsat(text.substr(1));
        text.remove_prefix(1 + parts.fraction.size());
    }
    // A digit on either side is enough: "1." and ".5" pass, while "." and "-3" stop here.
    if (parts.whole.empty() && parts.fraction.empty())
        return std::nullopt;
    if (text.starts_with('e') || text.starts_with('E')) {
        const std::size_t sign = text.size() > 1 && (text[1] == '+' || text[1] == '-') ? 1 : 0;
        const std::size_t length = digitsat(text.substr(1 + sign)).size();
        // "2e+" has a sign but no digits after it, so the whole text is refused rather than read
        // as 2.
        if (length == 0)
            return std::nullopt;
        parts.exponent = text.substr(1, sign + length);
        text.remove_prefix(1 + sign + length);
    }
    if (!text.empty())
        return std::nullopt;
    return parts;
}

NumberText readnumber(std::string_view text)
{
    const auto parts = readdecimal(text);
    if (!parts || parts->point || !parts->exponent.empty())
        return {NumberStatus::notanumber, 0, {}};
    // Without a point there is no fraction, so at least one digit is here and from_chars can fail
    // only by overflow: 18446744073709551615 is read, one more is toolarge.
    const std::string_view digits = parts->whole;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        return {NumberStatus::toolarge, 0, digits};
    return {NumberStatus::ok, value, digits};
}

std::optional<FractionText> fractiontext(std::string_view text)
{
    const auto slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    // Only the first slash splits: "1/2/3" gives "1" and "2/3", and readterm refuses the latter.
    const auto denom = text.substr(slash + 1);
    return FractionText {text.substr(0, slash), denom, denom.find('/') != std::string_view::npos};
}

std::optional<Term> readterm(std::string_view text)
{
    const auto read = readnumber(text);
    if (read.status != NumberStatus::ok)
        return std::nullopt;
    return read.value;
}

RankText readrank(std::string_view text)
{
    const auto read = readnumber(text);
    switch (read.status) {
    case NumberStatus::notanumber:
        return {Msg::invalidrank, std::nullopt};
    case NumberStatus::toolarge:
        return {Msg::ranktoohigh, std::nullopt};
    case NumberStatus::ok:
        break;
    }
    // Compared before the cast, which could turn a number past Rank's maximum into some other
    // rank.
    if (read.value > static_cast<std::uint64_t>(std::numeric_limits<Rank>::max()))
        return {Msg::ranktoohigh, std::nullopt};
    const auto rank = static_cast<Rank>(read.value);
    return {rank > maxrank ? Msg::ranktoohigh : Msg::none, rank};
}

} // namespace cw
