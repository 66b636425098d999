#include "linescan.h"

#include "linemarks.h"

#include <bit>
#include <cstring>

namespace cli {

namespace {

// The marks of one byte value in eight bytes read as a word, lowest byte
// first: 0x80 in each byte equal to it (exactly: no borrow runs between
// bytes), then those eight bits gathered into one byte by a multiplication
// whose partial products never overlap.
std::uint64_t bytemarks(std::uint64_t word, std::uint64_t byte)
{
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t x = word ^ (byte * 0x0101010101010101);
    const std::uint64_t zero = ~(((x & low7) + low7) | x | low7);
    return (zero * 0x0002040810204081) >> 56;
}

void portablemarks(const char* text, std::size_t words, std::uint64_t* newlines, std::uint64_t* slashes)
{
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t n = 0;
        std::uint64_t s = 0;
        for (int part = 0; part < 8; ++part) {
            std::uint64_t word;
            std::memcpy(&word, text + 64 * i + 8 * part, 8);
            if constexpr (std::endian::native == std::endian::big)
                word = __builtin_bswap64(word);
            n |= bytemarks(word, '\n') << (8 * part);
            s |= bytemarks(word, '/') << (8 * part);
        }
        newlines[i] = n;
        slashes[i] = s;
    }
}

// Follows the lines through the text: marks of newlines and slashes come in,
// 64 positions at a time, and complete lines go out.
class Scan {
public:
    Scan(std::string_view text, Lines& lines)
        : text_(text)
        , lines_(lines)
    {
    }

    // The newlines and slashes among the 64 bytes from base (fewer at the end).
    void marks(std::size_t base, std::uint64_t newlines, std::uint64_t slashes)
    {
        while (newlines != 0) {
            const int at = std::countr_zero(newlines);
            const std::uint64_t before = (std::uint64_t {1} << at) - 1;
            if (slash_ == Lines::noslash && (slashes & before) != 0)
                slash_ = static_cast<std::uint32_t>(base + std::countr_zero(slashes & before) - start_);
            const std::size_t end = base + at;
            lines_.lines.push_back(text_.substr(start_, end - start_));
            lines_.slashes.push_back(slash_);
            start_ = end + 1;
            slash_ = Lines::noslash;
            slashes &= ~before & ~(before + 1); // those of the lines that have ended
            newlines &= newlines - 1;
        }
        if (slash_ == Lines::noslash && slashes != 0)
            slash_ = static_cast<std::uint32_t>(base + std::countr_zero(slashes) - start_);
    }
    std::size_t done() const { return start_; }

private:
    std::string_view text_;
    Lines& lines_;
    std::size_t start_ = 0;
    std::uint32_t slash_ = Lines::noslash;
};

} // namespace

std::size_t scanlines(std::string_view text, Lines& lines, cw::Isa isa)
{
    lines.lines.clear();
    lines.slashes.clear();
    const std::size_t words = text.size() / 64;
    lines.newlinemarks.resize(words);
    lines.slashmarks.resize(words);
    std::uint64_t* const newlines = lines.newlinemarks.data();
    std::uint64_t* const slashes = lines.slashmarks.data();
    switch (isa) {
    case cw::Isa::avx512:
        marks::avx512(text.data(), words, newlines, slashes);
        break;
    case cw::Isa::avx2:
        marks::avx2(text.data(), words, newlines, slashes);
        break;
    case cw::Isa::portable:
        portablemarks(text.data(), words, newlines, slashes);
        break;
    }
    Scan scan(text, lines);
    for (std::size_t i = 0; i < words; ++i)
        scan.marks(64 * i, newlines[i], slashes[i]);
    std::uint64_t n = 0;
    std::uint64_t s = 0;
    for (std::size_t i = 64 * words; i < text.size(); ++i) {
        n |= std::uint64_t {text[i] == '\n'} << (i - 64 * words);
        s |= std::uint64_t {text[i] == '/'} << (i - 64 * words);
    }
    scan.marks(64 * words, n, s);
    return scan.done();
}

} // namespace cli
