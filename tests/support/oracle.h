#pragma once

// Independent answers for tests and fuzz targets to check the engine
// against: nothing here calls it.

#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>

namespace oracle {

// Stern's diatomic sequence: the node at breadth-first index i is fusc(i)/fusc(i+1).
inline std::uint64_t fusc(std::uint64_t n)
{
    std::uint64_t a = 1;
    std::uint64_t b = 0;
    for (; n != 0; n >>= 1) {
        if (n & 1)
            b += a;
        else
            a += b;
    }
    return b;
}

constexpr std::int64_t maxrank = 9223372036854775806;

// The rank by the plain walk to the root; nothing when deeper than 62 or not
// a fraction in lowest terms with both terms positive.
inline std::optional<std::int64_t> rank(std::uint64_t n, std::uint64_t d)
{
    if (n == 0 || d == 0 || std::gcd(n, d) != 1)
        return std::nullopt;
    std::uint64_t index = 0;
    int depth = 0;
    while (n != 1 || d != 1) {
        if (++depth > 62)
            return std::nullopt;
        if (n > d) {
            index |= std::uint64_t {1} << (depth - 1);
            n -= d;
        } else {
            d -= n;
        }
    }
    return static_cast<std::int64_t>((index | (std::uint64_t {1} << depth)) - 1);
}

// A decimal number with blanks around it, as a user may paste it.
inline std::optional<std::uint64_t> number(std::string_view text, bool& toolarge)
{
    toolarge = false;
    const auto isblank
        = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isblank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isblank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            toolarge = false;
            return std::nullopt;
        }
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value))
            toolarge = true;
    }
    if (toolarge)
        return std::nullopt;
    return value;
}

} // namespace oracle
