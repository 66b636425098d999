// The AVX2 and AVX-512 forms of writenumbers. Each function carries its own
// target attribute, so the rest of cwrank stays baseline x86-64.
//
// A number is split into three groups of eight digits (by the compiler's
// multiplications for division by 10^8), and each group, a 64-bit lane,
// into its digits by halving: fours (/ 10^4), twos (/ 100 in 32-bit lanes)
// and ones (/ 10 in 16-bit lanes), each division a multiplication and a
// shift that is exact below its bound; the first digit ends up in the
// lowest byte.
#include "numberwrite_x86.h"

#include "decimal.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))
#define AVX512 __attribute__((target("avx512f,avx512bw,avx512dq")))

namespace cli::write {

namespace {

// The three groups of eight digits of each of n numbers, in order, as n * 3
// lanes at groups.
inline void splitgroups(const std::uint64_t* numbers, std::size_t n, std::uint64_t* groups)
{
    for (std::size_t j = 0; j < n; ++j) {
        const std::uint64_t x = numbers[j];
        const std::uint64_t high = x / 100000000;
        groups[3 * j] = high / 100000000;
        groups[3 * j + 1] = high % 100000000;
        groups[3 * j + 2] = x % 100000000;
    }
}

// Each number's digits, found past its leading '0's among its 24, and its
// separator.
inline char* copyout(
    char* out, const std::uint64_t* numbers, const char* separators, std::size_t n, const std::uint64_t* digits)
{
    const auto* const text = reinterpret_cast<const char*>(digits);
    for (std::size_t j = 0; j < n; ++j) {
        const int length = decimal::digitcount(numbers[j]);
        std::memcpy(out, text + 24 * j + 24 - length, 24);
        out += length;
        *out++ = separators[j];
    }
    return out;
}

} // namespace

AVX2 std::size_t avx2(char*& out, const std::uint64_t* numbers, const char* separators, std::size_t count)
{
    // Room for the last 24-byte copy, which starts up to 23 bytes into the next lanes.
    alignas(32) std::uint64_t groups[12 + 4];
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        splitgroups(numbers + i, 4, groups);
        for (int v = 0; v < 3; ++v) {
            auto* const at = reinterpret_cast<__m256i*>(groups + 4 * v);
            const __m256i g = _mm256_load_si256(at);
            const __m256i fours = _mm256_srli_epi64(_mm256_mul_epu32(g, _mm256_set1_epi64x(0xD1B71759)), 45);
            __m256i x = _mm256_or_si256(
                fours, _mm256_slli_epi64(_mm256_sub_epi64(g, _mm256_mul_epu32(fours, _mm256_set1_epi64x(10000))), 32));
            const __m256i twos = _mm256_srli_epi32(_mm256_mullo_epi32(x, _mm256_set1_epi32(5243)), 19);
            x = _mm256_or_si256(
                twos, _mm256_slli_epi32(_mm256_sub_epi32(x, _mm256_mullo_epi32(twos, _mm256_set1_epi32(100))), 16));
            const __m256i ones = _mm256_srli_epi16(_mm256_mullo_epi16(x, _mm256_set1_epi16(103)), 10);
            x = _mm256_or_si256(
                ones, _mm256_slli_epi16(_mm256_sub_epi16(x, _mm256_mullo_epi16(ones, _mm256_set1_epi16(10))), 8));
            _mm256_store_si256(at, _mm256_add_epi8(x, _mm256_set1_epi8('0')));
        }
        out = copyout(out, numbers + i, separators + i, 4, groups);
    }
    return i;
}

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

// Eight numbers a vector, divided in the vectors too, and their groups laid
// out number by number (high, middle, low) by two permutations a vector.
AVX512 std::size_t avx512(char*& out, const std::uint64_t* numbers, const char* separators, std::size_t count)
{
    alignas(64) std::uint64_t digits[24 + 8];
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
        const __m512i out0 = _mm512_mask_permutexvar_epi64(hm0, 0x24, _mm512_set_epi64(0, 0, 1, 0, 0, 0, 0, 0), l);
        const __m512i hm1 = _mm512_permutex2var_epi64(h, _mm512_set_epi64(5, 0, 12, 4, 0, 11, 3, 0), m);
        const __m512i out1 = _mm512_mask_permutexvar_epi64(hm1, 0x49, _mm512_set_epi64(0, 4, 0, 0, 3, 0, 0, 2), l);
        const __m512i hm2 = _mm512_permutex2var_epi64(h, _mm512_set_epi64(0, 15, 7, 0, 14, 6, 0, 13), m);
        const __m512i out2 = _mm512_mask_permutexvar_epi64(hm2, 0x92, _mm512_set_epi64(7, 0, 0, 6, 0, 0, 5, 0), l);
        _mm512_store_si512(digits, out0);
        _mm512_store_si512(digits + 8, out1);
        _mm512_store_si512(digits + 16, out2);
        out = copyout(out, numbers + i, separators + i, 8, digits);
    }
    return i;
}

} // namespace cli::write

#else

namespace cli::write {

std::size_t avx2(char*&, const std::uint64_t*, const char*, std::size_t)
{
    return 0;
}
std::size_t avx512(char*&, const std::uint64_t*, const char*, std::size_t)
{
    return 0;
}

} // namespace cli::write

#endif
