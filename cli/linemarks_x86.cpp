// The AVX2 and AVX-512 forms of the marks. Each function carries its own
// target attribute, so the rest of cwrank stays baseline x86-64.
#include "linemarks.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))
// The byte compares that give a 64-bit mask need avx512bw; avx512f alone lacks them.
#define AVX512 __attribute__((target("avx512f,avx512bw")))

namespace cli::marks {

AVX2 void avx2(const char* text, std::size_t words, std::uint64_t* newlines, std::uint64_t* slashes)
{
    const __m256i newline = _mm256_set1_epi8('\n');
    const __m256i slash = _mm256_set1_epi8('/');
    for (std::size_t i = 0; i < words; ++i) {
        // Unaligned loads, so text may start at any address, but all 64 * words bytes must be
        // readable.
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 64 * i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 64 * i + 32));
        const auto marks = [](int low, int high) {
            // A match in byte 31 makes the int negative. Going through 32 unsigned bits first
            // keeps its sign from filling the upper half: 0x80000000 stays bit 31 alone.
            return static_cast<std::uint32_t>(low) | std::uint64_t {static_cast<std::uint32_t>(high)} << 32;
        };
        // A newline at byte 40 of the 64 is byte 8 of b, so bit 8 of the high half and bit 40 of
        // the word.
        newlines[i] = marks(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, newline)),
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, newline)));
        slashes[i] = marks(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(a, slash)), _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, slash)));
    }
}

AVX512 void avx512(const char* text, std::size_t words, std::uint64_t* newlines, std::uint64_t* slashes)
{
    const __m512i newline = _mm512_set1_epi8('\n');
    const __m512i slash = _mm512_set1_epi8('/');
    for (std::size_t i = 0; i < words; ++i) {
        const __m512i bytes = _mm512_loadu_si512(text + 64 * i);
        // One compare covers all 64 bytes and its mask already has bit k for byte k, so no halves
        // are joined.
        newlines[i] = _mm512_cmpeq_epi8_mask(bytes, newline);
        slashes[i] = _mm512_cmpeq_epi8_mask(bytes, slash);
    }
}

} // namespace cli::marks

#else

#include <cstdlib>

namespace cli::marks {

// Never chosen where the machine has no such vectors.
void avx2(const char*, std::size_t, std::uint64_t*, std::uint64_t*)
{
    // Defined so that callers link on every platform; a call ends the program instead of leaving
    // the arrays unfilled.
    std::abort();
}
void avx512(const char*, std::size_t, std::uint64_t*, std::uint64_t*)
{
    std::abort();
}

} // namespace cli::marks

#endif
