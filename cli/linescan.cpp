#include "linescan.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

namespace {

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

std::size_t scanlines(std::string_view text, Lines& lines)
{
    lines.lines.clear();
    lines.slashes.clear();
    Scan scan(text, lines);
    std::size_t base = 0;
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i slash = _mm_set1_epi8('/');
    for (; base + 64 <= text.size(); base += 64) {
        std::uint64_t newlines = 0;
        std::uint64_t slashes = 0;
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + base + 16 * part));
            newlines |= std::uint64_t {static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)))}
                << (16 * part);
            slashes |= std::uint64_t {static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, slash)))}
                << (16 * part);
        }
        scan.marks(base, newlines, slashes);
    }
#endif
    for (; base < text.size(); base += 64) {
        std::uint64_t newlines = 0;
        std::uint64_t slashes = 0;
        for (std::size_t i = base; i < text.size() && i < base + 64; ++i) {
            newlines |= std::uint64_t {text[i] == '\n'} << (i - base);
            slashes |= std::uint64_t {text[i] == '/'} << (i - base);
        }
        scan.marks(base, newlines, slashes);
    }
    return scan.done();
}

} // namespace cli
