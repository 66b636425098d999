// The AVX2 and AVX-512 kernels. Every function here carries its own target
// attribute, so the rest of the program stays baseline x86-64; nothing from
// a header template is instantiated here, which could leak wide instructions
// into code that runs on any machine.
#include "batchkernels.h"

#include "batch.h"
#include "pathbits.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))
#define AVX512 __attribute__((target("avx512f,avx512cd")))

namespace cw::kernels {

namespace {

// Independent vectors walked side by side, so that each step's compare and
// subtractions of one vector hide the latency of the others': as many as
// the registers hold (16 with AVX2, 32 with AVX-512), as measured best.
constexpr int interleave = 4;
constexpr int wideinterleave = 6;
static_assert(4 * interleave == avx2group && 8 * wideinterleave == avx512group);

// A group of fractions, each with one term at least 64 times the other plus
// one (a first quotient of at least 64, so a depth of at least 63: a run of
// refusals), has no rank to walk to: it is answered norank at once.

// The rank from the walk's end state, as fraction2rank finds it.
Rank rankofwalk(Term n, Term d, std::uint64_t bits, Term nom, Term denom)
{
    if ((nom | denom) <= 1)
        return 0;
    if (n != 1 || d != 0)
        return norank;
    return rankofpathbits(bits);
}

} // namespace

// Four terms a vector. AVX2 compares only signed 64-bit numbers, which order
// the terms rightly below 2^63; a group holding a larger term is left to the
// single call.
AVX2 std::size_t fraction2rank_avx2(const Term* nom, const Term* denom, Rank* out, std::size_t count)
{
    constexpr std::size_t group = 4 * interleave;
    std::size_t i = 0;
    for (; i + group <= count; i += group) {
        __m256i n[interleave];
        __m256i d[interleave];
        __m256i bits[interleave];
        __m256i high = _mm256_setzero_si256();
        for (int v = 0; v < interleave; ++v) {
            n[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(nom + i + 4 * v));
            d[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(denom + i + 4 * v));
            bits[v] = _mm256_setzero_si256();
            high = _mm256_or_si256(high, _mm256_or_si256(n[v], d[v]));
        }
        if (_mm256_movemask_pd(_mm256_castsi256_pd(high)) != 0) {
            for (std::size_t k = i; k < i + group; ++k)
                out[k] = fraction2rank(nom[k], denom[k]).value_or(norank);
            continue;
        }
        __m256i far = _mm256_set1_epi64x(-1);
        for (int v = 0; v < interleave; ++v)
            far = _mm256_and_si256(far,
                _mm256_or_si256(_mm256_cmpgt_epi64(_mm256_srli_epi64(n[v], 6), d[v]),
                    _mm256_cmpgt_epi64(_mm256_srli_epi64(d[v], 6), n[v])));
        if (_mm256_movemask_pd(_mm256_castsi256_pd(far)) == 0xF) {
            std::fill(out + i, out + i + group, norank);
            continue;
        }
#pragma GCC unroll 63
        for (int step = 0; step <= maxdepth; ++step) {
            const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(std::uint64_t {1} << step));
            for (int v = 0; v < interleave; ++v) {
                const __m256i right = _mm256_cmpgt_epi64(n[v], d[v]); // d < n
                const __m256i upn = _mm256_sub_epi64(n[v], d[v]);
                const __m256i upd = _mm256_sub_epi64(d[v], n[v]);
                n[v] = _mm256_blendv_epi8(n[v], upn, right);
                d[v] = _mm256_blendv_epi8(upd, d[v], right);
                bits[v] = _mm256_or_si256(bits[v], _mm256_and_si256(right, bit));
            }
        }
        alignas(32) std::uint64_t ns[4];
        alignas(32) std::uint64_t ds[4];
        alignas(32) std::uint64_t bs[4];
        for (int v = 0; v < interleave; ++v) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(ns), n[v]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(ds), d[v]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(bs), bits[v]);
            for (int lane = 0; lane < 4; ++lane) {
                const std::size_t k = i + 4 * v + lane;
                out[k] = rankofwalk(ns[lane], ds[lane], bs[lane], nom[k], denom[k]);
            }
        }
    }
    return i;
}

// Four ranks a vector, one step a bit from the top of the index, starting
// from 0/1: a right step where the bit is set, a left one where it is not.
// The single call takes the same 64 steps, eight at a time from a table.
AVX2 std::size_t rank2fraction_avx2(const Rank* rank, Term* nom, Term* denom, std::size_t count)
{
    constexpr std::size_t group = 4 * interleave;
    const __m256i one = _mm256_set1_epi64x(1);
    const __m256i zero = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + group <= count; i += group) {
        __m256i index[interleave];
        __m256i n[interleave];
        __m256i d[interleave];
        for (int v = 0; v < interleave; ++v) {
            index[v] = _mm256_add_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rank + i + 4 * v)), one);
            n[v] = zero;
            d[v] = one;
        }
#pragma GCC unroll 64
        for (int step = 0; step < 64; ++step) {
            for (int v = 0; v < interleave; ++v) {
                const __m256i right = _mm256_cmpgt_epi64(zero, index[v]); // the top bit is set
                const __m256i sum = _mm256_add_epi64(n[v], d[v]);
                n[v] = _mm256_blendv_epi8(n[v], sum, right);
                d[v] = _mm256_blendv_epi8(sum, d[v], right);
                index[v] = _mm256_add_epi64(index[v], index[v]);
            }
        }
        for (int v = 0; v < interleave; ++v) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(nom + i + 4 * v), n[v]);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(denom + i + 4 * v), d[v]);
        }
    }
    return i;
}

// Eight terms a vector, compared unsigned; the end state is turned into ranks
// in the vectors too, as rankofpathbits does it one by one.
AVX512 std::size_t fraction2rank_avx512(const Term* nom, const Term* denom, Rank* out, std::size_t count)
{
    constexpr std::size_t group = 8 * wideinterleave;
    const __m512i one = _mm512_set1_epi64(1);
    const __m512i top = _mm512_set1_epi64(static_cast<long long>(std::uint64_t {1} << 63));
    const __m512i none = _mm512_set1_epi64(norank);
    std::size_t i = 0;
    for (; i + group <= count; i += group) {
        __m512i nom0[wideinterleave];
        __m512i denom0[wideinterleave];
        __m512i n[wideinterleave];
        __m512i d[wideinterleave];
        __m512i bits[wideinterleave];
        __mmask8 far = 0xFF;
        for (int v = 0; v < wideinterleave; ++v) {
            n[v] = nom0[v] = _mm512_loadu_si512(nom + i + 8 * v);
            d[v] = denom0[v] = _mm512_loadu_si512(denom + i + 8 * v);
            bits[v] = _mm512_setzero_si512();
            far &= _mm512_cmpgt_epu64_mask(_mm512_maskz_srli_epi64(0xFF, n[v], 6), d[v])
                | _mm512_cmpgt_epu64_mask(_mm512_maskz_srli_epi64(0xFF, d[v], 6), n[v]);
        }
        if (far == 0xFF) {
            std::fill(out + i, out + i + group, norank);
            continue;
        }
#pragma GCC unroll 63
        for (int step = 0; step <= maxdepth; ++step) {
            const __m512i bit = _mm512_set1_epi64(static_cast<long long>(std::uint64_t {1} << step));
            for (int v = 0; v < wideinterleave; ++v) {
                const __mmask8 right = _mm512_cmplt_epu64_mask(d[v], n[v]);
                const __m512i upn = _mm512_sub_epi64(n[v], d[v]);
                d[v] = _mm512_mask_sub_epi64(d[v], static_cast<__mmask8>(~right), d[v], n[v]);
                n[v] = _mm512_mask_mov_epi64(n[v], right, upn);
                bits[v] = _mm512_mask_or_epi64(bits[v], right, bits[v], bit);
            }
        }
        for (int v = 0; v < wideinterleave; ++v) {
            // The maskz forms: GCC 12 warns of the undefined start values of the plain ones.
            const __m512i notbits = _mm512_xor_si512(_mm512_or_si512(bits[v], top), _mm512_set1_epi64(-1));
            const __m512i ones = _mm512_maskz_lzcnt_epi64(0xFF, notbits);
            const __m512i depth = _mm512_sub_epi64(_mm512_set1_epi64(63), ones);
            const __m512i leading = _mm512_maskz_sllv_epi64(0xFF, one, depth);
            const __m512i path = _mm512_and_si512(bits[v], _mm512_sub_epi64(leading, one));
            __m512i rank = _mm512_sub_epi64(_mm512_or_si512(path, leading), one);
            const __mmask8 root
                = _mm512_cmpeq_epu64_mask(n[v], one) & _mm512_cmpeq_epu64_mask(d[v], _mm512_setzero_si512());
            rank = _mm512_mask_mov_epi64(none, root, rank);
            const __mmask8 small = _mm512_cmple_epu64_mask(_mm512_or_si512(nom0[v], denom0[v]), one);
            rank = _mm512_mask_mov_epi64(rank, small, _mm512_setzero_si512());
            _mm512_storeu_si512(out + i + 8 * v, rank);
        }
    }
    return i;
}

// Eight ranks a vector, walked as in the AVX2 form.
AVX512 std::size_t rank2fraction_avx512(const Rank* rank, Term* nom, Term* denom, std::size_t count)
{
    constexpr std::size_t group = 8 * wideinterleave;
    const __m512i one = _mm512_set1_epi64(1);
    std::size_t i = 0;
    for (; i + group <= count; i += group) {
        __m512i index[wideinterleave];
        __m512i n[wideinterleave];
        __m512i d[wideinterleave];
        for (int v = 0; v < wideinterleave; ++v) {
            index[v] = _mm512_add_epi64(_mm512_loadu_si512(rank + i + 8 * v), one);
            n[v] = _mm512_setzero_si512();
            d[v] = one;
        }
#pragma GCC unroll 64
        for (int step = 0; step < 64; ++step) {
            for (int v = 0; v < wideinterleave; ++v) {
                const __mmask8 right = _mm512_cmplt_epi64_mask(index[v], _mm512_setzero_si512());
                const __m512i sum = _mm512_add_epi64(n[v], d[v]);
                n[v] = _mm512_mask_mov_epi64(n[v], right, sum);
                d[v] = _mm512_mask_mov_epi64(sum, right, d[v]);
                index[v] = _mm512_add_epi64(index[v], index[v]);
            }
        }
        for (int v = 0; v < wideinterleave; ++v) {
            _mm512_storeu_si512(nom + i + 8 * v, n[v]);
            _mm512_storeu_si512(denom + i + 8 * v, d[v]);
        }
    }
    return i;
}

} // namespace cw::kernels

#else

namespace cw::kernels {

std::size_t fraction2rank_avx2(const Term*, const Term*, Rank*, std::size_t)
{
    return 0;
}
std::size_t fraction2rank_avx512(const Term*, const Term*, Rank*, std::size_t)
{
    return 0;
}
std::size_t rank2fraction_avx2(const Rank*, Term*, Term*, std::size_t)
{
    return 0;
}
std::size_t rank2fraction_avx512(const Rank*, Term*, Term*, std::size_t)
{
    return 0;
}

} // namespace cw::kernels

#endif
