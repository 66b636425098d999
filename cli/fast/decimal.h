#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// Decimal digits in and out, eight at a time in one 64-bit word, for
// cwrank's fast path. Only little-endian machines read and write words this
// way; elsewhere the plain digit loops stand in.
namespace cli::decimal {

constexpr bool wordwise = std::endian::native == std::endian::little;

// How many bytes past a run of digits read() may read, and past its end
// write() may write.
constexpr std::size_t slack = 8;

// The k (1 to 8) digits at p as eight, with leading '0's: the word is read
// whole, so up to 8 - k bytes after the digits must be readable.
inline std::uint64_t headword(const char* p, int k)
{
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    if (k == 8)
        return x;
    return (x << (8 * (8 - k))) | (0x3030303030303030 >> (8 * k));
}

inline bool isdigits(std::uint64_t x)
{
    return (x & 0xF0F0F0F0F0F0F0F0) == 0x3030303030303030
        && ((x + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) == 0x3030303030303030;
}

inline std::uint32_t valueofword(std::uint64_t x)
{
    x -= 0x3030303030303030;
    x = x * 10 + (x >> 8);
    x = ((x & 0x000000FF000000FF) * 0x000F424000000064 + ((x >> 16) & 0x000000FF000000FF) * 0x0000271000000001) >> 32;
    return static_cast<std::uint32_t>(x);
}

// Reads a run of 1 to 19 decimal digits filling [p, end); false when a byte
// is no digit or the run is empty or too long. Word by word, the first word
// taking what is left over, so there is no loop over single digits; up to 7
// bytes after end must be readable.
inline bool read(const char* p, const char* end, std::uint64_t& value)
{
    const auto length = static_cast<int>(end - p);
    if (length < 1 || length > 19)
        return false;
    if constexpr (!wordwise) {
        std::uint64_t v = 0;
        for (; p != end; ++p) {
            const auto digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9)
                return false;
            v = v * 10 + digit;
        }
        value = v;
        return true;
    }
    const int words = (length + 7) / 8;
    const int head = length - 8 * (words - 1);
    const std::uint64_t first = headword(p, head);
    if (!isdigits(first))
        return false;
    std::uint64_t v = valueofword(first);
    for (const char* at = p + head; at != end; at += 8) {
        std::uint64_t x;
        std::memcpy(&x, at, 8);
        if (!isdigits(x))
            return false;
        v = v * 100000000 + valueofword(x);
    }
    value = v;
    return true;
}

// The four ASCII digits of every number below 10^4, the first in the lowest
// byte: two loads give eight digits, faster than computing them.
inline constexpr auto fourdigits = [] {
    std::array<std::uint32_t, 10000> table {};
    for (std::uint32_t i = 0; i < 10000; ++i)
        table[i] = (('0' + i / 1000) | ('0' + i / 100 % 10) << 8 | ('0' + i / 10 % 10) << 16 | ('0' + i % 10) << 24);
    return table;
}();

// The eight ASCII digits of x < 10^8, with leading '0's, the first in the
// lowest byte.
inline std::uint64_t eightdigits(std::uint32_t x)
{
    return fourdigits[x / 10000] | std::uint64_t {fourdigits[x % 10000]} << 32;
}

// The powers of ten that fit 64 bits, 10^0 to 10^19, and zeros after them
// up to three whole vectors of eight, which the vector digit counts load.
alignas(64) inline constexpr std::uint64_t powersoften[24] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000,
    10000000000000000, 100000000000000000, 1000000000000000000, 10000000000000000000u};

// The number of decimal digits of x, from its bit width: cheap, and
// independent of the digits themselves, so that where the next number goes
// is known before this one's digits are.
inline int digitcount(std::uint64_t x)
{
    const int guess = (std::bit_width(x | 1) * 1233) >> 12; // log10 of 2^width, rounded down
    return guess + ((x | 1) >= powersoften[guess]); // 0 has one digit too
}

// Writes x in decimal at out, which has room for 24 bytes; returns the end.
inline char* write(char* out, std::uint64_t x)
{
    if constexpr (!wordwise) {
        char digits[20];
        int n = 0;
        do
            digits[n++] = static_cast<char>('0' + x % 10);
        while ((x /= 10) != 0);
        while (n > 0)
            *out++ = digits[--n];
        return out;
    }
    const auto put = [](char* at, std::uint64_t bytes) { std::memcpy(at, &bytes, 8); };
    // The first group is shifted down past its leading '0's; the bytes that
    // come in above are written over by what follows, or lie past the end.
    const int n = digitcount(x);
    if (n <= 8) {
        put(out, eightdigits(static_cast<std::uint32_t>(x)) >> (8 * (8 - n)));
    } else if (n <= 16) {
        put(out, eightdigits(static_cast<std::uint32_t>(x / 100000000)) >> (8 * (16 - n)));
        put(out + n - 8, eightdigits(static_cast<std::uint32_t>(x % 100000000)));
    } else {
        put(out, eightdigits(static_cast<std::uint32_t>(x / 10000000000000000)) >> (8 * (24 - n)));
        put(out + n - 16, eightdigits(static_cast<std::uint32_t>(x / 100000000 % 100000000)));
        put(out + n - 8, eightdigits(static_cast<std::uint32_t>(x % 100000000)));
    }
    return out + n;
}

} // namespace cli::decimal
