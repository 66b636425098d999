// The AVX-512 forms of DecimalSlots::fill. Each function carries its own
// target attribute, so the rest of cwrank stays baseline x86-64. (An AVX2
// form gained nothing over the portable one: bench/cwrank_steps.)
//
// A number is split into groups of eight digits (through doubles), and each
// group, a 64-bit lane, into its digits by
// halving: fours (/ 10^4), twos (/ 100 in 32-bit lanes) and ones (/ 10 in
// 16-bit lanes), each division a multiplication and a shift that is exact
// below its bound; the first digit ends up in the lowest byte, so that a
// number's groups, laid out one after another, are its slot.
#include "numberwrite_x86.h"

#include "decimal.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define AVX512 __attribute__((target("avx512f,avx512bw,avx512dq,avx512cd")))

namespace cli::write {

namespace {

// The quotient and remainder of x by 10^8, for x of any size: the quotient
// from the doubles' product, which is off by at most one, then put right by
// the remainder's sign and size.
AVX512 inline void divide(__m512i x, __m512i& quotient, __m512i& remainder)
{
    constexpr __mmask8 all = 0xFF;
    const __m512i e8 = _mm512_set1_epi64(100000000);
    __m512i q = _mm512_maskz_cvttpd_epu64(all, _mm512_mul_pd(_mm512_maskz_cvtepu64_pd(all, x), _mm512_set1_pd(1e-8)));
    __m512i r = _mm512_sub_epi64(x, _mm512_maskz_mullo_epi64(all, q, e8));
    const __mmask8 over = _mm512_cmplt_epi64_mask(r, _mm512_setzero_si512());
    q = _mm512_mask_sub_epi64(q, over, q, _mm512_set1_epi64(1));
    r = _mm512_mask_add_epi64(r, over, r, e8);
    const __mmask8 under = _mm512_cmpge_epi64_mask(r, e8);
    quotient = _mm512_mask_add_epi64(q, under, q, _mm512_set1_epi64(1));
    remainder = _mm512_mask_sub_epi64(r, under, r, e8);
}

// The eight digits of each group below 10^8, the first in the lowest byte.
AVX512 inline __m512i eightdigits(__m512i g)
{
    // The maskz forms: GCC 12 warns of the undefined start values of the plain ones.
    constexpr __mmask8 all = 0xFF;
    constexpr __mmask16 all32 = 0xFFFF;
    const __m512i fours
        = _mm512_maskz_srli_epi64(all, _mm512_maskz_mul_epu32(all, g, _mm512_set1_epi64(0xD1B71759)), 45);
    __m512i x = _mm512_or_si512(fours,
        _mm512_maskz_slli_epi64(
            all, _mm512_sub_epi64(g, _mm512_maskz_mul_epu32(all, fours, _mm512_set1_epi64(10000))), 32));
    const __m512i twos
        = _mm512_maskz_srli_epi32(all32, _mm512_maskz_mullo_epi32(all32, x, _mm512_set1_epi32(5243)), 19);
    x = _mm512_or_si512(twos,
        _mm512_maskz_slli_epi32(
            all32, _mm512_sub_epi32(x, _mm512_maskz_mullo_epi32(all32, twos, _mm512_set1_epi32(100))), 16));
    const __m512i ones = _mm512_srli_epi16(_mm512_mullo_epi16(x, _mm512_set1_epi16(103)), 10);
    x = _mm512_or_si512(
        ones, _mm512_slli_epi16(_mm512_sub_epi16(x, _mm512_mullo_epi16(ones, _mm512_set1_epi16(10))), 8));
    return _mm512_add_epi8(x, _mm512_set1_epi8('0'));
}

// The digit counts of eight numbers, from their bit widths, as
// decimal::digitcount finds them: log10 of 2^width rounded down, one more
// where the number reaches that power of ten.
AVX512 inline __m512i digitcounts(__m512i x)
{
    const __m512i odd = _mm512_or_si512(x, _mm512_set1_epi64(1)); // 0 has one digit too
    const __m512i width = _mm512_sub_epi64(_mm512_set1_epi64(64), _mm512_maskz_lzcnt_epi64(0xFF, odd));
    // Below 2^32 in each lane, so 32-bit products do.
    const __m512i guess
        = _mm512_maskz_srli_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, width, _mm512_set1_epi32(1233)), 12);
    __m512i power = _mm512_permutex2var_epi64(_mm512_load_si512(decimal::powersoften), guess,
        _mm512_load_si512(decimal::powersoften + 8)); // for guesses up to 15
    const __mmask8 past = _mm512_cmpge_epu64_mask(guess, _mm512_set1_epi64(16));
    power = _mm512_mask_permutexvar_epi64(power, past, guess, _mm512_load_si512(decimal::powersoften + 16));
    return _mm512_mask_add_epi64(guess, _mm512_cmpge_epu64_mask(odd, power), guess, _mm512_set1_epi64(1));
}

AVX512 inline void storelengths(std::uint8_t* at, __m512i counts)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm512_maskz_cvtepi64_epi8(0xFF, counts));
}

} // namespace

// Eight numbers a vector, divided in the vectors too, and their two groups
// laid out number by number (high, low) by a permutation for each half.
AVX512 std::size_t avx512slots16(const std::uint64_t* numbers, std::size_t count, char* text, std::uint8_t* lengths)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m512i x = _mm512_loadu_si512(numbers + i);
        __m512i high, low;
        divide(x, high, low);
        const __m512i h = eightdigits(high);
        const __m512i l = eightdigits(low);
        _mm512_storeu_si512(text + 16 * i, _mm512_permutex2var_epi64(h, _mm512_set_epi64(11, 3, 10, 2, 9, 1, 8, 0), l));
        _mm512_storeu_si512(
            text + 16 * i + 64, _mm512_permutex2var_epi64(h, _mm512_set_epi64(15, 7, 14, 6, 13, 5, 12, 4), l));
        storelengths(lengths + i, digitcounts(x));
    }
    return i;
}

// The same with three groups (high, middle, low), by two permutations for
// each third.
AVX512 std::size_t avx512slots24(const std::uint64_t* numbers, std::size_t count, char* text, std::uint8_t* lengths)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m512i x = _mm512_loadu_si512(numbers + i);
        __m512i q, low, high, middle;
        divide(x, q, low);
        divide(q, high, middle);
        const __m512i h = eightdigits(high);
        const __m512i m = eightdigits(middle);
        const __m512i l = eightdigits(low);
        // Lane k of the 24: group k % 3 of number k / 3; from h, m (index + 8) and then l.
        const __m512i hm0 = _mm512_permutex2var_epi64(h, _mm512_set_epi64(10, 2, 0, 9, 1, 0, 8, 0), m);
        const __m512i hm1 = _mm512_permutex2var_epi64(h, _mm512_set_epi64(5, 0, 12, 4, 0, 11, 3, 0), m);
        const __m512i hm2 = _mm512_permutex2var_epi64(h, _mm512_set_epi64(0, 15, 7, 0, 14, 6, 0, 13), m);
        _mm512_storeu_si512(
            text + 24 * i, _mm512_mask_permutexvar_epi64(hm0, 0x24, _mm512_set_epi64(0, 0, 1, 0, 0, 0, 0, 0), l));
        _mm512_storeu_si512(
            text + 24 * i + 64, _mm512_mask_permutexvar_epi64(hm1, 0x49, _mm512_set_epi64(0, 4, 0, 0, 3, 0, 0, 2), l));
        _mm512_storeu_si512(
            text + 24 * i + 128, _mm512_mask_permutexvar_epi64(hm2, 0x92, _mm512_set_epi64(7, 0, 0, 6, 0, 0, 5, 0), l));
        storelengths(lengths + i, digitcounts(x));
    }
    return i;
}

} // namespace cli::write

#else

namespace cli::write {

std::size_t avx512slots16(const std::uint64_t*, std::size_t, char*, std::uint8_t*)
{
    return 0;
}
std::size_t avx512slots24(const std::uint64_t*, std::size_t, char*, std::uint8_t*)
{
    return 0;
}

} // namespace cli::write

#endif
