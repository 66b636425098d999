// The AVX2 and AVX-512 forms of the marks. Each function carries its own
// target attribute, so the rest of cwrank stays baseline x86-64.
#include "linemarks.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define AVX2 __attribute__((target("avx2,popcnt,bmi")))
#define AVX512 __attribute__((target("avx512f,avx512bw,popcnt,bmi")))

namespace cli::marks {

namespace {

// Appends the places of the set bits of marks, base plus their bit numbers,
// at out + count; returns the new count. Four places are written whatever
// the marks (those past the set bits are written over later), so that a
// word with few marks, as most are, takes no branch on how many. Both
// vector forms have these instructions.
__attribute__((target("popcnt,bmi"))) inline std::size_t places(
    std::uint32_t* out, std::size_t count, std::uint32_t base, std::uint64_t marks)
{
    const auto n = static_cast<std::size_t>(_mm_popcnt_u64(marks));
    for (std::size_t k = 0; k < 4; ++k) {
        out[count + k] = base + static_cast<std::uint32_t>(_tzcnt_u64(marks));
        marks = _blsr_u64(marks);
    }
    for (std::size_t k = 4; k < n; ++k) {
        out[count + k] = base + static_cast<std::uint32_t>(_tzcnt_u64(marks));
        marks = _blsr_u64(marks);
    }
    return count + n;
}

// Appends the places of the newlines, as places() does, and for each the
// slashes before it: those of earlier words, slashes, and those below it in
// this word's slash marks, which never share a bit with a newline.
__attribute__((target("popcnt,bmi"))) inline std::size_t newlineplaces(std::uint32_t* out, std::uint32_t* before,
    std::size_t count, std::uint32_t base, std::uint64_t marks, std::size_t slashes, std::uint64_t slashmarks)
{
    const auto n = static_cast<std::size_t>(_mm_popcnt_u64(marks));
    const auto first = static_cast<std::uint32_t>(slashes);
    for (std::size_t k = 0; k < 4; ++k) {
        out[count + k] = base + static_cast<std::uint32_t>(_tzcnt_u64(marks));
        before[count + k] = first + static_cast<std::uint32_t>(_mm_popcnt_u64(slashmarks & _blsmsk_u64(marks)));
        marks = _blsr_u64(marks);
    }
    for (std::size_t k = 4; k < n; ++k) {
        out[count + k] = base + static_cast<std::uint32_t>(_tzcnt_u64(marks));
        before[count + k] = first + static_cast<std::uint32_t>(_mm_popcnt_u64(slashmarks & _blsmsk_u64(marks)));
        marks = _blsr_u64(marks);
    }
    return count + n;
}

} // namespace

AVX2 Counts avx2(
    const char* text, std::size_t words, std::uint32_t* newlines, std::uint32_t* slashesbefore, std::uint32_t* slashes)
{
    const __m256i newline = _mm256_set1_epi8('\n');
    const __m256i slash = _mm256_set1_epi8('/');
    Counts counts;
    for (std::size_t i = 0; i < words; ++i) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 64 * i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 64 * i + 32));
        const auto marks = [](int low, int high) {
            return static_cast<std::uint32_t>(low) | std::uint64_t {static_cast<std::uint32_t>(high)} << 32;
        };
        const auto base = static_cast<std::uint32_t>(64 * i);
        const std::uint64_t slashmarks = marks(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(a, slash)), _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, slash)));
        counts.newlines = newlineplaces(newlines, slashesbefore, counts.newlines, base,
            marks(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, newline)),
                _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, newline))),
            counts.slashes, slashmarks);
        counts.slashes = places(slashes, counts.slashes, base, slashmarks);
    }
    counts.words = words;
    return counts;
}

AVX512 Counts avx512(
    const char* text, std::size_t words, std::uint32_t* newlines, std::uint32_t* slashesbefore, std::uint32_t* slashes)
{
    const __m512i newline = _mm512_set1_epi8('\n');
    const __m512i slash = _mm512_set1_epi8('/');
    Counts counts;
    for (std::size_t i = 0; i < words; ++i) {
        const __m512i bytes = _mm512_loadu_si512(text + 64 * i);
        const auto base = static_cast<std::uint32_t>(64 * i);
        const std::uint64_t slashmarks = _mm512_cmpeq_epi8_mask(bytes, slash);
        counts.newlines = newlineplaces(newlines, slashesbefore, counts.newlines, base,
            _mm512_cmpeq_epi8_mask(bytes, newline), counts.slashes, slashmarks);
        counts.slashes = places(slashes, counts.slashes, base, slashmarks);
    }
    counts.words = words;
    return counts;
}

} // namespace cli::marks

#else

namespace cli::marks {

// No word done: the caller's portable form does them all.
Counts avx2(const char*, std::size_t, std::uint32_t*, std::uint32_t*, std::uint32_t*)
{
    return {};
}
Counts avx512(const char*, std::size_t, std::uint32_t*, std::uint32_t*, std::uint32_t*)
{
    return {};
}

} // namespace cli::marks

#endif
