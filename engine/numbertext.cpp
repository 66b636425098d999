#include "numbertext.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace cw {

namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

bool isdigits(std::string_view text)
{
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

} // namespace

std::string_view trimblanks(std::string_view text)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::string_view> numberdigits(std::string_view text)
{
    text = trimblanks(text);
    if (!isdigits(text))
        return std::nullopt;
    return text;
}

NumberText readnumber(std::string_view text)
{
    const auto digits = numberdigits(text);
    if (!digits)
        return {NumberStatus::notanumber, 0};
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    if (error == std::errc::result_out_of_range)
        return {NumberStatus::toolarge, 0};
    return {NumberStatus::ok, value};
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
    if (read.value > static_cast<std::uint64_t>(std::numeric_limits<Rank>::max()))
        return {Msg::ranktoohigh, std::nullopt};
    const auto rank = static_cast<Rank>(read.value);
    return {rank > maxrank ? Msg::ranktoohigh : Msg::none, rank};
}

} // namespace cw
