// Carries its own target attribute, so the rest of cwrank stays baseline
// x86-64.
#include "plainbatch_x86.h"

#include <array>
#include <bit>

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

// The maskz forms: GCC 12 warns of the undefined start values of the plain ones.
#define AVX512 __attribute__((target("avx512f,avx512bw,avx512dq,popcnt")))

namespace cli::batchsteps {

namespace {

// Four lines' bits spread to the odd bits of a byte: which second runs of
// four lines, laid out first, second, first, second..., are kept.
constexpr auto seconds = [] {
    std::array<std::uint8_t, 16> table {};
    for (unsigned m = 0; m < 16; ++m)
        table[m] = static_cast<std::uint8_t>((m & 1) << 1 | (m & 2) << 2 | (m & 4) << 3 | (m & 8) << 4);
    return table;
}();

AVX512 inline __m512i widen(const std::uint32_t* at)
{
    return _mm512_maskz_cvtepu32_epi64(0xFF, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
}

// For each mask of which of eight items have two runs, where each item's
// first run lies from the first item's, one byte an item.
constexpr auto starts = [] {
    std::array<std::uint64_t, 256> table {};
    for (unsigned two = 0; two < 256; ++two) {
        std::uint64_t at = 0;
        for (unsigned k = 0, run = 0; k < 8; run += 1 + ((two >> k) & 1), ++k)
            at |= std::uint64_t {run} << (8 * k);
        table[two] = at;
    }
    return table;
}();

} // namespace

AVX512 Found findruns(const std::uint32_t* newlines, const std::uint32_t* slashesbefore, const std::uint32_t* slashes,
    std::size_t count, std::int64_t* ends, std::int64_t* lengths, std::uint8_t* kinds)
{
    const __m512i one = _mm512_set1_epi64(1);
    // Lane k of the two halves: line k's first run, then its second.
    const __m512i low = _mm512_set_epi64(11, 3, 10, 2, 9, 1, 8, 0);
    const __m512i high = _mm512_set_epi64(15, 7, 14, 6, 13, 5, 12, 4);
    Found f;
    long long lastend = -1; // of the line before
    long long lastbefore = 0;
    for (; f.lines + 8 <= count; f.lines += 8) {
        const std::size_t i = f.lines;
        const __m512i end = widen(newlines + i);
        const __m512i after = widen(slashesbefore + i);
        // Each lane's line before: the lane below, or the last of the eight before.
        const __m512i start = _mm512_add_epi64(_mm512_maskz_alignr_epi64(0xFF, end, _mm512_set1_epi64(lastend), 7), one);
        const __m512i before = _mm512_maskz_alignr_epi64(0xFF, after, _mm512_set1_epi64(lastbefore), 7);
        const __m512i held = _mm512_sub_epi64(after, before);
        const __mmask8 fraction = _mm512_test_epi64_mask(held, held);
        const __mmask8 more = _mm512_cmpgt_epu64_mask(held, one);
        const __m512i slash = _mm512_maskz_cvtepu32_epi64(0xFF, _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), 0xFF, before, slashes, 4));
        const __m512i first = _mm512_mask_mov_epi64(end, fraction, slash);
        const __m512i firstlength = _mm512_maskz_sub_epi64(static_cast<__mmask8>(~more), first, start);
        const __m512i secondlength = _mm512_sub_epi64(_mm512_sub_epi64(end, first), one);
        const __mmask8 keeplow = static_cast<__mmask8>(0x55 | seconds[fraction & 0xF]);
        const __mmask8 keephigh = static_cast<__mmask8>(0x55 | seconds[fraction >> 4]);
        _mm512_storeu_si512(ends + f.runs, _mm512_maskz_compress_epi64(keeplow, _mm512_permutex2var_epi64(first, low, end)));
        _mm512_storeu_si512(lengths + f.runs,
            _mm512_maskz_compress_epi64(keeplow, _mm512_permutex2var_epi64(firstlength, low, secondlength)));
        f.runs += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(keeplow)));
        _mm512_storeu_si512(ends + f.runs, _mm512_maskz_compress_epi64(keephigh, _mm512_permutex2var_epi64(first, high, end)));
        _mm512_storeu_si512(lengths + f.runs,
            _mm512_maskz_compress_epi64(keephigh, _mm512_permutex2var_epi64(firstlength, high, secondlength)));
        f.runs += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(keephigh)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(kinds + i), _mm512_maskz_cvtepi64_epi8(0xFF, _mm512_maskz_mov_epi64(fraction, one)));
        lastend = newlines[i + 7];
        lastbefore = slashesbefore[i + 7];
    }
    return f;
}

AVX512 Sorted sortitems(std::uint8_t* kinds, std::size_t count, const std::uint64_t* values, std::int64_t* ranks,
    std::uint64_t* noms, std::uint64_t* denoms, std::uint64_t maxrank, std::uint64_t notanumber)
{
    const __m512i one = _mm512_set1_epi64(1);
    const __m512i limit = _mm512_set1_epi64(static_cast<long long>(maxrank));
    const __m512i none = _mm512_set1_epi64(static_cast<long long>(notanumber));
    Sorted s;
    for (; s.items + 8 <= count; s.items += 8) {
        const __m512i runs = _mm512_maskz_cvtepu8_epi64(0xFF, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kinds + s.items)));
        const __mmask8 two = _mm512_test_epi64_mask(runs, runs);
        const __m512i at = _mm512_maskz_cvtepu8_epi64(0xFF, _mm_cvtsi64_si128(static_cast<long long>(starts[two])));
        const __m512i low = _mm512_loadu_si512(values + s.runs);
        const __m512i high = _mm512_loadu_si512(values + s.runs + 8);
        const __m512i a = _mm512_permutex2var_epi64(low, at, high);
        const __m512i b = _mm512_permutex2var_epi64(low, _mm512_add_epi64(at, one), high);
        const __mmask8 rank = static_cast<__mmask8>(~two) & _mm512_cmple_epu64_mask(a, limit);
        const __mmask8 fraction = two & _mm512_cmpneq_epu64_mask(a, none) & _mm512_cmpneq_epu64_mask(b, none)
            & _mm512_test_epi64_mask(a, a) & _mm512_test_epi64_mask(b, b);
        _mm512_storeu_si512(ranks + s.ranks, _mm512_maskz_compress_epi64(rank, a));
        _mm512_storeu_si512(noms + s.fractions, _mm512_maskz_compress_epi64(fraction, a));
        _mm512_storeu_si512(denoms + s.fractions, _mm512_maskz_compress_epi64(fraction, b));
        s.ranks += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(rank)));
        s.fractions += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(fraction)));
        s.runs += 8 + static_cast<std::size_t>(std::popcount(static_cast<unsigned>(two)));
        __m512i kind = _mm512_set1_epi64(2);
        kind = _mm512_mask_mov_epi64(kind, rank, _mm512_setzero_si512());
        kind = _mm512_mask_mov_epi64(kind, fraction, one);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(kinds + s.items), _mm512_maskz_cvtepi64_epi8(0xFF, kind));
    }
    return s;
}

} // namespace cli::batchsteps

#else

namespace cli::batchsteps {

Found findruns(const std::uint32_t*, const std::uint32_t*, const std::uint32_t*, std::size_t, std::int64_t*,
    std::int64_t*, std::uint8_t*)
{
    return {};
}

Sorted sortitems(std::uint8_t*, std::size_t, const std::uint64_t*, std::int64_t*, std::uint64_t*, std::uint64_t*,
    std::uint64_t, std::uint64_t)
{
    return {};
}

} // namespace cli::batchsteps

#endif
