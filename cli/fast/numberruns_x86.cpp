// The AVX2 and AVX-512 forms of readruns. Each function carries its own
// target attribute, so the rest of cwrank stays baseline x86-64.
//
// A run of up to 19 digits lies in the three words that end where it ends:
// each word keeps the bytes of the run (its top ones) and takes '0's below
// them, by two shifts; its eight digits, first in the lowest byte, are
// checked (as in decimal.h, or in the AVX-512 form byte by byte, all three
// words at once) and turned into their value by multiplying neighbours
// together: pairs (10, 1), fours (100, 1), eights (10000, 1).
#include "numberruns_x86.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))
#define AVX512 __attribute__((target("avx512f,avx512bw")))

namespace cli::runs {

namespace {

constexpr long long zeros = 0x3030303030303030;
constexpr long long high = static_cast<long long>(0xF0F0F0F0F0F0F0F0);
constexpr long long six = 0x0606060606060606;

} // namespace

AVX2 std::size_t avx2(
    const char* base, const std::int64_t* ends, const std::int64_t* lengths, std::uint64_t* values, std::size_t count)
{
    const auto* const words = reinterpret_cast<const long long*>(base);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sixtyfour = _mm256_set1_epi64x(64);
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256i end = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ends + i));
        const __m256i length = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lengths + i));
        __m256i ok
            = _mm256_and_si256(_mm256_cmpgt_epi64(_mm256_set1_epi64x(20), length), _mm256_cmpgt_epi64(length, zero));
        __m256i part[3];
        for (int k = 0; k < 3; ++k) {
            __m256i w = _mm256_i64gather_epi64(words, _mm256_sub_epi64(end, _mm256_set1_epi64x(8 * (k + 1))), 1);
            // The bits below the run, 0 to 64; within 32 bits, so clamped as such.
            __m256i drop = _mm256_sub_epi64(_mm256_set1_epi64x(64 + 64 * k), _mm256_slli_epi64(length, 3));
            drop = _mm256_min_epi32(_mm256_max_epi32(drop, zero), sixtyfour);
            w = _mm256_or_si256(_mm256_sllv_epi64(_mm256_srlv_epi64(w, drop), drop),
                _mm256_srlv_epi64(_mm256_set1_epi64x(zeros), _mm256_sub_epi64(sixtyfour, drop)));
            const __m256i top = _mm256_set1_epi64x(high);
            ok = _mm256_and_si256(ok, _mm256_cmpeq_epi64(_mm256_and_si256(w, top), _mm256_set1_epi64x(zeros)));
            ok = _mm256_and_si256(ok,
                _mm256_cmpeq_epi64(
                    _mm256_and_si256(_mm256_add_epi64(w, _mm256_set1_epi64x(six)), top), _mm256_set1_epi64x(zeros)));
            const __m256i digits = _mm256_sub_epi64(w, _mm256_set1_epi64x(zeros));
            const __m256i pairs = _mm256_maddubs_epi16(digits, _mm256_set1_epi16(0x010A));
            const __m256i fours = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00010064));
            part[k]
                = _mm256_add_epi64(_mm256_mul_epu32(fours, _mm256_set1_epi64x(10000)), _mm256_srli_epi64(fours, 32));
        }
        const __m256i e8 = _mm256_set1_epi64x(100000000);
        const __m256i t = _mm256_add_epi64(_mm256_mul_epu32(part[2], e8), part[1]); // below 10^16
        const __m256i tlow = _mm256_mul_epu32(t, e8);
        const __m256i thigh = _mm256_slli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, 32), e8), 32);
        const __m256i value = _mm256_add_epi64(_mm256_add_epi64(tlow, thigh), part[0]);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(values + i), _mm256_blendv_epi8(_mm256_set1_epi64x(-1), value, ok));
    }
    return i;
}

AVX512 std::size_t avx512(
    const char* base, const std::int64_t* ends, const std::int64_t* lengths, std::uint64_t* values, std::size_t count)
{
    // The maskz forms: GCC 12 warns of the undefined start values of the plain ones.
    constexpr __mmask8 all = 0xFF;
    const __m512i zero = _mm512_setzero_si512();
    const __m512i sixtyfour = _mm512_set1_epi64(64);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m512i end = _mm512_loadu_si512(ends + i);
        const __m512i length = _mm512_loadu_si512(lengths + i);
        const __mmask8 sized
            = _mm512_cmplt_epu64_mask(_mm512_sub_epi64(length, _mm512_set1_epi64(1)), _mm512_set1_epi64(19));
        __mmask64 nodigit = 0; // the bytes of the three words that are no digit, in any lane
        __m512i part[3];
        for (int k = 0; k < 3; ++k) {
            __m512i w = _mm512_mask_i64gather_epi64(
                zero, all, _mm512_sub_epi64(end, _mm512_set1_epi64(8 * (k + 1))), base, 1);
            __m512i drop = _mm512_sub_epi64(_mm512_set1_epi64(64 + 64 * k), _mm512_maskz_slli_epi64(all, length, 3));
            drop = _mm512_maskz_min_epi64(all, _mm512_maskz_max_epi64(all, drop, zero), sixtyfour);
            w = _mm512_or_si512(_mm512_maskz_sllv_epi64(all, _mm512_maskz_srlv_epi64(all, w, drop), drop),
                _mm512_maskz_srlv_epi64(all, _mm512_set1_epi64(zeros), _mm512_sub_epi64(sixtyfour, drop)));
            // A byte below '0' wraps round to above 9.
            const __m512i digits = _mm512_sub_epi8(w, _mm512_set1_epi8('0'));
            nodigit |= _mm512_cmpgt_epu8_mask(digits, _mm512_set1_epi8(9));
            const __m512i pairs = _mm512_maddubs_epi16(digits, _mm512_set1_epi16(0x010A));
            const __m512i fours = _mm512_madd_epi16(pairs, _mm512_set1_epi32(0x00010064));
            part[k] = _mm512_add_epi64(
                _mm512_maskz_mul_epu32(all, fours, _mm512_set1_epi64(10000)), _mm512_maskz_srli_epi64(all, fours, 32));
        }
        const __m512i e8 = _mm512_set1_epi64(100000000);
        const __m512i t = _mm512_add_epi64(_mm512_maskz_mul_epu32(all, part[2], e8), part[1]); // below 10^16
        const __m512i tlow = _mm512_maskz_mul_epu32(all, t, e8);
        const __m512i thigh
            = _mm512_maskz_slli_epi64(all, _mm512_maskz_mul_epu32(all, _mm512_maskz_srli_epi64(all, t, 32), e8), 32);
        const __m512i value = _mm512_add_epi64(_mm512_add_epi64(tlow, thigh), part[0]);
        const __m512i bad = _mm512_movm_epi8(nodigit);
        const __mmask8 ok = sized & static_cast<__mmask8>(~_mm512_test_epi64_mask(bad, bad));
        _mm512_storeu_si512(values + i, _mm512_mask_mov_epi64(_mm512_set1_epi64(-1), ok, value));
    }
    return i;
}

} // namespace cli::runs

#else

namespace cli::runs {

std::size_t avx2(const char*, const std::int64_t*, const std::int64_t*, std::uint64_t*, std::size_t)
{
    return 0;
}
std::size_t avx512(const char*, const std::int64_t*, const std::int64_t*, std::uint64_t*, std::size_t)
{
    return 0;
}

} // namespace cli::runs

#endif
