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

// For each mask of which of eight items have two runs, where each item's
// first run lies from the first item's, one byte an item.
constexpr auto starts = [] {
    std::array<std::uint64_t, 256> table {};
    for (unsigned two = 0; two < 256; ++two) {
        std::uint64_t at = 0;
        // Each start is the sum of the run counts of the items before it. For two = 0b00000101,
        // items 0 and 2 have two runs, so the starts are 0, 2, 3, 5, 6, 7, 8, 9. With all eight
        // bits set the last start is 14 and its second run 15, so an index always falls within
        // sixteen values.
        for (unsigned k = 0, run = 0; k < 8; run += 1 + ((two >> k) & 1), ++k)
            at |= std::uint64_t {run} << (8 * k);
        table[two] = at;
    }
    return table;
}();

} // namespace

AVX512 Sorted sortitems(std::uint8_t* kinds, std::size_t count, const std::uint64_t* values, std::int64_t* ranks,
    std::uint64_t* noms, std::uint64_t* denoms, std::uint64_t maxrank, std::uint64_t notanumber)
{
    const __m512i one = _mm512_set1_epi64(1);
    const __m512i limit = _mm512_set1_epi64(static_cast<long long>(maxrank));
    const __m512i none = _mm512_set1_epi64(static_cast<long long>(notanumber));
    Sorted s;
    // Only whole groups of eight are taken. Up to seven items at the end keep their entry kinds,
    // and the counts in s tell the caller where to go on.
    for (; s.items + 8 <= count; s.items += 8) {
        const __m512i runs
            = _mm512_maskz_cvtepu8_epi64(0xFF, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kinds + s.items)));
        const __mmask8 two = _mm512_test_epi64_mask(runs, runs);
        const __m512i at = _mm512_maskz_cvtepu8_epi64(0xFF, _mm_cvtsi64_si128(static_cast<long long>(starts[two])));
        const __m512i low = _mm512_loadu_si512(values + s.runs);
        const __m512i high = _mm512_loadu_si512(values + s.runs + 8);
        const __m512i a = _mm512_permutex2var_epi64(low, at, high);
        // For an item of one run this picks up a value that is not its own; the mask two keeps it
        // out of fraction below.
        const __m512i b = _mm512_permutex2var_epi64(low, _mm512_add_epi64(at, one), high);
        // No test against notanumber here: a run without a number is kept out only if that value
        // lies above maxrank, compared unsigned.
        const __mmask8 rank = static_cast<__mmask8>(~two) & _mm512_cmple_epu64_mask(a, limit);
        const __mmask8 fraction = two & _mm512_cmpneq_epu64_mask(a, none) & _mm512_cmpneq_epu64_mask(b, none)
            & _mm512_test_epi64_mask(a, a) & _mm512_test_epi64_mask(b, b);
        // Each store writes all eight lanes, the kept values first and zeros after them. The next
        // store starts right after the kept ones and overwrites the zeros, hence the spare room
        // the caller must give.
        _mm512_storeu_si512(ranks + s.ranks, _mm512_maskz_compress_epi64(rank, a));
        _mm512_storeu_si512(noms + s.fractions, _mm512_maskz_compress_epi64(fraction, a));
        _mm512_storeu_si512(denoms + s.fractions, _mm512_maskz_compress_epi64(fraction, b));
        s.ranks += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(rank)));
        s.fractions += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(fraction)));
        s.runs += 8 + static_cast<std::size_t>(std::popcount(static_cast<unsigned>(two)));
        // Start from 2 for all and overwrite: rank requires a clear bit in two and fraction a set
        // one, so no item gets both.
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

Sorted sortitems(std::uint8_t*, std::size_t, const std::uint64_t*, std::int64_t*, std::uint64_t*, std::uint64_t*,
    std::uint64_t, std::uint64_t)
{
    // Zero items sorted leaves all the work to the caller, kinds untouched.
    return {};
}

} // namespace cli::batchsteps

#endif
